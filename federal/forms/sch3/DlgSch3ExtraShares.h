#pragma once
#include "Nationforms.h"
#include <QDialog>

class TaxData_Sch3;
class TblMdlSch3ExtraShares;
class Ui_DlgSch3ExtraShares;

// The extra share rows of Schedule 3 in a table ("More Shares/Mutual Funds").
// Every accepted cell is already in the schedule, so OK, Escape and the
// window's close button all keep the edits.
class NATIONFORMS_EXPORT DlgSch3ExtraShares : public QDialog
{
    Q_OBJECT
public:
    DlgSch3ExtraShares(TaxData_Sch3* data, QWidget* parent = nullptr);
    ~DlgSch3ExtraShares() override;

    TblMdlSch3ExtraShares* model() const { return m_model; }
private:
    void buildModel();

    Ui_DlgSch3ExtraShares* ui;
    TaxData_Sch3* m_data;
    TblMdlSch3ExtraShares* m_model = nullptr;
};
