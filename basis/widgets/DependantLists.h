#pragma once
#include "BasisGlobal.h"
#include <vector>

class DependantInfoStruct;
class QComboBox;

// The lists of a page that offer the return's dependants (Schedule 5, T778,
// Saskatchewan's active families benefit). A page lives while its return is
// open, and dependants may be added, renamed or removed meanwhile, so the page
// fills its lists again on every refill (at the start of its GetDataFromDoc,
// before the binding shows the stored choice), not only when it is built.
namespace DependantLists {

// What an item names: the dependant, or the dependant and the birth date.
enum class Text { Names, NamesAndBirthDates };

// Fills each box with the dependants as they are now: item 0 for none, then
// each dependant under its record number (without dependants, item 0 alone).
// Nothing is stored: the boxes' signals are held while they fill.
BASIS_EXPORT void fill(const DependantInfoStruct* deps, const std::vector<QComboBox*>& boxes,
                       Text text = Text::Names);

} // namespace DependantLists
