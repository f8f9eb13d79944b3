#pragma once
#include "FederalFigures.h"
#include "Fields.h"
#include "Nationforms.h"
#include <QByteArray>
#include <utility>
#include <vector>

// Charts A, B and C of one vehicle of a statement. The owner registers the
// fields under its persistent names.
struct NATIONFORMS_EXPORT MotorVehicleCharts
{
    // Chart A
    CNumberField businessKm{0.0, 0};       // line 1
    CNumberField totalKm{0.0, 0};          // line 2
    CFloatField fuel{0.0, 0};              // line 3
    CFloatField interest{0.0, 0};          // line 4, from Chart B
    CFloatField insurance{0.0, 0};         // line 5
    CFloatField licence{0.0, 0};           // line 6
    CFloatField maintenance{0.0, 0};       // line 7
    CFloatField leasing{0.0, 0};           // line 8, from Chart C
    CFloatField electricity{0.0, 0};       // line 9
    CFloatField other1{0.0, 0};            // line 10
    CStringField other1Text{0, "", 80, kFirstFileVersion};
    CFloatField other2{0.0, 0};            // line 11
    CStringField other2Text{0, "", 80, kFirstFileVersion};
    CFloatField totalExpenses{false, 0.0, 0, true, 0, 0, kFirstFileVersion};   // line 12
    CFloatField businessPart{false, 0.0, 0, true, 0, 0, kFirstFileVersion};    // line 13
    CFloatField parking{0.0, 0};           // line 14
    CFloatField extraInsurance{0.0, 0};    // line 15
    CFloatField allowable{false, 0.0, 0, true, 0, 0, kFirstFileVersion};       // line 16
    // Chart B
    CFloatField interestPaid{0.0, 0};      // A
    CFloatField interestLimit{false, 0.0, 0, true, 0, 0, kFirstFileVersion};   // B
    // The daily limit of the loan's year: the year's own for a loan of the
    // year, an older loan keeps the limit of its year as entered.
    CFloatField dailyInterestLimit{FederalFigures::MotorVehicle::kDailyInterestLimit, 0};
    CNumberField interestDays{0.0, 0};
    CFloatField availableInterest{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // Chart C: the limits of the year the lease began, as entered: the year's
    // own unless typed (a lease of the year before keeps that year's limits,
    // FederalFigures::MotorVehicle::kPrior...); 0 brings back the year's.
    CFloatField leaseCostBase{FederalFigures::MotorVehicle::kLeaseCostBase, 0};
    CFloatField monthlyLeaseLimit{FederalFigures::MotorVehicle::kMonthlyLeaseLimit, 0};
    CFloatField capitalCostLimit{FederalFigures::MotorVehicle::kCapitalCostLimit, 0};
    CFloatField leaseCharges{0.0, 0};      // line 20
    CFloatField leasePaidBefore{0.0, 0};   // line 21
    CNumberField leaseDays{0.0, 0};        // line 22
    CFloatField listPrice{0.0, 0};         // line 23
    CPercentField salesTaxRate{13.0, 0, false, kFirstFileVersion};
    CFloatField listPriceCompared{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField line24{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField line25{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField line21Copy{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField line26{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField line27{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField line28{false, 0.0, 0, true, 0, 0, kFirstFileVersion};

    // Charts B and C, then Chart A; returns line 16 (allowable expenses).
    double calculate();

    // Whether anything of the vehicle is entered (the limits aside).
    bool isUsed() const;

    // Every field of the charts with the stem of its persistent name: the
    // vehicle's number ends the name ("fld_chartA_3_" + "2"). The statements
    // register the fields under these names and the vehicle pages bind by them.
    struct NamedField
    {
        CField* field;
        const char* stem;
    };
    std::vector<NamedField> namedFields();
    // The fields of every vehicle under their persistent names, vehicle by vehicle.
    static std::vector<std::pair<CField*, QByteArray>> storedFields(MotorVehicleCharts* vehicles, int count);
    // The names under which older files knew the first vehicle's Chart A
    // lines: (current name, old name).
    static std::vector<std::pair<QByteArray, QByteArray>> oldNames();

    // What a statement's page layout key says of its vehicles: which are in
    // use ("vehicles 1 3"), as only those print their page.
    static QString inUseKey(const MotorVehicleCharts* vehicles, int count);
};
