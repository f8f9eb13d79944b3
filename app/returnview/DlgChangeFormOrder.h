#pragma once
#include "ReturnItems.h"
#include <QDialog>
#include <vector>

class IndividualTaxData;
class QListWidget;

// Rearranges a person's forms; OK re-points the entries of the person's form
// list in the order shown. The return summary forms keep their places.
class DlgChangeFormOrder : public QDialog
{
    Q_OBJECT
public:
    DlgChangeFormOrder(IndividualTaxData* person, QWidget* parent = nullptr);

    QListWidget* formList() const { return m_list; }

private slots:
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_buttonBox_accepted();

private:
    IndividualTaxData* m_person;
    QListWidget* m_list = nullptr;
    // Row i of the list shows m_records[i].
    std::vector<STRUCT_FORMDATA_ITEM_2004*> m_records;
};
