#include "EntryEventFilter.h"
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <QWheelEvent>

namespace {

// Set on a date box that a click is giving the focus, until that click ends.
const char* const kClickFocus = "entryClickFocus";

// The list or spin box a wheel over this widget would turn, if any.
QWidget* wheelTaker(QWidget* w)
{
    for (int up = 0; w && up < 2; ++up, w = w->parentWidget())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            return w;
    return nullptr;
}

// Hands the wheel to the widgets under the entry, nearest first, as Qt does
// with a wheel no widget takes, until one scrolls.
void passWheelOn(QWidget* entry, const QWheelEvent& wheel)
{
    const QPointF global = wheel.globalPosition();
    for (QWidget* w = entry->parentWidget(); w; w = w->parentWidget()) {
        QWheelEvent copy(w->mapFromGlobal(global.toPoint()), global, wheel.pixelDelta(), wheel.angleDelta(),
                         wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted(), wheel.source());
        copy.ignore();
        QCoreApplication::sendEvent(w, &copy);
        if (copy.isAccepted() || w->isWindow())
            return;
    }
}

QDateTimeEdit* dateBoxOf(QObject* o)
{
    if (auto* box = qobject_cast<QDateTimeEdit*>(o))
        return box;
    auto* edit = qobject_cast<QLineEdit*>(o);
    return edit ? qobject_cast<QDateTimeEdit*>(edit->parentWidget()) : nullptr;
}

// The box's own text box, where its sections are typed.
QLineEdit* textOf(QDateTimeEdit& box)
{
    return box.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

// Whether the date box holds a date (not the blank it may show instead).
bool showsDate(const QDateTimeEdit& box)
{
    return box.specialValueText().isEmpty() || box.dateTime() != box.minimumDateTime();
}

// A key typed into a date box, as the user means it:
// - a separator typed just after a section filled up and moved on by itself
//   is already there: "1956/03/15" reads as 19560315 does;
// - a digit typed over a selection wider than one section (select-all)
//   starts the date anew from its first section.
// True when the key is used up here.
bool typeIntoDate(QDateTimeEdit& box, const QKeyEvent& key)
{
    const QString text = key.text();
    if (text.size() != 1 || box.isReadOnly() || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    QLineEdit* edit = textOf(box);
    if (!edit || box.currentSectionIndex() < 0)
        return false;
    const QChar c = text.at(0);
    const QString selected = edit->selectedText();
    if (c.isDigit()) {
        if (showsDate(box) && selected.size() > box.sectionText(box.currentSection()).size()) {
            box.setCurrentSectionIndex(0);
            box.setSelectedSection(box.sectionAt(0));
        }
        return false;
    }
    if (!c.isPrint() || c.isLetterOrNumber())
        return false;
    // The section the cursor moved into is whole and selected, with the
    // separator just typed standing before it.
    const int start = edit->selectionStart();
    const bool sectionSelected =
        !selected.isEmpty() && selected == box.sectionText(box.currentSection()) && box.currentSectionIndex() > 0;
    const QString shown = edit->displayText();
    return sectionSelected && start > 0 && start <= shown.size() && shown.at(start - 1) == c;
}

} // namespace

void EntryEventFilter::install()
{
    static QPointer<EntryEventFilter> installed;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || installed)
        return;
    installed = new EntryEventFilter(app);
    app->installEventFilter(installed);
}

int EntryEventFilter::typingPosition(const QLineEdit& box)
{
    QLineEdit empty;
    empty.setInputMask(box.inputMask());
    const QString blank = empty.displayText();
    const QString shown = box.displayText();
    int after = 0;
    for (int i = 0; i < shown.size() && i < blank.size(); ++i)
        if (shown.at(i) != blank.at(i))
            after = i + 1;
    return std::min(after, box.cursorPosition());
}

bool EntryEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
        // A list must not take the focus from a wheel passing over it either.
        if (qobject_cast<QComboBox*>(watched) || qobject_cast<QAbstractSpinBox*>(watched)) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->focusPolicy() == Qt::WheelFocus)
                w->setFocusPolicy(Qt::StrongFocus);
        }
        break;
    case QEvent::Wheel:
        if (watched->isWidgetType()) {
            QWidget* taker = wheelTaker(static_cast<QWidget*>(watched));
            if (taker && !taker->hasFocus()) {
                passWheelOn(taker, *static_cast<QWheelEvent*>(event));
                event->accept();
                return true;
            }
        }
        break;
    case QEvent::KeyPress:
        if (auto* box = qobject_cast<QDateTimeEdit*>(watched))
            if (typeIntoDate(*box, *static_cast<QKeyEvent*>(event)))
                return true;
        break;
    case QEvent::FocusIn:
        if (auto* box = qobject_cast<QDateTimeEdit*>(watched))
            box->setProperty(kClickFocus, static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason);
        break;
    case QEvent::FocusOut:
        if (auto* box = qobject_cast<QDateTimeEdit*>(watched))
            box->setProperty(kClickFocus, false);
        break;
    case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        // The release comes before the box's own handling, which leaves the cursor as the press put it.
        if (QDateTimeEdit* date = dateBoxOf(watched)) {
            if (date->property(kClickFocus).toBool() && watched != date && date->currentSectionIndex() >= 0) {
                date->setCurrentSectionIndex(0);
                date->setSelectedSection(date->sectionAt(0));
            }
            date->setProperty(kClickFocus, false);
            break;
        }
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && !edit->inputMask().isEmpty() && !edit->hasSelectedText())
            edit->setCursorPosition(typingPosition(*edit));
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
