#pragma once
#include "ProvFamilyIncome.h"
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

struct _OneDependantInfoStru;

// The Saskatchewan active families benefit: for each of up to
// four children, the fees paid for eligible activities less reimbursements, at
// most 150 (200 for a child with a disability), when the adjusted family
// income is not above 60,000. The benefit (line 7, 59800) goes to T1 line
// 47900. The incomes of both columns come from the returns. Each row's child
// is a dependant's record number (0: none chosen).
class TaxData_SK_Credit : public CTaxData_Form,
                          public ProvFamilyIncome::Chart<ProvField::Plain<>, ProvField::Work<>, ProvField::Work<>>
{
public:
    static constexpr int kType = FORM_SK479;
    static constexpr int kChildren = 4;
    TaxData_SK_Credit();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Its page lists the return's dependants.
    QString pageLayoutKey() const override { return dependantsListKey(); }

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    // Names and birth dates of the chosen dependants into the child entries.
    void SyncDependantInfo();
    int Calculate01();

    // Lines 1 to 6, the adjusted family income: the chart's lines (ProvFamilyIncome).
    CFloatField fld_5980{true, 0.0, 59800, false, 0, 3, 65536};  // line 7, the benefit
    ProvField::Plain<> fld_credit;               // the benefit carried to line 47900

    struct Child
    {
        CIntField idx{0, 0, 1};                  // the dependant: 0 none, n the n-th
        CStringField name{0, "", 80, 65536};
        CDateField birthDate{0, 1};
        ProvField::Plain<> paid;                 // fees paid for eligible activities
        ProvField::Plain<> reimbursement;
        ProvField::Plain<> claim;
    };
    Child fld_child[kChildren];
    ProvField::Work<> fld_total_active_benefit;

    // Row `row` (from 0) names a dependant that an earlier row names too.
    bool chosenEarlier(int row) const;

private:
    // The entry's dependant; null when it names none, an empty record or one no
    // longer in the list.
    const _OneDependantInfoStru* dependantOf(const Child& child) const;
};
