#include "NewReturnPageLayout.h"
#include <QGridLayout>
#include <QLabel>

namespace NewReturnPageLayout {

QGridLayout* withHeading(QWidget* page, const QString& heading)
{
    auto* grid = new QGridLayout(page);
    auto* label = new QLabel(heading, page);
    QFont bold = label->font();
    bold.setPointSize(12);
    bold.setBold(true);
    label->setFont(bold);
    grid->addWidget(label, 0, 0, 1, 2);
    return grid;
}

void caption(QGridLayout* grid, const QString& text, int row, int column, int span)
{
    grid->addWidget(new QLabel(text, grid->parentWidget()), row, column, 1, span);
}

} // namespace NewReturnPageLayout
