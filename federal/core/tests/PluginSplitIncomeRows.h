#pragma once
#include "ProvinceTables.h"
#include "TaxTypes.h"
#include "t1206/SplitIncomeRates.h"
#include <QLibrary>
#include <QString>

// Hands each built plug-in's split-income row to SplitIncomeRates, as the
// program's loader does when it loads a plug-in, so a federal suite works with
// the provinces' own rows. False when a plug-in or its entry is missing.
inline bool takeSplitIncomeRowsFromPlugins(const QString& pluginFolder)
{
    for (int province = PROV_NONE + 1; province <= kProvinceCount; ++province) {
        QString name = QString::fromUtf8(GetProvInfo(province).libName);
        if (name.isEmpty())
            continue;
        getOSLibFilename(pluginFolder, name);
        QLibrary library(name);
        if (!library.load())
            return false;
        auto rates = reinterpret_cast<GetSplitIncomeRatesFunc>(library.resolve(kGetSplitIncomeRatesSymbol));
        if (!rates || !rates())
            return false;
        SplitIncomeRates::provide(province, *rates());
        library.unload();
    }
    return true;
}
