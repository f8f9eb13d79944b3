#include "PageLines.h"
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "FieldPrintText.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <map>

namespace {

// One row of a page's layout: its widgets from left to right.
using Row = std::vector<QWidget*>;

// A widget the page binds to a field; radio buttons also name their group.
struct Bound
{
    CField* field = nullptr;
    QButtonGroup* group = nullptr;
};

template <class Map> void addBound(const Map& map, QHash<const QWidget*, Bound>& out)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out.insert(it.key(), Bound{it.value(), nullptr});
}

QHash<const QWidget*, Bound> boundWidgets(const BaseTaxPage& page)
{
    QHash<const QWidget*, Bound> out;
    addBound(page.m_mapFloatEditToField, out);
    addBound(page.m_mapFloatShowToField, out);
    addBound(page.m_mapStringEditToField, out);
    addBound(page.m_mapStringShowToField, out);
    addBound(page.m_mapCheckBoxToField, out);
    addBound(page.m_mapComboBoxToField, out);
    addBound(page.m_mapDateEditToField, out);
    addBound(page.m_mapDateTimeEditToField, out);
    addBound(page.m_mapMultiLineEditToField, out);
    for (auto it = page.m_mapRadioGroupToField.cbegin(); it != page.m_mapRadioGroupToField.cend(); ++it)
        for (QAbstractButton* button : it.key()->buttons())
            out.insert(button, Bound{it.value(), it.key()});
    return out;
}

// ---- the rows of the page, in layout order ----

void walkWidget(QWidget* widget, std::vector<Row>& rows);
void walkLayout(QLayout* layout, std::vector<Row>& rows);

bool isContainer(QWidget* w)
{
    return w->layout() || qobject_cast<QScrollArea*>(w) || qobject_cast<QTabWidget*>(w)
        || qobject_cast<QStackedWidget*>(w);
}

bool isHorizontal(QLayout* layout)
{
    auto* box = qobject_cast<QBoxLayout*>(layout);
    return box && (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft);
}

// The plain widgets of the items (and of horizontal layouts among them) go
// into row; containers and other layouts are kept to become rows of their own.
void collectRow(const std::vector<QLayoutItem*>& items, Row& row, std::vector<QLayoutItem*>& nested)
{
    for (QLayoutItem* item : items) {
        if (!item)
            continue;
        if (QWidget* w = item->widget()) {
            if (isContainer(w))
                nested.push_back(item);
            else
                row.push_back(w);
        } else if (QLayout* inner = item->layout()) {
            if (isHorizontal(inner)) {
                std::vector<QLayoutItem*> innerItems;
                for (int i = 0; i < inner->count(); ++i)
                    innerItems.push_back(inner->itemAt(i));
                collectRow(innerItems, row, nested);
            } else {
                nested.push_back(item);
            }
        }
    }
}

void walkRow(const std::vector<QLayoutItem*>& items, std::vector<Row>& rows)
{
    Row row;
    std::vector<QLayoutItem*> nested;
    collectRow(items, row, nested);
    if (!row.empty())
        rows.push_back(row);
    for (QLayoutItem* item : nested) {
        if (item->widget())
            walkWidget(item->widget(), rows);
        else
            walkLayout(item->layout(), rows);
    }
}

void walkLayout(QLayout* layout, std::vector<Row>& rows)
{
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        std::map<int, std::map<int, QLayoutItem*>> cells;  // row -> column -> item
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            cells[row][column] = grid->itemAt(i);
        }
        for (const auto& row : cells) {
            std::vector<QLayoutItem*> items;
            for (const auto& cell : row.second)
                items.push_back(cell.second);
            walkRow(items, rows);
        }
        return;
    }
    std::vector<QLayoutItem*> items;
    for (int i = 0; i < layout->count(); ++i)
        items.push_back(layout->itemAt(i));
    if (isHorizontal(layout)) {
        walkRow(items, rows);
        return;
    }
    for (QLayoutItem* item : items)
        walkRow({item}, rows);
}

void walkWidget(QWidget* widget, std::vector<Row>& rows)
{
    // A page is never shown while it prints: only what its layout hides counts.
    if (widget->isHidden() && !widget->isWindow())
        return;
    if (auto* area = qobject_cast<QScrollArea*>(widget)) {
        if (area->widget())
            walkWidget(area->widget(), rows);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            walkWidget(tabs->widget(i), rows);
    } else if (auto* stack = qobject_cast<QStackedWidget*>(widget)) {
        for (int i = 0; i < stack->count(); ++i)
            walkWidget(stack->widget(i), rows);
    } else if (widget->layout()) {
        walkLayout(widget->layout(), rows);
    }
}

// ---- texts ----

constexpr std::size_t kNone = std::size_t(-1);

QString plain(QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return text.simplified();
}

QString buttonText(const QAbstractButton* button)
{
    return plain(button->text()).remove(QLatin1Char('&'));
}

// "10100", "10400+", "23" or "(5)": a line number or the index of a line at the margin.
QString lineNumberOf(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\(?(\\d{1,5})\\)?\\s*[+=\\-]?$"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

bool isCaption(const QString& text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// The entry's value as it shows; empty for a blank line.
QString shownValue(QWidget* w, const Bound& b, const QHash<const QWidget*, QString>& rowCaptions)
{
    if (b.group) {
        const QAbstractButton* on = b.group->checkedButton();
        if (!on)
            return QString();
        const QString text = buttonText(on);
        return text.isEmpty() ? rowCaptions.value(on) : text;
    }
    if (auto* amount = qobject_cast<DoubleLineEdit*>(w)) {
        const auto* f = static_cast<const CFloatField*>(b.field);
        if (f->value() == 0.0)
            return QString();
        QString text = amount->text().trimmed();
        if (text.isEmpty())
            text = FieldPrintText::amount(f->value(), f->GetType(), f->holdsCents(), amount->decimals());
        if (f->GetType() == FIELD_KIND_PERCENT && !text.contains(QLatin1Char('%')))
            text += QStringLiteral(" %");
        return text;
    }
    if (qobject_cast<StringLineEdit*>(w))
        return FieldPrintText::isBlankText(static_cast<const CStringField*>(b.field)->str())
            ? QString()
            : static_cast<QLineEdit*>(w)->text().trimmed();
    if (auto* check = qobject_cast<QCheckBox*>(w))
        return check->isChecked() ? QStringLiteral("Yes") : QString();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentIndex() < 0 ? QString() : combo->currentText().trimmed();
    if (auto* date = qobject_cast<StyledDateEdit*>(w))
        return date->nullableDate().isNull() ? QString() : date->text().trimmed();
    if (auto* dateTime = qobject_cast<StyledDateTimeEdit*>(w))
        return dateTime->nullableDateTime().isNull() ? QString() : dateTime->text().trimmed();
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        return text->toPlainText().trimmed();
    return FieldPrintText::of(*b.field);
}

// What a row says of the entry at index `at`: its caption and line number.
// A row may hold several entries, each after its own caption ("Total 12799
// [ ] Taxable 12800+ [ ]"): the entry's part of the row reaches back to the
// entry before it and on to the one after it.
struct RowText
{
    QString caption;
    QString number;
};

RowText rowText(const Row& row, std::size_t at, std::size_t previous, std::size_t next)
{
    RowText out;
    QStringList own, before, all;
    int numberDistance = INT_MAX;
    for (std::size_t i = 0; i < row.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(row[i]);
        if (!label || label->isHidden())
            continue;
        const QString text = plain(label->text());
        const QString number = lineNumberOf(text);
        const bool ownPart = (previous == kNone || i > previous) && (next == kNone || i < next);
        if (!number.isEmpty()) {
            // The number on the entry's left is its line number; one on its
            // right only the index of the line at the margin.
            if (!ownPart)
                continue;
            const int distance = i < at ? int(at - i) : 1000 + int(i - at);
            if (distance < numberDistance) {
                numberDistance = distance;
                out.number = number;
            }
        } else if (isCaption(text)) {
            all << text;
            if (i < at)
                before << text;
            if (i < at && ownPart)
                own << text;
        }
    }
    out.caption = (!own.isEmpty() ? own : !before.isEmpty() ? before : all).join(QLatin1Char(' '));
    return out;
}

} // namespace

namespace PageLines {

std::vector<PrintedLine> of(BaseTaxPage& page)
{
    std::vector<Row> rows;
    walkWidget(&page, rows);
    const QHash<const QWidget*, Bound> bound = boundWidgets(page);

    // Each radio button's row caption, for a choice whose buttons carry no text.
    QHash<const QWidget*, QString> rowCaptions;
    for (const Row& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            if (bound.value(row[i]).group)
                rowCaptions.insert(row[i], rowText(row, i, kNone, kNone).caption);

    std::vector<PrintedLine> lines;
    QSet<const QButtonGroup*> groupsDone;
    QString heading;  // the last row of text only: the question of the rows below it
    for (const Row& row : rows) {
        std::vector<std::size_t> entries;
        for (std::size_t i = 0; i < row.size(); ++i)
            if (bound.contains(row[i]) && row[i]->isVisibleTo(&page))
                entries.push_back(i);
        QSet<const CField*> fieldsDone;
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const std::size_t i = entries[e];
            QWidget* w = row[i];
            const Bound b = bound.value(w);
            if (fieldsDone.contains(b.field) || (b.group && groupsDone.contains(b.group)))
                continue;
            fieldsDone.insert(b.field);
            if (b.group)
                groupsDone.insert(b.group);
            PrintedLine line;
            line.value = shownValue(w, b, rowCaptions);
            if (line.value.isEmpty())
                continue;
            const RowText text = rowText(row, i, e > 0 ? entries[e - 1] : kNone,
                                         e + 1 < entries.size() ? entries[e + 1] : kNone);
            line.caption = text.caption;
            if (line.caption.isEmpty()) {
                auto* button = qobject_cast<QAbstractButton*>(w);
                line.caption = button && !b.group ? buttonText(button) : heading;
            }
            line.number = text.number;
            if (line.number.isEmpty() && b.field->lineCode() > 0)
                line.number = QString::number(b.field->lineCode());
            line.sin = FieldPrintText::holdsSin(b.field->name());
            lines.push_back(line);
        }
        if (entries.empty()) {
            const QString caption = rowText(row, row.size(), kNone, kNone).caption;
            if (!caption.isEmpty())
                heading = caption;
        }
    }
    return lines;
}

}
