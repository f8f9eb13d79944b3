#include "TaxData_CPT20_New.h"
#include "PageTabs.h"
#include "TaxForm_CPT20_New_tab1.h"
#include "TaxForm_CPT20_New_tab2.h"
#include "FederalFigures.h"
#include "Money.h"
#include <QByteArray>
#include <algorithm>

using namespace FederalFigures::CppEi;

TaxData_CPT20_New::TaxData_CPT20_New() : CTaxData_Form(FORM_CPT20)
{
    setStandardName("CPT20");
    addFields({QL_FIELD(fld_name), QL_FIELD(fld_firstname), QL_FIELD(fld_addr), QL_FIELD(fld_SIN),
               QL_FIELD(fld_postcode)});
    for (int i = 0; i < kEmploymentRows; ++i) {
        EmploymentRow& r = employment[i];
        const QByteArray n = QByteArray::number(i + 1);
        addField(r.detail, QByteArray("fld_emp_detail_" + n).constData());
        addField(r.type, QByteArray("fld_emp_type_" + n).constData());
        addField(r.t4Earning, QByteArray("fld_t4_earning_" + n).constData());
        addField(r.otherEarning, QByteArray("fld_emp_earning_" + n).constData());
        addField(r.cpp, QByteArray("fld_emp_CPP_deduct_" + n).constData());
        addField(r.secondCpp, QByteArray("fld_2nd_CPP_deduct_" + n).constData());
        addField(r.qpp, QByteArray("fld_emp_QPP_deduct_" + n).constData());
        addField(r.secondQpp, QByteArray("fld_2nd_QPP_deduct_" + n).constData());
    }
    addFields({QL_FIELD(fld_t4_earning_total), QL_FIELD(fld_emp_earning_total), QL_FIELD(fld_emp_CPP_deduct_total),
               QL_FIELD(fld_2nd_CPP_deduct_total), QL_FIELD(fld_emp_QPP_deduct_total),
               QL_FIELD(fld_2nd_QPP_deduct_total)});
    for (int i = 0; i < kReserveRows; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        addField(reserve[i].detail, QByteArray("fld_reserve_detail_" + n).constData());
        addField(reserve[i].earning, QByteArray("fld_reserve_earning_" + n).constData());
    }
    addFields({QL_FIELD(fld_reserve_earning_total), QL_FIELD(fld_1), QL_FIELD(fld_2), QL_FIELD(fld_3),
               QL_FIELD(fld_4), QL_FIELD(fld_5), QL_FIELD(fld_line6), QL_FIELD(fld_line7), QL_FIELD(fld_7),
               QL_FIELD(fld_8_a), QL_FIELD(fld_8), QL_FIELD(fld_2ndCPP_a), QL_FIELD(fld_2ndCPP),
               QL_FIELD(fld_qpp_9_a), QL_FIELD(fld_qpp_9), QL_FIELD(fld_2ndQPP_a), QL_FIELD(fld_2ndQPP),
               QL_FIELD(fld_Line13), QL_FIELD(fld_max_earning), QL_FIELD(fld_LesserAmt), QL_FIELD(fld_F50373),
               QL_FIELD(fld_ws_earning_elect_overwrite), QL_FIELD(fld_F50399), QL_FIELD(fld_SignDate),
               QL_FIELD(fld_SignPhone)});
    addFieldOldName("fld_ws_earning_elect_overwrite", "fld_overwrite_earning_12");
    addFieldOldName("fld_F50399", "fld_earning_12");
}

int TaxData_CPT20_New::clearEntry()
{
    for (EmploymentRow& r : employment) {
        r.t4Earning = 0.0;
        r.cpp = 0.0;
        r.secondCpp = 0.0;
        r.qpp = 0.0;
    }
    return 0;
}

void TaxData_CPT20_New::setEntryN(int n, double t4Earnings, double cpp, double secondCpp, double qpp)
{
    if (n < 1 || n > kEmploymentRows)
        return;
    EmploymentRow& r = employment[n - 1];
    r.t4Earning = t4Earnings;
    r.cpp = cpp;
    r.secondCpp = secondCpp;
    r.qpp = qpp;
}

long TaxData_CPT20_New::Calculate()
{
    // Part A totals.
    double t4 = 0, other = 0, cpp = 0, secondCpp = 0, qpp = 0, secondQpp = 0;
    for (const EmploymentRow& r : employment) {
        t4 += r.t4Earning;
        other += r.otherEarning;
        cpp += r.cpp;
        secondCpp += r.secondCpp;
        qpp += r.qpp;
        secondQpp += r.secondQpp;
    }
    fld_t4_earning_total = t4;
    fld_emp_earning_total = other;
    fld_emp_CPP_deduct_total = cpp;
    fld_2nd_CPP_deduct_total = secondCpp;
    fld_emp_QPP_deduct_total = qpp;
    fld_2nd_QPP_deduct_total = secondQpp;

    // Part C.
    fld_1 = fld_t4_earning_total.value();                                     // line 1
    fld_2 = fld_emp_earning_total.value();                                    // line 2
    fld_3 = reserve[0].earning.value();                                       // line 3
    fld_4 = fld_2 + fld_3;                                                    // line 4
    fld_5 = std::min(fld_1 + fld_4, kYampe);                                  // line 5
    fld_line6 = m_dBasicExemption;                                            // line 6
    fld_line7 = fld_1 > fld_line6 ? fld_line6.value() : fld_1.value();        // line 7
    fld_7 = std::max(0.0, fld_5 - fld_line7);                                 // line 8
    fld_8_a = fld_emp_CPP_deduct_total.value();                               // line 9
    fld_8 = fld_8_a / kCppEmployeeRate;
    fld_2ndCPP_a = fld_2nd_CPP_deduct_total.value();                          // line 10
    fld_2ndCPP = fld_2ndCPP_a / kSecondAdditionalRate;
    fld_qpp_9_a = fld_emp_QPP_deduct_total.value();                           // line 11
    fld_qpp_9 = fld_qpp_9_a / kQppEmployeeRate;
    fld_2ndQPP_a = fld_2nd_QPP_deduct_total.value();                          // line 12
    fld_2ndQPP = fld_2ndQPP_a / kSecondAdditionalRate;
    fld_Line13 = fld_8 + fld_2ndCPP + fld_qpp_9 + fld_2ndQPP;                 // line 13
    fld_max_earning = std::max(0.0, fld_7 - fld_Line13);                      // line 14
    fld_LesserAmt = fld_4 > fld_max_earning ? fld_max_earning.value() : fld_4.value();  // line 15
    // Line 16: an election of 0 up to line 15 (a negative entry would raise line 17).
    fld_F50373 = std::clamp(fld_F50373.value(), 0.0, std::max(0.0, fld_LesserAmt.value()));
    const double room = fld_max_earning - fld_F50373;                         // line 17
    if (!fld_ws_earning_elect_overwrite.isChecked() || fld_F50399 > room)
        fld_F50399 = room;
    fld_F50399 = std::max(0.0, fld_F50399.value());
    return 0;
}

bool TaxData_CPT20_New::hadElectedIncomeToPayCPP() const
{
    return fld_F50373 >= kMoneyMargin || fld_F50399 >= kMoneyMargin;
}

bool TaxData_CPT20_New::hadElectedF399IncomeToPayCPP() const
{
    return fld_F50399 >= kMoneyMargin;
}

// The form's pages in tab order.
void TaxData_CPT20_New::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_CPT20_New_tab1>(1, this);
    tabs.add<TaxForm_CPT20_New_tab2>(2, this);
}
