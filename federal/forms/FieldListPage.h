#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"
#include <vector>

// A plain page over a form's stored fields, built in code: a heading, then
// one row per field with its caption on the left and its entry on the right.
// A row the preparer types into takes an entry of the field's kind (amount,
// text, date, date and time, check box); a row only shown is read-only. The
// entries are named after their fields, so the page binds them by name.
class NATIONFORMS_EXPORT FieldListPage : public BaseTaxPage
{
    Q_OBJECT
public:
    struct Row
    {
        const char* field;    // persistent name
        const char* caption;
        bool typed;           // false: shown only
    };
    FieldListPage(const char* title, CTaxData_Form* form, const QString& heading, const std::vector<Row>& rows,
                  QWidget* parent = nullptr);
};
