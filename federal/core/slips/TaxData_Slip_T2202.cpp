#include "TaxData_Slip_T2202.h"
#include <QByteArray>

TaxData_Slip_T2202::TaxData_Slip_T2202() : CSlipForm(SLIP_T2202, "T2202")
{
    addBoxes({QL_BOX(box_name), QL_BOX(box_11), QL_BOX(box_12), QL_BOX(box_course),
              QL_BOX(box_14), QL_BOX(box_15)});
    for (int k = 0; k < kPeriods; ++k) {
        const QByteArray n = QByteArray::number(k + 1);
        addField(period[k].from, QByteArray("box_From_" + n).constData());
        addField(period[k].to, QByteArray("box_To_" + n).constData());
        addField(period[k].monthsPartTime, QByteArray("box_MonthPT_" + n).constData());
        addField(period[k].monthsFullTime, QByteArray("box_MonthFT_" + n).constData());
        addField(period[k].fee, QByteArray("box_Fee_" + n).constData());
    }
    addBoxes({QL_BOX(box_TotalMonthPT), QL_BOX(box_TotalMonthFT), QL_BOX(box_TotalFee)});
}

long TaxData_Slip_T2202::Calculate02()
{
    double partTime = 0.0, fullTime = 0.0, fees = 0.0;
    for (const Period& p : period) {
        partTime += p.monthsPartTime.value();
        fullTime += p.monthsFullTime.value();
        fees += p.fee.value();
    }
    box_TotalMonthPT = partTime;
    box_TotalMonthFT = fullTime;
    box_TotalFee = fees;
    return 0;
}
