#pragma once
#include "BritishColumbiaFigures.h"
#include "PageFigures.h"

// The figures of the year British Columbia's pages state, by the token their
// captions and tooltips name them with (PageFigures.h).
namespace BritishColumbiaPages {

inline void fillFigures(QWidget* page)
{
    using namespace BritishColumbiaFigures;
    fillPageFigures(page, {{"employerBasicRate", kEmployerBasicRate},
                           {"employerBasicMax", kEmployerBasicMax},
                           {"employerLevel3Rate", kEmployerLevel3Rate},
                           {"employerLevel3Max", kEmployerLevel3Max},
                           {"employerLevel4Rate", kEmployerLevel4Rate},
                           {"employerLevel4Max", kEmployerLevel4Max},
                           {"employerRedSealRate", kEmployerRedSealRate},
                           {"employerRedSealMax", kEmployerRedSealMax},
                           {"employerEnhancedRate", kEmployerEnhancedRate},
                           {"shipbuildingRate", kShipbuildingRate},
                           {"shipbuildingMax", kShipbuildingMax},
                           {"shipbuildingEnhancedRate", kShipbuildingEnhancedRate},
                           {"renovationExpenseMax", kRenovationExpenseMax}});
}

} // namespace BritishColumbiaPages
