#include "OntarioSurtax.h"
#include "OntarioFigures2024.h"
#include <algorithm>

namespace OntarioSurtax {

Parts on(double ontarioTax)
{
    using namespace Ontario2024;
    Parts p;
    p.first = std::max(0.0, (ontarioTax - kSurtaxFirstThreshold) * kSurtaxFirstRate);
    p.second = std::max(0.0, (ontarioTax - kSurtaxSecondThreshold) * kSurtaxSecondRate);
    return p;
}

} // namespace OntarioSurtax
