#include "DependantLists.h"
#include "Dependants.h"
#include <QComboBox>
#include <QSignalBlocker>

namespace DependantLists {

void fill(const DependantInfoStruct* deps, const std::vector<QComboBox*>& boxes, Text text)
{
    for (QComboBox* box : boxes) {
        if (!box)
            continue;
        const QSignalBlocker quiet(box);
        if (!deps) {
            box->clear();
            box->addItem(QString(), 0);
            continue;
        }
        deps->FillComboBox(box);
        if (text != Text::NamesAndBirthDates)
            continue;
        for (int i = 1; i < box->count(); ++i) {
            const _OneDependantInfoStru* child = deps->dependant(box->itemData(i).toInt());
            if (child && child->birthDate.isValid())
                box->setItemText(i, box->itemText(i) + child->birthDate.toString(QStringLiteral(", yyyy/MM/dd")));
        }
    }
}

} // namespace DependantLists
