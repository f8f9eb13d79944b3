#include "TaxData_T691New.h"
#include "PageTabs.h"
#include "Money.h"
#include "Netfile.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "TaxForm_T691New_tab1.h"
#include "TaxForm_T691New_tab2.h"
#include "TaxForm_T691New_tab3.h"
#include "TaxForm_T691New_tab4.h"
#include "TaxForm_T691New_tab5.h"
#include "TaxForm_T691New_tab6.h"
#include "TaxForm_T691New_tab7.h"
#include "TaxForm_T691New_tab8.h"

TaxData_T691New::TaxData_T691New() : CTaxData_Form(ENUMTYPE_FORM(FORM_T691))
{
    QL_T691_FIELDS(QL_REGISTER_FIELD)
    addField(fld_t1con_6790, "fld_t1con_6790");
    addFieldOldName("fld_CarryOverLastY", "fld_118");
    addFieldOldName("fld_CarryOverApplied", "fld_124");
    setStandardName("T691");
}

void TaxData_T691New::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_T691New_tab1>(1, this);
    tabs.add<TaxForm_T691New_tab2>(2, this);
    tabs.add<TaxForm_T691New_tab3>(3, this);
    tabs.add<TaxForm_T691New_tab4>(4, this);
    tabs.add<TaxForm_T691New_tab5>(5, this);
    tabs.add<TaxForm_T691New_tab6>(6, this);
    tabs.add<TaxForm_T691New_tab7>(7, this);
    tabs.add<TaxForm_T691New_tab8>(8, this);
    setPageFigures(type(), &fillFigures);
}

void TaxData_T691New::fillFigures(QWidget* page)
{
    using namespace FederalFigures::T691;
    fillPageFigures(page, {{"exemption", kBasicExemption},
                           {"giftedListedShare", kGiftedListedSecuritiesShare},
                           {"giftedOptionShare", kGiftedOptionSecuritiesShare},
                           {"addedBackRate", kDeductionsAddedBackRate},
                           {"otherGrossUpShare", kOtherDividendGrossUpShare},
                           {"eligibleGrossUpShare", kEligibleDividendGrossUpShare},
                           {"deductionShare", kCapitalGainsDeductionShare},
                           {"minimumTaxRate", kMinimumTaxRate},
                           {"creditsRate", kCreditsAllowedRate},
                           {"donationCreditRate", kDonationCreditAllowedRate},
                           {"foreignTaxShare", kForeignNonBusinessTaxShare},
                           {"surtaxRate", kNonResidentSurtaxRate}});
}

void TaxData_T691New::Warning(std::list<CString>& warnings)
{
    // The surtax of a non-resident or deemed resident (Part 3 line 2, Part 6
    // line 10) is not worked out: say so rather than count it silently as 0.
    if (m_surtaxNotWorkedOut && IsPositiveAmount(fld_MinAmt))
        warnings.push_back("T691 does not calculate the surtax on income earned outside Canada for a non-resident "
                           "or deemed resident (Part 3 line 2 and Part 6 lines 9 and 10). Please work it out and "
                           "check the minimum tax before filing.");
}

int TaxData_T691New::Validate(unsigned char, std::list<CString>&)
{
    return 0;
}

void TaxData_T691New::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    // 67820 to 67860 come from the supporting amounts, which are 1 where the
    // form line is 0 but the return has the related amounts.
    w.D(67820, fld_t1con_6782);
    w.D(67830, fld_t1con_6783);
    w.D(67840, fld_t1con_6784);
    w.D(67860, fld_t1con_6786);
    w.D(67880, fld_67880);
    w.D(67870, fld_67870);
    w.D(67910, fld_67910);
    w.D(67911, fld_67911);
    w.D(67914, fld_67914);
    w.D(67918, fld_67918);
    w.D(67920, fld_67920);
    w.D(67922, fld_67922);
    w.D(67924, fld_67924);
    w.D(67926, fld_67926);
    w.D(67930, fld_67930);
    w.D(67940, fld_67940);
}
