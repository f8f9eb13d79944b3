#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"
#include <vector>

class QGridLayout;
class QLabel;

// What the four pages of a T2091(IND) or T1255 share: built in code, a section
// is a heading and rows of caption, line number and box; as on the paper form,
// steps worked out aside stand in a left column and their results in the right. Every box bears its
// field's persistent name, so the base binds it by name; a box the calculation
// fills is read-only with its source as tooltip.
class NATIONFORMS_EXPORT T2091Page : public BaseTaxPage
{
    Q_OBJECT
public:
    enum Kind { Amount, Years, CalculatedAmount, CalculatedYears };
    struct Line
    {
        const char* number;   // the line number shown; empty for none
        const char* caption;
        const char* field;
        Kind kind;
        const char* source;   // the tooltip of a calculated box
        bool inner = false;   // a step worked out aside, in the left column of amounts
        const char* copy = nullptr;  // "<field>_1": the step's result carried to the right column
    };

    T2091Page(int tab, CTaxData_Form* form, QWidget* parent);

protected:
    // The page's grid, its rule and title; the constructor of each page calls it first.
    void begin(const char* className);
    void heading(const QString& text);
    void note(const QString& text);
    void lines(const std::vector<Line>& rows);
    QWidget* amountBox(const QString& name, Kind kind, const char* source = nullptr);
    QLabel* label(const QString& text);
    // A whole-width widget on its own row.
    void addRow(QWidget* w);
    void end();
    QString tr2(const char* text) const;

    QGridLayout* m_grid = nullptr;
    int m_row = 0;
};

// The form's line number, white on black.
QString t2091LineBadge(const QString& number);
