#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

class QGridLayout;
class QLabel;
class QWidget;

// The frame of the pages on which each disposition of a period of Schedule 3
// is entered: built from the section table (Sch3SectionLayout), eight rows per
// section under the schedule's numbered columns, then the section's share and
// totals. Every box is named after the persistent name of its field, so the
// base binds it by name; every box the calculation fills is read-only and says
// where its amount comes from.
class NATIONFORMS_EXPORT Sch3PeriodPage : public BaseTaxPage
{
    Q_OBJECT
public:
    Sch3PeriodPage(int tab, CTaxData_Form* form, QWidget* parent);
    Sch3PeriodPage(const char* title, CTaxData_Form* form, QWidget* parent);

    // The province lists are filled before the base binds them, so filling
    // them stores nothing.
    void AssociateFormData() override;

    // Which sections of which period a page shows, under its heading (none
    // when null). A page that opens with section 1 points to the guide; the
    // page that ends with section 9 ends with the total of the period.
    struct Layout
    {
        int period;  // 0: January 1 to June 24; 1: June 25 to December 31
        int firstSection;  // from 0
        int lastSection;
        const char* heading;
    };

protected:
    // Builds the widgets; the page's constructor calls it once (texts are
    // translated in the context of the page's class).
    void build(const Layout& layout);

private:
    QString tr2(const char* text) const;
    QLabel* label(const QString& text, Qt::Alignment align = Qt::Alignment(), bool boxed = false);
    QWidget* amountBox(const QString& key, int decimals = 2);
    QWidget* calculatedBox(const QString& key, const char* source);
    QWidget* textBox(const QString& key);
    void addColumnHeadings(QGridLayout* grid, int& row, int section);
    void addSection(QGridLayout* grid, int& row, int period, int section);
    void addRow(QGridLayout* grid, int row, int period, int section, int n);
    void addFooter(QGridLayout* grid, int& row, int period, int section);
};

// The two constructors every period page has (by tab index, by title), each
// building the page from its layout.
#define QL_SCH3_PERIOD_PAGE_CONSTRUCTORS(PageClass, layout)                           \
    PageClass::PageClass(int tab, CTaxData_Form* form, QWidget* parent)                 \
        : Sch3PeriodPage(tab, form, parent)                                             \
    {                                                                                   \
        build(layout);                                                                  \
    }                                                                                   \
    PageClass::PageClass(const char* title, CTaxData_Form* form, QWidget* parent)       \
        : Sch3PeriodPage(title, form, parent)                                           \
    {                                                                                   \
        build(layout);                                                                  \
    }
