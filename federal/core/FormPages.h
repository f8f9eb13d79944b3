#pragma once
#include "Nationforms.h"
#include "TaxTypes.h"
#include <functional>
#include <list>

class BaseTaxPage;
class CTaxData_Form;
class QWidget;

// The pages of each form and slip type, registered by the page code so that the
// data classes do not depend on the widgets. A data class's getUIPages asks here
// for its pages in tab order.
class NATIONFORMS_EXPORT FormPages
{
public:
    using Factory = std::function<BaseTaxPage*(CTaxData_Form& form, QWidget* parent)>;

    // Appends one page factory for the type (pages come out in the order added).
    static void add(ENUMTYPE_FROM kind, int type, Factory factory);
    // Appends new pages of the form's type to the list (the caller owns them);
    // 1 when it appended any.
    static int append(CTaxData_Form& form, std::list<BaseTaxPage*>& pages, QWidget* parent);
    // Forgets every factory of the type (tests and plug-in unloading).
    static void clear(ENUMTYPE_FROM kind, int type);
};
