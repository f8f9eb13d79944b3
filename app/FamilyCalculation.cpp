#include "FamilyCalculation.h"
#include "FamilyTaxData.h"
#include <exception>

bool calculateFamily(CFamilyTaxData& family, QString* error)
{
    try {
        // The family calculation driver plugs in here; until it lands a
        // return shows the amounts stored in its file.
        (void)family;
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
    } catch (...) {
        if (error)
            *error = QStringLiteral("unexpected failure");
    }
    return false;
}
