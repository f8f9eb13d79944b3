#pragma once
#include "BasisGlobal.h"
#include <QObject>

class QLineEdit;

// What every entry of the program does with the mouse and with typed dates,
// on every page and dialog, by one filter on the application:
// - a list (combo box) or spin box takes the wheel only when it has the
//   focus; otherwise the wheel scrolls the page under it, so scrolling past
//   a list never changes it;
// - a click into a masked box past what it holds puts the cursor just after
//   what it holds (at its start when empty), and a click that gives a date
//   box the focus selects its first section, so digits typed after a click
//   fill the box instead of being lost at the end of its mask;
// - a date is taken as typed in any date box: a separator typed where the
//   box has just moved on by itself is not taken twice, and digits typed
//   over the whole box selected start the date anew at its first section.
class BASIS_EXPORT EntryEventFilter : public QObject
{
    Q_OBJECT
public:
    // Installs the one filter on the running application; later calls do nothing.
    static void install();
    // Where a click leaves the cursor of a masked box: after its last character
    // typed, 0 when it holds none; the cursor stays when already before that.
    static int typingPosition(const QLineEdit& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
