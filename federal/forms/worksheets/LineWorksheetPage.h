#pragma once
#include "Nationforms.h"
#include "PpgWizardPage.h"
#include <initializer_list>

// A line worksheet laid out from a table of rows: a heading, then one row per
// caption, with the sign or line code the paper worksheet prints beside it and
// the box of the worksheet field it shows. Boxes are named after their fields,
// so the base binds them by name. A box the calculation fills is shown
// disabled (never typed into) with a tooltip saying so.
class NATIONFORMS_EXPORT LineWorksheetPage : public PpgWizardPage
{
    Q_OBJECT
public:
    struct Row
    {
        enum Kind {
            Entry,      // an amount the user types
            FromSlips,  // an amount the calculation takes from slips or other forms
            Total,      // an amount the worksheet works out from the rows above
            Check,      // a check box; the caption is its text
            Text,       // a text the user types
            ShownText,  // a text the calculation fills
            YesNo,      // a yes/no question: "Yes" stores 0, "No" stores 1
            Note,       // a caption only
        };
        Kind kind;
        const char* field;    // persistent name in the worksheet; null for a note
        const char* caption;
        const char* sign = nullptr;  // "+", "-", "=" or the line code printed beside the box
        double figure = 0.0;         // the year's amount a caption names as "%1"
    };

    // record may be null for a page that only shows text; name is the page's
    // class name, which it takes as object name and window title.
    LineWorksheetPage(CWSBaseData* record, CTaxData_Form* form, QWidget* parent, const char* name,
                      const char* heading, std::initializer_list<Row> rows);
};

// Declares a worksheet page class laid out by LineWorksheetPage.
#define QL_LINE_WORKSHEET_PAGE(Name)                                                    \
    class NATIONFORMS_EXPORT Name : public LineWorksheetPage                            \
    {                                                                                   \
    public:                                                                             \
        Name(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);                \
    }
