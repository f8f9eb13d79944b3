#include "CT1ComboBox.h"
#include "PlaceTables.h"
#include "Dependants.h"
#include "ProvinceTables.h"

void CT1ComboBox::loadNumbered(const QStringList& texts)
{
    const QSignalBlocker block(this);
    clear();
    for (int i = 0; i < texts.size(); ++i)
        addItem(texts.at(i), i);
    setCurrentIndex(-1);
}

namespace {
QStringList provinceNames()
{
    QStringList names;
    for (int p = 0; p <= kProvinceCount; ++p)
        names << QString::fromUtf8(Global_Provs_Info[p].name);
    return names;
}
}

void CT1ComboBox::LoadProvs()
{
    loadNumbered(provinceNames());
}

void CT1ComboBox::LoadProvsPlus1()
{
    loadNumbered(provinceNames() << tr("Outside Canada"));
}

void CT1ComboBox::LoadCountries()
{
    QStringList names;
    for (int n = 0; n < g_CountryRows; ++n)
        names << QString::fromUtf8(Global_Countries_Info[n].name);
    loadNumbered(names);
}

void CT1ComboBox::LoadUSStates()
{
    QStringList names;
    for (int n = 0; n < g_USStateRows; ++n)
        names << QString::fromUtf8(Global_USStates_Info[n].name);
    loadNumbered(names);
}

void CT1ComboBox::LoadRelationships()
{
    loadNumbered(globalRelationships);
}

void CT1ComboBox::LoadInfirmTypes()
{
    loadNumbered({tr("Not infirm"), tr("Infirm"), tr("Disabled")});
}

void CT1ComboBox::LoadSKGraduateRetentionProgramType()
{
    loadNumbered({QString(), tr("Program type 1"), tr("Program type 2"), tr("Program type 3"), tr("Program type 4")});
}

void CT1ComboBox::SetCurSelData(int v)
{
    setCurrentIndex(findData(v));
}
