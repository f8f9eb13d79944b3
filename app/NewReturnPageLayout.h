#pragma once
#include <QString>

class QGridLayout;
class QWidget;

// What the new-return wizard's pages share: a bold heading over a grid.
namespace NewReturnPageLayout {

// The page's grid with the heading in its first row.
QGridLayout* withHeading(QWidget* page, const QString& heading);
// A caption label in the grid.
void caption(QGridLayout* grid, const QString& text, int row, int column, int span = 1);

} // namespace NewReturnPageLayout
