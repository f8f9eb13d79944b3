#include "FamilyCalculation.h"
#include "FamilyTaxData.h"
#include <exception>

bool calculateFamily(CFamilyTaxData& family, QString* error)
{
    try {
        family.Calculate(FROM_NONE, nullptr);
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
