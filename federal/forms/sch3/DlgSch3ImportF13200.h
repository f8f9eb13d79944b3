#pragma once
#include "Nationforms.h"
#include <QDialog>

class Ui_DlgSch3ImportF13200;

// The options of an import of extra share rows from a .csv file ("Import
// extra shares/trading"): the file, the column of each of five values
// (from 1; 0 when the file lacks it) and whether the rows replace the extra
// rows or follow them. It reads no file; OK keeps the options for the caller.
class NATIONFORMS_EXPORT DlgSch3ImportF13200 : public QDialog
{
    Q_OBJECT
public:
    explicit DlgSch3ImportF13200(QWidget* parent = nullptr);
    ~DlgSch3ImportF13200() override;

    // As of the last OK.
    QString m_strFileName;
    QString m_strColNumShares;
    QString m_strColName;
    QString m_strColDisposition;
    QString m_strColCostbase;
    QString m_strColExpense;
    bool m_bAppend = true;

public slots:
    void browseToGetFilename();
    void on_buttonBox_accepted();

private:
    Ui_DlgSch3ImportF13200* ui;
};
