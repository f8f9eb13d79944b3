#include "TaxForm_MotorVehicle.h"
#include "DoubleLineEdit.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "PageTables.h"
#include "StringLineEdit.h"
#include "TaxDataForm.h"
#include "t2125/MotorVehicleCharts.h"

namespace {
// What fills the lines the charts work out, by the stem of their names.
const struct
{
    const char* stem;
    const char* source;
} kCalculated[] = {
    {"fld_chartA_4_", "Chart B, line 19."},
    {"fld_chartA_8_", "Chart C, line 28."},
    {"fld_chartA_TotalExp_", "Lines 3 to 11."},
    {"fld_chartA_BusiPart_", "Line 12 times line 1 over line 2."},
    {"fld_chartA_AllowExp_", "Lines 13, 14 and 15."},
    {"fld_chartB_b_", "The daily limit times the days."},
    {"fld_chartB_c_", "The lesser of lines 17 and 18."},
    {"fld_chartC_5_a_", "The greater of line 23 and the limit plus tax."},
    {"fld_chartC_5_", "85% of the amount beside it."},
    {"fld_chartC_6_a_", "The monthly limit plus tax, times line 22 over 30."},
    {"fld_chartC_6_b_", "Line 21."},
    {"fld_chartC_6_", "Line 25 minus line 21."},
    {"fld_chartC_7_", "The capital cost limit plus tax, times line 20 over line 24."},
    {"fld_chartC_8_", "The lesser of lines 26 and 27."},
};

// The limits of the year the loan or lease began.
const struct
{
    const char* stem;
    const char* hint;
} kLimits[] = {
    {"fld_chartB_b_a_", "{dailyInterestLimit.00} a day for a vehicle bought in {taxYear}; an earlier loan keeps the limit of its year."},
    {"fld_ws_chartC_baseamt5_", "{leaseCostBase} for a lease that began in {taxYear} ({priorLeaseCostBase} in {priorYear}). Enter 0 for {taxYear}'s."},
    {"fld_ws_chartC_baseamt6_", "{leaseLimit} a month for a lease that began in {taxYear} ({priorLeaseLimit} in {priorYear}). Enter 0 for {taxYear}'s."},
    {"fld_ws_chartC_baseamt7_", "{costLimit} for a lease that began in {taxYear} ({priorCostLimit} in {priorYear}). Enter 0 for {taxYear}'s."},
};

QByteArray nameOf(const char* stem, int vehicle) { return QByteArray(stem) + QByteArray::number(vehicle); }
} // namespace

TaxForm_MotorVehicle::TaxForm_MotorVehicle(const char* title, CTaxData_Form* owner, MotorVehicleCharts& charts,
                                           int vehicle, QWidget* parent)
    : BaseTaxPage(title, owner, parent), m_charts(charts), m_vehicle(vehicle)
{
    ui.setupUi(this);
    // The form names the boxes of vehicle 1.
    if (vehicle != 1)
        for (QWidget* w : findChildren<QWidget*>()) {
            const QString name = w->objectName();
            if (name.startsWith(QLatin1String("fld_")) && name.endsWith(QLatin1String("_1")))
                w->setObjectName(name.left(name.size() - 1) + QString::number(vehicle));
        }
    for (const auto& l : kLimits)
        if (auto* box = findChild<DoubleLineEdit*>(QString::fromLatin1(nameOf(l.stem, vehicle))))
            box->setToolTip(withFigures(tr(l.hint), {{"dailyInterestLimit", FederalFigures::MotorVehicle::kDailyInterestLimit},
                                                     {"leaseCostBase", FederalFigures::MotorVehicle::kLeaseCostBase},
                                                     {"leaseLimit", FederalFigures::MotorVehicle::kMonthlyLeaseLimit},
                                                     {"costLimit", FederalFigures::MotorVehicle::kCapitalCostLimit},
                                                     {"priorLeaseCostBase", FederalFigures::MotorVehicle::kPriorLeaseCostBase},
                                                     {"priorLeaseLimit", FederalFigures::MotorVehicle::kPriorMonthlyLeaseLimit},
                                                     {"priorCostLimit", FederalFigures::MotorVehicle::kPriorCapitalCostLimit}}));
    // The farming statement takes the allowable expenses on its own line.
    if (owner && owner->type() == FORM_T2042)
        ui.label17->setText(tr("(add lines 13, 14, and 15) - Enter this amount on line 9819"));
}

void TaxForm_MotorVehicle::AssociateFormData()
{
    for (const MotorVehicleCharts::NamedField& f : m_charts.namedFields()) {
        const QString name = QString::fromLatin1(nameOf(f.stem, m_vehicle));
        if (auto* amount = dynamic_cast<CFloatField*>(f.field)) {
            if (auto* box = findChild<DoubleLineEdit*>(name))
                bindAmount(box, amount);
        } else if (auto* text = dynamic_cast<CStringField*>(f.field)) {
            if (auto* box = findChild<StringLineEdit*>(name))
                bindText(box, text);
        }
    }
    for (const auto& c : kCalculated) {
        const QByteArray name = nameOf(c.stem, m_vehicle);
        PageTables::setCalculated(*this, {{name.constData(), c.source}});
    }
    // The limits and the tax rate belong to a loan or a lease: without one they print nothing.
    auto names = [this](std::initializer_list<const char*> stems) {
        QStringList out;
        for (const char* stem : stems)
            out << QString::fromLatin1(nameOf(stem, m_vehicle));
        return out;
    };
    const QStringList interest = names({"fld_chartB_a_"});
    const QStringList lease = names({"fld_chartC_1_", "fld_chartC_2_", "fld_chartC_3_", "fld_chartC_4_"});
    printOnlyWith(QString::fromLatin1(nameOf("fld_chartB_b_a_", m_vehicle)), interest);
    for (const char* stem : {"fld_GSTPSTHSTpercent_", "fld_ws_chartC_baseamt5_", "fld_ws_chartC_baseamt6_",
                             "fld_ws_chartC_baseamt7_"})
        printOnlyWith(QString::fromLatin1(nameOf(stem, m_vehicle)), lease);
}

bool TaxForm_MotorVehicle::inUse() const { return m_charts.isUsed(); }
