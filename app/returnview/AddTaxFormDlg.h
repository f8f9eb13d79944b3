#pragma once
#include "TaxTypes.h"
#include <QDialog>
#include <list>

class QComboBox;
class QLabel;
class QLineEdit;

// Picks one form type to add: nine quick buttons, or the filtered list of the
// forms the return may still hold. The filter text lasts for the whole run.
class AddTaxFormDlg : public QDialog
{
    Q_OBJECT
public:
    AddTaxFormDlg(std::list<unsigned>& availableForms, QWidget* parent = nullptr);

    // The quick button's type, else the chosen list entry's; 0 for none.
    unsigned getSelectedForm() const;

    static QString s_strFilter;

    QLineEdit* filterEdit() const { return m_edtFilter; }
    QComboBox* formList() const { return m_cmbTaxForms; }

    // Appends one entry per available form whose title ("T778 - Child Care
    // Expenses Deduction") holds every word of the filter, or whose type number
    // it is, sorted by title, each with its type as user data.
    static void LoadTaxForms(QComboBox* box, unsigned char purpose, const std::list<unsigned>& forms,
                             const QString& filter);

    // Where a slip named by the filter is added; empty when it names none.
    static QString slipHint(const QString& filter);
    QLabel* hintLabel() const { return m_lblHint; }

private slots:
    void on_edtFilter_textChanged(const QString& text);
    void on_btnClear_clicked();

private:
    void refreshFormList();
    void _addQuickFormType(ENUMTYPE_FORM type);

    std::list<unsigned>& m_forms;
    QLineEdit* m_edtFilter = nullptr;
    QComboBox* m_cmbTaxForms = nullptr;
    QLabel* m_lblHint = nullptr;
    bool m_quickChoice = false;
    ENUMTYPE_FORM m_quickType = FORM_NONE;
};
