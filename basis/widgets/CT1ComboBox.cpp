#include "CT1ComboBox.h"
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

void CT1ComboBox::LoadProvs()
{
    QStringList names;
    for (int p = 0; p <= kProvinceCount; ++p)
        names << QString::fromUtf8(Global_Provs_Info[p].name);
    loadNumbered(names);
}

void CT1ComboBox::LoadProvsPlus1()
{
    QStringList names;
    for (int p = 0; p <= kProvinceCount; ++p)
        names << QString::fromUtf8(Global_Provs_Info[p].name);
    names << tr("Outside Canada");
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

void CT1ComboBox::SetCurSelData(int v)
{
    setCurrentIndex(findData(v));
}
