#pragma once
#include "Nationforms.h"
#include <initializer_list>

class BaseTaxPage;
class CTaxData_Form;
class CWSBaseData;
class PpgWizardPage;
class QString;

// What a form page adds to its bindings by object name, written as tables in
// the page's AssociateFormData and getWorksheetEditDlg: boxes whose amount
// comes from another form, fixed hints, worksheet ids and the worksheets the
// ids open. Boxes are found by object name; a name the page lacks is skipped
// with a warning.
namespace PageTables {

struct ForwardBox
{
    const char* box;
    int code;              // the box's worksheet id and the forward map's key
    int targetForm;        // ENUMTYPE_FORM
    unsigned char flag;
};

// A fixed English tooltip (not translated); a non-zero worksheetId also goes
// on the box, so that asking for its details reaches the page.
struct Hint
{
    const char* box;
    const char* text;
    int worksheetId;
};

// A line the calculation fills: the box is read-only, so nothing typed there is
// silently replaced, and its tooltip says what fills it ("Calculated from
// Schedule 3."), ahead of what the box already said (a worksheet or forward box
// keeps its "Double-click" note). A null text keeps a hint that names the source
// already. List the rows after the page's hints, worksheet ids and forward boxes.
struct Calculated
{
    const char* box;
    const char* text;
};

// A line the calculation fills in some cases only (while an "overwrite" box
// is clear, for one kind of ownership): read-only with its source while it
// does, an entry with its rule otherwise. Set on every refill.
struct CalculatedWhen
{
    const char* box;
    bool calculated;
    const char* calculatedText;
    const char* entryText;
};

struct WorksheetId
{
    const char* box;
    int id;
};

// What an opener does to the new worksheet page's size pair.
enum class SizePair { Keep, Raise, Set };

struct Worksheet
{
    int id;
    const char* title;     // translated in the context of the page's class
    const char* data;      // persistent name of the form's worksheet data; null: a text-only page
    SizePair size;
    int width;
    int height;
};

NATIONFORMS_EXPORT void addForwardBoxes(BaseTaxPage& page, std::initializer_list<ForwardBox> rows);
NATIONFORMS_EXPORT void setHints(BaseTaxPage& page, std::initializer_list<Hint> rows);
NATIONFORMS_EXPORT void setWorksheetIds(BaseTaxPage& page, std::initializer_list<WorksheetId> rows);
NATIONFORMS_EXPORT void setCalculated(BaseTaxPage& page, std::initializer_list<Calculated> rows);
NATIONFORMS_EXPORT void setCalculatedWhen(BaseTaxPage& page, std::initializer_list<CalculatedWhen> rows);
// A statement's first page: the name and S.I.N. the return fills, and the box
// by which each partner of a shared statement keeps a share of their own.
NATIONFORMS_EXPORT void markStatementIdentity(BaseTaxPage& page);
// One such box, for pages that name their boxes as they build them; an empty
// text keeps the box's hint.
NATIONFORMS_EXPORT void setCalculated(BaseTaxPage& page, const QString& box, const QString& text);

// The worksheet data the form embeds under that persistent name; null when none.
NATIONFORMS_EXPORT CWSBaseData* findWorksheet(const CTaxData_Form& form, const char* name);

// A new worksheet page for id from the row of that id, built over the form's
// worksheet data with the page as parent, with title set from the row; null,
// and title unchanged, when no row has the id or no worksheet page is
// registered for it yet (WorksheetPages).
NATIONFORMS_EXPORT PpgWizardPage* openWorksheet(BaseTaxPage& page, std::initializer_list<Worksheet> rows,
                                                int id, QString& title);
}
