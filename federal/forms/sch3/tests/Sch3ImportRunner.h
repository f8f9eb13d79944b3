#pragma once
// Answers Schedule 3's import dialog as a user fills it in.
#include "DialogRunner.h"
#include "DlgSch3ImportF13200.h"
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

// Fills the import dialog and presses OK: the file, the column numbers (from 1;
// entries not given stay "0"), and append or "Clear all".
inline DialogRunner::Runner sch3ImportRunner(const QString& path, bool append, const QStringList& columns)
{
    return [=](QDialog& d) {
        auto* dlg = qobject_cast<DlgSch3ImportF13200*>(&d);
        if (!dlg)
            return int(QDialog::Rejected);
        dlg->findChild<QLineEdit*>(QStringLiteral("edtCSVFileInput"))->setText(path);
        const char* boxes[] = {"edtNumShares", "edtNameShares", "edtDisposition", "edtCostbase", "edtExpense"};
        for (int i = 0; i < columns.size() && i < 5; ++i)
            dlg->findChild<QLineEdit*>(QLatin1String(boxes[i]))->setText(columns[i]);
        dlg->findChild<QRadioButton*>(QLatin1String(append ? "rdoAppend" : "rdoClearAll"))->setChecked(true);
        dlg->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        return dlg->result();
    };
}
