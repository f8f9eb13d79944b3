#pragma once
#include "Nationforms.h"
#include "TaxTypes.h"
#include <functional>

class CTaxData_Form;
class CWSBaseData;
class PpgWizardPage;
class QWidget;

// The worksheet pages of form lines, registered by the worksheet page code so
// that a form page can open a line's worksheet without knowing its class. A
// form page asks for the page of (form kind and type, worksheet id); while no worksheet
// page is registered for it, the line opens nothing.
class NATIONFORMS_EXPORT WorksheetPages
{
public:
    // data: the form's embedded worksheet data of the line (null for a page
    // that only shows text); form: the form that embeds it; parent: the asking page.
    using Factory = std::function<PpgWizardPage*(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)>;

    // Registers (or replaces) the page of a worksheet id of a form type.
    static void add(ENUMTYPE_FROM kind, int type, int worksheetId, Factory factory);
    static bool has(ENUMTYPE_FROM kind, int type, int worksheetId);
    // A new page over data (the caller owns it), or null when none is registered
    // for the form's kind and type.
    static PpgWizardPage* create(int worksheetId, CWSBaseData* data, CTaxData_Form& form,
                                 QWidget* parent);
    // Forgets the page of a worksheet id (tests).
    static void remove(ENUMTYPE_FROM kind, int type, int worksheetId);

    // Registers Page, constructed from (data, form, parent), for a worksheet id
    // of a form (or, with kind, of an interview).
    template <class Page> static void offer(int formType, int worksheetId, ENUMTYPE_FROM kind = FROM_FORM)
    {
        add(kind, formType, worksheetId, [](CWSBaseData* data, CTaxData_Form* form, QWidget* parent) {
            return static_cast<PpgWizardPage*>(new Page(data, form, parent));
        });
    }
};
