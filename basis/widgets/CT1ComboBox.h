#pragma once
#include "StyledComboBox.h"

// A choice list with the system's ready-made fillings. Each filler replaces the
// items; the index of an item is the number the bound field stores, and each
// item also carries that number as its Qt::UserRole data.
class BASIS_EXPORT CT1ComboBox : public StyledComboBox
{
    Q_OBJECT
public:
    explicit CT1ComboBox(QWidget* parent = nullptr) : StyledComboBox(parent) {}

    // Item 0 empty (no province), then 1 AB .. 13 YT by ENUMTYPE_PROVINCE.
    void LoadProvs();
    // LoadProvs and one more item, kOutsideCanada, for a place outside Canada.
    void LoadProvsPlus1();
    static constexpr int kOutsideCanada = 14;
    // Item 0 empty, then the countries by row of Global_Countries_Info.
    void LoadCountries();
    // Item 0 empty, then the US states by row of Global_USStates_Info.
    void LoadUSStates();
    // The relationship names of the dependants list, by code.
    void LoadRelationships();
    // 0 not infirm, 1 infirm, 2 disabled.
    void LoadInfirmTypes();
    // Saskatchewan graduate retention program: 0 none chosen, 1 to 4 the
    // program type printed on the graduate's certificate.
    void LoadSKGraduateRetentionProgramType();
    // Selects the item whose number is v; no selection when none has it.
    void SetCurSelData(int v);

private:
    void loadNumbered(const QStringList& texts);
};
