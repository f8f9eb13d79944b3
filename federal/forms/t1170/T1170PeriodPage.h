#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

class QGridLayout;
class QLabel;

// A period of form T1170: its three tables (shares; bonds and other
// properties; ecologically sensitive land), each with its numbered columns,
// six gifts and its totals. Built in code from the form's table list; every
// box bears its field's persistent name, so the base binds it by name, and
// every box the calculation fills is read-only with its source.
class NATIONFORMS_EXPORT T1170PeriodPage : public BaseTaxPage
{
    Q_OBJECT
public:
    T1170PeriodPage(const char* title, CTaxData_Form* form, QWidget* parent);

protected:
    // period: 0 on and before June 24, 1 from June 25; the page's constructor calls it once.
    void build(int period, const char* heading);

private:
    QString tr2(const char* text) const;
    QLabel* label(const QString& text, Qt::Alignment align = Qt::Alignment(), bool boxed = false);
    QWidget* amountBox(const QString& key);
    QWidget* calculatedBox(const QString& key, const char* source);
    QWidget* textBox(const QString& key);
    void addTable(QGridLayout* grid, int& row, int tableIndex);
};

// First period: dispositions on and before June 24, 2024.
class NATIONFORMS_EXPORT TaxForm_T1170_Period1 : public T1170PeriodPage
{
    Q_OBJECT
public:
    TaxForm_T1170_Period1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};

// Second period: dispositions from June 25 to December 31, 2024.
class NATIONFORMS_EXPORT TaxForm_T1170_Page1 : public T1170PeriodPage
{
    Q_OBJECT
public:
    TaxForm_T1170_Page1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
