#include "TaxData_NU_Tax.h"
#include "PageTabs.h"
#include "Checks.h"
#include "Netfile.h"
#include "ProvChecks.h"
#include "pages/TaxForm_NU_Tax_tab1.h"
#include "pages/TaxForm_NU_Tax_tab2.h"
#include "pages/TaxForm_NU_Tax_tab3.h"
#include <QRegularExpression>

// Its other dependants' medical worksheets are stored, not worked by this form.
TaxData_NU_Tax::TaxData_NU_Tax() : Prov428Form(kType, NunavutFigures::kCredits, 0.0, 0.0, 0.0)
{
    registerFields();
}

// Registration order is the stream order of the stored form. The worksheets
// follow the fields in the stream, in the order they are added; the age
// worksheet is worked again at every calculation and is not stored.
void TaxData_NU_Tax::registerFields()
{
    addPartA();
    addFields({QL_FIELD(fld_bclaimspouseamount), QL_FIELD(fld_base_amount), QL_FIELD(fld_age_amount),
               QL_FIELD(fld_spouse_baseamt)});
    addSpouseAndDependantLines();
    addFields({QL_FIELD(fld_infirmdep_amount), QL_FIELD(fld_YoungChild_Num), QL_FIELD(fld_YoungChild_Num_overwrite),
               QL_FIELD(fld_YoungChild_Amt), QL_FIELD(fld_after_58230)});
    addContributionLines();
    addFields({QL_FIELD(fld_after_58305), QL_FIELD(fld_b4_58360), QL_FIELD(fld_b4_58360_1), QL_FIELD(fld_pension_inc),
               QL_FIELD(fld_caregiver), QL_FIELD(fld_after_58400), QL_FIELD(fld_disability),
               QL_FIELD(fld_disability_transfer), QL_FIELD(fld_after_58480)});
    addStudentLines();
    addFields({QL_FIELD(fld_spouse_transfer), QL_FIELD(fld_b4_med)});
    addMedicalLines();
    addLowestRateLines();
    addDonationLines();
    addFields({QL_FIELD(fld_taxableinc_tax), QL_FIELD(fld_6151), QL_FIELD(fld_6151_after), QL_FIELD(fld_6150_1),
               QL_FIELD(fld_6152), QL_FIELD(fld_line427_S1), QL_FIELD(fld_6154), QL_FIELD(fld_after_6154),
               QL_FIELD(fld_before_AMT), QL_FIELD(fld_line117_691), QL_FIELD(fld_minimum_tax),
               QL_FIELD(fld_minimum_tax_after), QL_FIELD(fld_t2203_nu_percent), QL_FIELD(fld_t2203_nu_49)});
    addMultipleJurisdictionLines(QL_FIELD(fld_t2203_not_nu_percent));
    addFields({QL_FIELD(fld_foreign_credit), QL_FIELD(fld_b4_6229), QL_FIELD(fld_claim_6229), QL_FIELD(fld_6229),
               QL_FIELD(fld_NU_tax)});
    // The chart, child by child: name, relationship, date of birth, social insurance number.
    for (int row = 0; row < kChartRows; ++row) {
        const QByteArray n = QByteArray::number(row + 1);
        ChildRow& c = m_children[row];
        addField(c.name, QByteArray("fld_child_name_" + n).constData());
        addField(c.relation, QByteArray("fld_relation_" + n).constData());
        addField(c.birthDate, QByteArray("fld_child_bdate_" + n).constData());
        addField(c.sin, QByteArray("fld_child_SIN_" + n).constData());
    }
    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addWorksheetRow(fld_5820_dep, "fld_5820_dep");
    addWorksheetRow(fld_5840_dep, "fld_5840_dep");
    addDisabilityWorksheets();
    addWorksheet(fld_ws_58600, "fld_ws_58600");
    addMedicalWorksheets();
    addWorksheet(fld_ws_6152, "fld_ws_6152");
}

void TaxData_NU_Tax::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_NU_Tax_tab1>(1, this);
    tabs.add<TaxForm_NU_Tax_tab2>(2, this);
    tabs.add<TaxForm_NU_Tax_tab3>(3, this);
}

void TaxData_NU_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    // Whole dollars, but for the contributions, premiums and the three Part C
    // lines filed with their cents, and the count of young children.
    NetfileLines n(block);
    writePersonalAmounts(n);
    n.D(58200, fld_infirmdep_amount);
    n.D(58230, fld_YoungChild_Amt);
    n.N(63710, fld_YoungChild_Num);
    writeContributions(n);
    n.D(58360, fld_pension_inc);
    n.D(58400, fld_caregiver);
    writeDisabilityToTuition(n);
    n.D(58600, fld_5860);
    writeSpouseTransferToMinimumTax(n);
    n.D(62290, fld_6229);
}

int TaxData_NU_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    int added = ProvChecks::checkInfirmAndCaregiverDependants(messages, GetDepInfo(), fld_5820_dep, fld_5840_dep,
                                                              kDependantWorksheets);
    // A social insurance number in the chart must be one; the number itself is
    // never repeated in the message.
    static const QRegularExpression separators(QStringLiteral("[\\s-]"));
    for (int row = 0; row < kChartRows; ++row) {
        QString sin = m_children[row].sin.str();
        sin.remove(separators);
        if (sin.isEmpty() || CheckSIN(sin))
            continue;
        messages.push_back(CString(QString::asprintf(
            "The social insurance number of child %d in the chart on page 3 of NU428 is not valid.", row + 1)));
        ++added;
    }
    return added;
}
