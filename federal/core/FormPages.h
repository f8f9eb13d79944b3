#pragma once
#include "Nationforms.h"
#include "TaxTypes.h"
#include <QString>
#include <functional>
#include <list>

class BaseTaxPage;
class CTaxData_Form;
class PageTabs;
class QWidget;

// The pages of each form and slip type, registered by the page code so that the
// data classes do not depend on the widgets. A data class's getPageTabs asks here
// for its tabs in tab order.
class NATIONFORMS_EXPORT FormPages
{
public:
    using Factory = std::function<BaseTaxPage*(CTaxData_Form& form, QWidget* parent)>;

    // Appends one page factory for the type (pages come out in the order
    // added) with its tab's title; without one the page is built to be listed.
    static void add(ENUMTYPE_FROM kind, int type, Factory factory, const QString& title = QString());
    // Appends a tab for each page of the form's type.
    static void tabs(CTaxData_Form& form, PageTabs& tabs);
    // Forgets every factory of the type (tests and plug-in unloading).
    static void clear(ENUMTYPE_FROM kind, int type);
};
