#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_MotorVehicle.h"

struct MotorVehicleCharts;

// Charts A, B and C of one motor vehicle ("Vehicle 1" to "Vehicle 3"), shown by
// every statement that holds vehicles (business, fishing, farming). The page
// binds to the statement's charts of that vehicle, whose fields the statement
// registers under the chart names ending in the vehicle's number; its boxes
// bear those names (the form is drawn for vehicle 1 and renamed for the others).
class NATIONFORMS_EXPORT TaxForm_MotorVehicle : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_MotorVehicle(const char* title, CTaxData_Form* owner, MotorVehicleCharts& charts, int vehicle,
                         QWidget* parent);

    void AssociateFormData() override;
    bool inUse() const override;
    int vehicle() const { return m_vehicle; }

    Ui_TaxForm_MotorVehicle ui;

private:
    MotorVehicleCharts& m_charts;
    int m_vehicle;
};

// The page of vehicle N of a statement that keeps its vehicles in m_vehicles:
// a row of the page registry (FormPages).
inline QString motorVehicleTitle(int n)
{
    return QStringLiteral("Vehicle %1").arg(n);
}
template <class Statement, int N>
BaseTaxPage* motorVehiclePage(CTaxData_Form& form, QWidget* parent)
{
    auto& statement = static_cast<Statement&>(form);
    return new TaxForm_MotorVehicle(motorVehicleTitle(N).toUtf8().constData(), &form, statement.m_vehicles[N - 1], N,
                                    parent);
}
