#pragma once

// The Ontario surtax: 20% of the Ontario tax above the first threshold plus 36%
// of the tax above the second. ON428 and the split-income tax both take it
// from here.
namespace OntarioSurtax {

struct Parts
{
    double first = 0.0;   // 20% part
    double second = 0.0;  // 36% part
    double total() const { return first + second; }
};

Parts on(double ontarioTax);

} // namespace OntarioSurtax
