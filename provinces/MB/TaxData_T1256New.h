#pragma once
#include "ProvCarriedCreditForm.h"
#include "ProvFieldKinds.h"

// Form T1256, Manitoba community enterprise development tax credit (form type
// 98): this year's slip credit is refundable (MB479 line 61484); last year's
// unused credit is claimed against the Manitoba tax left (MB428 line 60830) and
// what is not claimed is carried forward.
class TaxData_T1256New : public ProvCarriedCreditForm<TaxData_T1256New>
{
public:
    static constexpr int kType = FORM_MB_T1256;
    TaxData_T1256New();
    void getPageTabs(PageTabs& tabs) override;

    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    // The refundable part (credit hook) and the claim against tax (tax hook).
    void CalculateRefTC();
    void CalculateEnd();

    ProvField::Plain<> fld_line1;            // line 1, unused credit from last year
    ProvField::Plain<6845> fld_6845;         // line 2, slip T2CEDTC (MAN.)
    ProvField::Work<> fld_after_6845;        // line 3
    ProvField::Work<> fld_RefTC;             // line 4, refundable (MB479 line 61484)
    ProvField::Work<> fld_afterRefTC;        // line 5
    ProvField::Plain<> fld_line61MB428;      // line 6, Manitoba tax left before MB428 line 60830
    ProvField::Calc<6085, 0> fld_6085;       // line 7, claimed (MB428 line 60830)
    ProvField::Work<> fld_line7;             // line 8
    ProvField::Work<> fld_line9;             // line 9
    ProvField::Work<> fld_unused_entcredit;  // line 10, carried forward
    CDateField fld_signdate{0, 0};
    // The unused credit carried to next year's return, and the line there that takes it.
    static constexpr auto kCarriedForward = &TaxData_T1256New::fld_unused_entcredit;
    static constexpr auto kCarriedIn = &TaxData_T1256New::fld_line1;
};
