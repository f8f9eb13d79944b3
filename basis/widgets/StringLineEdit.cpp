#include "StringLineEdit.h"
#include <QApplication>
#include <QCoreApplication>
#include <QStatusTipEvent>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QAction>
#include <QKeyEvent>
#include <QPointer>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

StringLineEdit::StringLineEdit(QWidget* parent) : QLineEdit(parent) {}

namespace {

// The style reads its icon from image files: a page of many detail boxes
// reads it once.
QIcon detailsIcon()
{
    static const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    return icon;
}

} // namespace

void StringLineEdit::setLineId(int id)
{
    m_lineId = id;
    if (id != 0 && !m_openAction) {
        m_openAction = addAction(detailsIcon(), QLineEdit::TrailingPosition);
        m_openAction->setObjectName(QStringLiteral("openWorksheet"));
        m_openAction->setToolTip(tr("Open the details of this line"));
        connect(m_openAction, &QAction::triggered, this, &StringLineEdit::request);
    }
    if (m_openAction)
        m_openAction->setVisible(id != 0);
}

void StringLineEdit::request()
{
    if (m_lineId != 0)
        emit worksheetRequested(m_lineId);
}

void StringLineEdit::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (m_lineId != 0) {
        request();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(e);
}

void StringLineEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F2 && m_lineId != 0) {
        request();
        return;
    }
    const bool typing = !e->text().trimmed().isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // A box the program fills from its worksheet: Enter or typing opens the
    // worksheet, where the amount is typed.
    if (isReadOnly() && m_lineId != 0
        && (typing || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        // The digit that opens the worksheet is the first of its amount.
        const QPointer<StringLineEdit> alive(this);
        m_openingKey = typing ? e : nullptr;
        request();
        if (alive)
            m_openingKey = nullptr;
        return;
    }
    // Typing into a box the program fills: the status line says where its
    // amount comes from (the box's tooltip), since the typing goes nowhere.
    if (isReadOnly() && typing && !toolTip().isEmpty()) {
        QString source = toolTip();
        if (Qt::mightBeRichText(source))
            source = QTextDocumentFragment::fromHtml(source).toPlainText();
        QStatusTipEvent tip(source.simplified());
        QCoreApplication::sendEvent(this, &tip);
    }
    QLineEdit::keyPressEvent(e);
}

void StringLineEdit::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ReadOnlyChange) {
        setFocusPolicy(isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
        // A line the program fills must not look like a box to type into: it
        // takes the tint of the window behind it, as the style shows read-only text.
        QPalette tint;
        if (isReadOnly())
            tint.setColor(QPalette::Base, readOnlyTint());
        setPalette(tint);
    }
    QLineEdit::changeEvent(e);
}

QColor StringLineEdit::readOnlyTint()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Window);
}

QString StringLineEdit::shownToolTip() const
{
    const QString said = toolTip();
    if (!isReadOnly() || m_lineId == 0)
        return said;
    const QString how = tr("Press Enter or type to open where this amount is entered.");
    return said.isEmpty() ? how : said + QLatin1Char(' ') + how;
}

bool StringLineEdit::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        const QString tip = shownToolTip();
        if (!tip.isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), tip, this);
            return true;
        }
    }
    return QLineEdit::event(e);
}
