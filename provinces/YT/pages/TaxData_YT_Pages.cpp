// The pages of the Yukon forms other than YT428: the forms' page lists, where
// the lines the calculation fills come from, and the boxes that lead to the
// form that fills them. Those lines only show their field, read-only, with
// their source as tooltip.
#include "PageTables.h"
#include "PageTabs.h"
#include "ProvFormPages.h"
#include "ProvPageEntries.h"
#include "TaxData_YT_Credit.h"
#include "TaxData_YT_NewC1.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_T1232.h"
#include "TaxForm_YT_Credit_tab1.h"
#include "TaxForm_YT_NewC1_tab1.h"
#include "TaxForm_YT_Sch11_tab1.h"
#include "TaxForm_YT_Sch14_tab1.h"
#include "TaxForm_YT_Sch14_tab2.h"
#include "TaxForm_YT_Sch2_tab1.h"
#include "TaxForm_YT_T1232_tab1.h"
#include <QCoreApplication>

using ProvPageEntries::showCalculated;

namespace {

// Columns 6 and 7 of the three asset rows of a Schedule YT(S14) page whose
// boxes are named <prefix>c6_<n> and <prefix>c7_<n>.
void showAssetColumns(BaseTaxPage& page, const char* prefix)
{
    // The row number is part of the box name, so counting starts at 1 and includes kRows: the
    // prefix "fld_ming_" gives fld_ming_c6_1 first.
    for (int row = 1; row <= TaxData_YT_Sch14::kRows; ++row) {
        const QString n = QString::number(row);
        // A free function has no tr() of its own, so the translation context is given by name.
        // Changing that name would detach existing translations of these texts.
        showCalculated(page, QLatin1String(prefix) + QStringLiteral("c6_") + n,
                       QCoreApplication::translate("TaxData_YT_Pages", "Calculated: column 4 plus column 5."));
        // With 40 in column 2, 0.5 in column 3 and 10,000 in column 6, column 7 is 40% of 10,000
        // times 0.5, or 2,000.
        showCalculated(page, QLatin1String(prefix) + QStringLiteral("c7_") + n,
                       QCoreApplication::translate("TaxData_YT_Pages",
                                                   "Calculated: column 2 per cent of column 6, times column 3."));
    }
}

} // namespace

// ---- the forms' pages, as tabs ----

int TaxData_YT_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_YT_Credit_tab1(1, this, parent));
    // The result is the number of pages added to the list, so it has to change along with the
    // pushes above it.
    return 1;
}

int TaxData_YT_NewC1::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_YT_NewC1_tab1(1, this, parent));
    return 1;
}

int TaxData_YT_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_YT_Sch11_tab1(1, this, parent));
    return 1;
}

void TaxData_YT_Sch14::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_YT_Sch14_tab1>(1, this);
    tabs.add<TaxForm_YT_Sch14_tab2>(2, this);
}

int TaxData_YT_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_YT_Sch2_tab1(1, this, parent));
    return 1;
}

int TaxData_YT_T1232::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_YT_T1232_tab1(1, this, parent));
    return 1;
}

// ---- YT479 ----

void TaxForm_YT_Credit_tab1::AssociateFormData()
{
    // These three boxes are the ones calculateCredits fills from other forms, so each leads to the
    // form where its amount can be changed.
    PageTables::addForwardBoxes(*this, {
        {"fld_63840", 63840, TaxData_YT_T1232::kType, 1},
        {"fld_63855", 63855, TaxData_YT_Sch14::kType, 1},
        {"fld_63856", 63856, TaxData_YT_Sch14::kType, 1},
    });
    // The guide's figures; the form itself names no maximum.
    ui.fld_63800->setToolTip(tr("At most ${fitnessFeesMax} of fees for each child, and ${fitnessDisabilityExtra} more for a child eligible for the "
                                "disability tax credit."));
    // Rates and limits stand in the texts as names in braces, so the year's figures are not
    // repeated here. Both rebates can be 0 even with a Schedule 14: calculateCredits clears them
    // when the main province is not Yukon and there is no self-employment income.
    showCalculated(*this, {
        {"fld_63800_credit", "Calculated: {fitnessRate%} of the fees beside it."},
        {"fld_63840", "From line 8 of your Form T1232; 0 without one."},
        {"fld_63855", "From line 12 of your Schedule YT(S14); 0 without one."},
        {"fld_63856", "From line 7 of your Schedule YT(S14); 0 without one."},
        {"fld_YT_credit", "Calculated: lines 1 to 4 together."},
    });
    // The base class runs last, once the page's own boxes are set up. The other AssociateFormData
    // methods here keep the same order.
    BaseTaxPage::AssociateFormData();
}

// ---- Yukon First Nations tax ----

void TaxForm_YT_NewC1_tab1::AssociateFormData()
{
    showCalculated(*this, {
        {"fld_F429Sch1", "From line 42900 of your return."},
        {"fld_441", "Calculated: {firstNationsRate%} of line 1 when a Yukon First Nation is chosen on your return."},
        {"fld_441_1", "Calculated: line 3."},
        {"fld_line74_YT428", "From line 74 of your Form YT428."},
        {"fld_toF63860", "Calculated: {firstNationsRate%} of line 4 when a Yukon First Nation is chosen on your return."},
        {"fld_toF63860_1", "Calculated: line 6."},
        {"fld_432", "Calculated: lines 3 and 6 together."},
    });
    BaseTaxPage::AssociateFormData();
}

// The rates apply only to a person of a First Nation (its page layout key): without one, lines 3, 6
// and 7 are 0 and no rate stands beside them.
void TaxForm_YT_NewC1_tab1::GetDataFromDoc()
{
    // The base class runs first here, so the page is loaded before the rate labels are adjusted.
    BaseTaxPage::GetDataFromDoc();
    const TaxData_YT_NewC1* f = formAs<TaxData_YT_NewC1>();
    // The flag is set during the calculation from the return's choice, where "not chosen" (-1)
    // counts as no. A missing form hides the rates too.
    const bool firstNation = f && f->m_isFirstNation;
    // Visibility is set both ways on each load, so the labels come back when the choice changes.
    ui.abatementRate->setVisible(firstNation);
    ui.creditRate->setVisible(firstNation);
}

// ---- Schedule YT(S11) ----

void TaxForm_YT_Sch11_tab1::AssociateFormData()
{
    showCalculated(*this, {
        {"fld_sch11_line2", "From line 32000 of your federal Schedule 11."},
        {"fld_sch11_line7", "From line 32001 of your federal Schedule 11."},
        {"fld_59140", "Calculated: lines 2 and 3 together."},
        {"fld_59140_1", "Calculated: line 4."},
        {"fld_6", "Calculated: lines 1 and 4 together."},
        {"fld_TaxInc",
         "Calculated: line 26000 of your return; above ${firstBracketTop}, line 8 of your Form YT428 divided by {lowestRate%}."},
        {"fld_FromYT428", "Calculated: the amounts of lines 1 to 28 of your Form YT428 claimed before this schedule."},
        {"fld_UnusedMax", "Calculated: line 6 minus line 7."},
        {"fld_10", "Calculated: the lesser of lines 1 and 8."},
        {"fld_10_1", "Calculated: line 9."},
        {"fld_UnusedLeft", "Calculated: line 8 minus line 9."},
        {"fld_NewClaim", "Calculated: the lesser of lines 4 and 10."},
        {"fld_TotalClaim", "Calculated: lines 9 and 11 together."},
        {"fld_14", "Calculated: line 5."},
        {"fld_15", "Calculated: line 12."},
        {"fld_16", "Calculated: line 13 minus line 14."},
        {"fld_17", "Calculated: line 4, at most ${tuitionTransferMax}."},
        {"fld_18", "Calculated: line 11."},
        {"fld_19", "Calculated: line 16 minus line 17."},
        {"fld_carry", "Calculated: line 15 minus line 19."},
    });
    // Unlike the boxes above, the transfer is an amount the person asks for, and the carry-forward
    // depends on it.
    ProvFormPages::bindRequest(*this, "fld_transfer", tr("at most line 18"));
    BaseTaxPage::AssociateFormData();
}

// ---- Schedule YT(S14) ----

void TaxForm_YT_Sch14_tab1::AssociateFormData()
{
    showAssetColumns(*this, "fld_ming_");
    showCalculated(*this, {
        {"fld_mining_sum", "Calculated: the amounts of column 7 together."},
        {"fld_mining_line3", "Calculated: line 1 multiplied by line 2."},
        {"fld_mining_egbl", "Calculated: line 3 plus line 4."},
        {"fld_F63856", "Calculated: line 5 multiplied by line 6, for a resident of Yukon."},
    });
    BaseTaxPage::AssociateFormData();
}

void TaxForm_YT_Sch14_tab2::AssociateFormData()
{
    // The asset rows follow the same column rules as the mining rows and differ only in the prefix
    // of their box names.
    showAssetColumns(*this, "fld_asset_");
    showCalculated(*this, {
        {"fld_asset_sum", "Calculated: the amounts of column 7 together."},
        {"fld_asset_totalegbl", "Calculated: line 8 plus line 9."},
        {"fld_F63855", "Calculated: line 10 multiplied by line 11, for a resident of Yukon."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- Schedule YT(S2) ----

void TaxForm_YT_Sch2_tab1::AssociateFormData()
{
    // Above the first bracket the spouse's income is restated as what the lowest rate would tax:
    // 80,000 bears 5,747.46 of tax, and dividing by 6.4% gives 89,804.06.
    showCalculated(*this, {
        {"fld_5904", "From line 35300 of your federal Schedule 2."},
        {"fld_SubTotal", "Calculated: lines 1 to 5 together."},
        {"fld_SpF26000", "Calculated: the tax of Form YT428 on your spouse's taxable income."},
        {"fld_SpTaxInc",
         "Calculated from your spouse's taxable income on your return: above the first bracket, the tax beside it "
         "divided by the lowest rate."},
        {"fld_b4F59120", "Calculated: lines 8 to 10 together."},
        {"fld_b4F59120_1", "Calculated: line 11."},
        {"fld_59120", "Calculated: line 7 minus line 11."},
        {"fld_59120_1", "Calculated: line 12."},
        {"fld_result", "Calculated: line 6 minus line 12."},
    });
    // In a couple's return the spouse's own return gives the spouse's amounts.
    if (getForm()->isCoupledReturn()) {
        // These are exactly the six fields ExchangeCoupledInfoForProvTax_MainlyS2 writes, so
        // anything typed into them would be replaced at the next exchange. A field added there
        // belongs in this list too.
        for (const char* box : {"fld_5902", "fld_5905", "fld_5907", "fld_SpF58040", "fld_SpLine24", "fld_SpF58560"})
            showCalculated(*this, QString::fromLatin1(box), tr("From your spouse's Form YT428."));
        ui.fld_overwrite_5902->setEnabled(false);
        ui.fld_overwrite_5902->setToolTip(tr("Your spouse's return gives line 1."));
    } else {
        ui.fld_overwrite_5902->setToolTip(tr("Keeps the age amount you enter on line 1; kept only when your spouse "
                                             "immigrated or emigrated in the year."));
        // Without a coupled return the federal schedule is the source, and 2,500 there would count
        // as 2,000 here.
        showCalculated(*this, QStringLiteral("fld_5905"),
                       tr("From line 35500 of your federal Schedule 2, at most ${pensionMax}."));
    }
    BaseTaxPage::AssociateFormData();
}

void TaxForm_YT_Sch2_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    // Runs after the base class has loaded the page, so keep these two calls in this order.
    ProvFormPages::refillSchedule2(*this, "fld_5902");
}

// ---- T1232 ----

void TaxForm_YT_T1232_tab1::AssociateFormData()
{
    // Part 1 is the return's identification, copied at every calculation.
    PageTables::setCalculated(*this, {
        {"fld_name", "From the identification of your return."},
        {"fld_SIN", "From the identification of your return."},
        {"fld_addr", "From the identification of your return."},
    });
    showCalculated(*this, {
        {"fld_totalexp_1", "Calculated: line 1."},
        {"fld_line2", "Calculated: {researchRate%} of line 1."},
        {"fld_line3", "Calculated: {universityRate%} of the amount beside it."},
        {"fld_line4", "Calculated: lines 2 and 3 together."},
        {"fld_line4_1", "Calculated: line 4."},
        {"fld_line7", "Calculated: lines 5 and 6 together."},
        {"fld_line7_1", "Calculated: line 7."},
        {"fld_line8", "Calculated: lines 4 and 7 together."},
    });
    ui.fld_line3_a->setToolTip(tr("At most line 1."));
    BaseTaxPage::AssociateFormData();
}
