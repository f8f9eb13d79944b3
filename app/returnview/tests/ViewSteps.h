#pragma once
// What a user does in a return view, as the suites do it: show a form picked
// in the form tree, add a form picked from the Forms list.
#include "AddTaxFormDlg.h"
#include "DialogRunner.h"
#include "FolderView.h"
#include "Form_Return.h"
#include <QComboBox>
#include <QLineEdit>

namespace ViewSteps {

inline void showForm(Form_Return& view, CTaxData_Form* form)
{
    FolderView* tree = view.folderView();
    for (int i = 0; i < tree->formsItem()->childCount(); ++i) {
        auto* item = static_cast<TreeItemForm*>(tree->formsItem()->child(i));
        if (item->getData_FormInfo()->data == form)
            tree->setCurrentItem(item);
    }
}

// Types the filter into the Forms list and picks the form of that type.
inline void addFromTheList(Form_Return& view, const QString& filter, unsigned type)
{
    DialogRunner::install([filter, type](QDialog& d) {
        auto& dlg = dynamic_cast<AddTaxFormDlg&>(d);
        dlg.filterEdit()->setText(filter);
        const int row = dlg.formList()->findData(type);
        dlg.formList()->setCurrentIndex(row);
        return row >= 0 ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    view.addTaxForm();
    DialogRunner::install({});
}

} // namespace ViewSteps
