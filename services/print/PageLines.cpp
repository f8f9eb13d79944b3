#include "PageLines.h"
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "FieldPrintText.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"
#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <algorithm>
#include <functional>
#include <map>

namespace PageLines {

bool isRemark(const QString& text)
{
    if (!text.startsWith(QLatin1Char('(')) || !text.endsWith(QLatin1Char(')')))
        return false;
    // One or more remarks side by side: "(use Worksheet NS428)(max. $11,481)".
    int depth = 0;
    for (int i = 0; i < text.size(); ++i) {
        depth += text[i] == QLatin1Char('(') ? 1 : text[i] == QLatin1Char(')') ? -1 : 0;
        if (depth < 0 || (depth == 0 && text[i] != QLatin1Char(')') && !text[i].isSpace()))
            return false;
    }
    return depth == 0;
}

bool isEnumerated(const QString& text)
{
    static const QRegularExpression item(QStringLiteral("^\\(?[a-z]{1,3}\\)\\s"));
    return item.match(text).hasMatch();
}

} // namespace PageLines

namespace {

using PageLines::isEnumerated;
using PageLines::isRemark;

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

// Where a widget sits in a grid: a caption row above a row of entries (as on
// a slip) gives each entry the caption of its own column.
struct Cell
{
    const QGridLayout* grid = nullptr;
    int row = -1;
    int column = -1;
};
using Cells = QHash<const QWidget*, Cell>;
// Items of one row with the cell they take in a grid (none outside a grid).
using RowItems = std::vector<std::pair<QLayoutItem*, Cell>>;

void walkWidget(QWidget* widget, std::vector<Row>& rows, Cells& cells);
void walkLayout(QLayout* layout, std::vector<Row>& rows, Cells& cells);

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
void collectRow(const RowItems& items, Row& row, std::vector<QLayoutItem*>& nested, Cells& cells)
{
    for (const auto& entry : items) {
        QLayoutItem* item = entry.first;
        if (!item)
            continue;
        if (QWidget* w = item->widget()) {
            if (isContainer(w)) {
                nested.push_back(item);
            } else {
                row.push_back(w);
                if (entry.second.grid)
                    cells.insert(w, entry.second);
            }
        } else if (QLayout* inner = item->layout()) {
            if (isHorizontal(inner)) {
                RowItems innerItems;
                for (int i = 0; i < inner->count(); ++i)
                    innerItems.emplace_back(inner->itemAt(i), entry.second);
                collectRow(innerItems, row, nested, cells);
            } else {
                nested.push_back(item);
            }
        }
    }
}

void walkRow(const RowItems& items, std::vector<Row>& rows, Cells& cells)
{
    Row row;
    std::vector<QLayoutItem*> nested;
    collectRow(items, row, nested, cells);
    if (!row.empty())
        rows.push_back(row);
    for (QLayoutItem* item : nested) {
        if (item->widget())
            walkWidget(item->widget(), rows, cells);
        else
            walkLayout(item->layout(), rows, cells);
    }
}

void walkLayout(QLayout* layout, std::vector<Row>& rows, Cells& cells)
{
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        std::map<int, std::map<int, QLayoutItem*>> byRow;  // row -> column -> item
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            byRow[row][column] = grid->itemAt(i);
        }
        for (const auto& row : byRow) {
            RowItems items;
            for (const auto& cell : row.second)
                items.emplace_back(cell.second, Cell{grid, row.first, cell.first});
            walkRow(items, rows, cells);
        }
        return;
    }
    RowItems items;
    for (int i = 0; i < layout->count(); ++i)
        items.emplace_back(layout->itemAt(i), Cell{});
    if (isHorizontal(layout)) {
        walkRow(items, rows, cells);
        return;
    }
    for (const auto& item : items)
        walkRow({item}, rows, cells);
}

void walkWidget(QWidget* widget, std::vector<Row>& rows, Cells& cells)
{
    // A page is never shown while it prints: only what its layout hides counts.
    if (widget->isHidden() && !widget->isWindow())
        return;
    if (auto* area = qobject_cast<QScrollArea*>(widget)) {
        if (area->widget())
            walkWidget(area->widget(), rows, cells);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            walkWidget(tabs->widget(i), rows, cells);
    } else if (auto* stack = qobject_cast<QStackedWidget*>(widget)) {
        for (int i = 0; i < stack->count(); ++i)
            walkWidget(stack->widget(i), rows, cells);
    } else if (widget->layout()) {
        walkLayout(widget->layout(), rows, cells);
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

// A caption has words: a lone letter ("A") only marks a line at the margin.
bool isCaption(const QString& text)
{
    int letters = 0;
    for (const QChar c : text)
        letters += c.isLetter() ? 1 : 0;
    return letters >= 2;
}

// "X 3% =", "x 15% =", "X 2", "/ 15% =": a rate or factor the amount before
// it in the row is multiplied or divided by.
bool isRateOfPrevious(const QString& text)
{
    static const QRegularExpression rate(
        QStringLiteral("^[xX\\x{00D7}/\\x{00F7}]\\s*\\d+(\\.\\d+)?\\s*%?\\s*=?$"));
    return rate.match(text).hasMatch();
}

// How many more "(" than ")" the text opens: a caption that a line's entry
// cuts in two ("(Line 65 [amount] - $5,554) X 20%") is unbalanced.
int openParentheses(const QString& text)
{
    return text.count(QLatin1Char('(')) - text.count(QLatin1Char(')'));
}


// A caption that goes on from the line above it ("dependent children under
// 18 years of age.", "(amounts from line 12200 ...)").
bool continuesAbove(const QString& caption)
{
    return !caption.isEmpty() && (caption.front().isLower() || isRemark(caption));
}

// A check box's text that goes on from the line's caption ("overwrite",
// "apply ownership percentage") rather than asking a question of its own.
bool isModifier(const QString& text)
{
    return !isCaption(text) || continuesAbove(text);
}

// "Basic personal amount:": the subject of the text rows under it and of the line that ends them.
bool isSubject(const QString& text)
{
    return text.endsWith(QLatin1Char(':'));
}

// A rate or per cent in a box of four decimals prints with the decimals it
// has, as the paper form states it: 0.1450 as 0.145, 5.0000 % as 5 %. Money
// keeps its cents.
QString withItsDecimals(QString text, const CFloatField& f, int decimals)
{
    // A box with other decimals shows the precision its form asks for ("include 5 decimals").
    if (decimals != DoubleLineEdit::kPercentDecimals || (f.holdsCents() && f.GetType() != FIELD_KIND_PERCENT)
        || !text.contains(QLatin1Char('.')))
        return text;
    return DoubleLineEdit::withoutTrailingZeros(text);
}

// An amount box's printed text from the text it shows: a percentage with its
// sign, a rate held as a fraction as the per cent the paper form states
// (0.0915 as 9.15 %, to the box's precision: two decimals fewer).
QString printedAmount(QString shown, const CFloatField& f, int decimals, bool fractionRate)
{
    if (fractionRate)
        return DoubleLineEdit::shownText(f.value() * 100.0, std::max(0, decimals - 2), true) + QStringLiteral(" %");
    if (f.GetType() == FIELD_KIND_PERCENT)
        shown = shown.remove(QLatin1Char('%')).trimmed();
    shown = withItsDecimals(shown, f, decimals);
    if (f.GetType() == FIELD_KIND_PERCENT && !shown.contains(QLatin1Char('%')))
        shown += QStringLiteral(" %");
    return shown;
}

// A box that only shows a value the program sets (a copy of a line).
bool isShownOnly(const QWidget* w)
{
    auto* box = qobject_cast<const QLineEdit*>(w);
    return box && (box->isReadOnly() || !box->isEnabled());
}

// The entry's value as it shows; empty for a blank line.
// A choice's buttons without text take their caption from the page.
using ButtonCaption = std::function<QString(const QAbstractButton*)>;

QString shownValue(QWidget* w, const Bound& b, const ButtonCaption& captionOf)
{
    if (b.group) {
        const QAbstractButton* on = b.group->checkedButton();
        if (!on)
            return QString();
        const QString text = buttonText(on);
        return text.isEmpty() ? captionOf(on) : text;
    }
    if (auto* amount = qobject_cast<DoubleLineEdit*>(w)) {
        const auto* f = static_cast<const CFloatField*>(b.field);
        if (f->value() == 0.0)
            return QString();
        QString text = amount->text().trimmed();
        if (text.isEmpty())
            text = FieldPrintText::amount(f->value(), f->GetType(), f->holdsCents(), amount->decimals());
        return printedAmount(text, *f, amount->decimals(), amount->isFractionRate());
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

// Reads the captions and line numbers of a page's rows. An entry's part of
// its row reaches back to the entry before it (check boxes in between only
// qualify its line) and on to the one after it (a row may hold several
// entries, each after its own caption). Its caption is the nearest text on
// its left in that part, with the rest of the text it cuts in two ("(Line 65
// [entry] - $5,554) X 20%"); else a check box on its left that asks a
// question of its own; else, in a grid, the text above it in the row before
// (captions over the boxes, as on a slip); else the text on its right in its
// part; else, in a column of entries (a table), the text over the column;
// else the last row of text only (the question of the rows below it).
// Entries with nothing between them but operators are the columns of one
// line (a chart of brackets): each takes the line's caption and number.
// A check box prints as its question, or, when it only qualifies its line
// ("overwrite"), as that line's caption and its text.
// A text with an entry below it is that entry's caption, no one else's,
// unless an entry of its own row follows it with no other caption between.
// A caption starting in lower case goes on from the row of text just above
// (and the lines after it that start in lower case too); the first line
// after rows of text that open with a subject ("Basic personal amount:")
// takes the subject before its caption. An amount worked from the one before
// it in the row ("X 3% =") reads as the row's caption and the rate.
class RowReader
{
public:
    RowReader(const Cells& cells, const QHash<const QWidget*, Bound>& bound) : m_cells(cells)
    {
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
            auto* check = qobject_cast<const QCheckBox*>(it.key());
            if (check && bound.contains(check) && !isModifier(buttonText(check))) {
                // A check box asking its own question needs no caption over it.
                m_entryRows.insert(key(it.value().grid, it.value().row, -1));
            } else if (bound.contains(it.key())) {
                m_entryCells.insert(key(it.value().grid, it.value().row, it.value().column));
                m_entryRows.insert(key(it.value().grid, it.value().row, -1));
            }
            else if (auto* label = qobject_cast<const QLabel*>(it.key()))
                m_gridRowLabels[key(it.value().grid, it.value().row, -1)].push_back(label);
        }
    }

    void passRow(const Row& row, bool hasEntries, bool continued)
    {
        const QStringList text = texts(row, 0, row.size(), nullptr);
        // A row of a lone check box asking its own question: the claim of the line below.
        m_claimAbove.clear();
        if (row.size() == 1)
            if (auto* claim = qobject_cast<QCheckBox*>(row.front()); claim && !isModifier(buttonText(claim)))
                m_claimAbove = buttonText(claim);
        if (!hasEntries && !text.isEmpty()) {
            // A sentence ending in ":" is the subject of the items in lower case under it.
            const QString joined = text.join(QLatin1Char(' '));
            if (!joined.front().isLower())
                m_listSubject = isSubject(joined) ? joined : QString();
            m_heading = row;
            if (!m_textJustAbove)
                m_textRows.clear();
            m_textRows << text.join(QLatin1Char(' '));
            m_textJustAbove = true;
        } else if (hasEntries) {
            m_textJustAbove = false;
            if (!continued)
                m_textRows.clear();
        }
    }

    // The caption of a printed line: the caption of its entry, with the text
    // above that it goes on from. continued tells whether it did.
    QString lineCaption(const Row& row, std::size_t at, std::size_t previous, std::size_t next, bool* continued) const
    {
        *continued = false;
        const QStringList left = texts(row, begin(previous), at, this);
        QString own;
        if (left.isEmpty()) {
            const QStringList rate = rateTexts(row, begin(previous), at);
            if (rate.isEmpty()) {
                // "... in the tax year to" over "stop or revoke ..." over the
                // choices: the row of text above goes on from the rows above
                // it (a row of column headings does not).
                const QString above = caption(row, at, previous, next);
                if ((continuesAbove(above) || above.startsWith(QLatin1Char('('))) && !isEnumerated(above)
                    && !m_textRows.isEmpty() && m_textRows.last() == above
                    && texts(m_heading, 0, m_heading.size(), nullptr).size() == 1) {
                    const QString sentence = sentenceEndingAt(m_textRows.size() - 1);
                    // "... the transportation of:" over "goods", its line, then "passengers".
                    if (sentence.front().isLower() && !m_listSubject.isEmpty())
                        return m_listSubject + QLatin1Char(' ') + sentence;
                    return sentence;
                }
                return above;
            }
            own = (texts(row, 0, at, this) + rate).join(QLatin1Char(' '));
        } else {
            own = balanced(row, at, left.last());
            // "Monthly lease limit [amount] plus tax, x amount 22 / 30 [amount]":
            // the text goes on from the row's text before it.
            const QStringList before = texts(row, 0, at, this);
            if (continuesAbove(own) && !isEnumerated(own) && before.size() > 1) {
                const QString& start = before.at(before.size() - 2);
                if (!isSubject(start))
                    own = start + QLatin1Char(' ') + own;
            }
        }
        if (continuesAbove(own) && !isEnumerated(own) && !m_textRows.isEmpty()) {
            *continued = true;
            return sentenceEndingAt(m_textRows.size() - 1) + QLatin1Char(' ') + own;
        }
        // "[x] Disability amount (for self)" over "(Claim $... or, if you were under 18 ...) [amount]":
        // the claim ticked above names the amount its remark goes with.
        if (isRemark(own) && m_textRows.isEmpty() && !m_claimAbove.isEmpty())
            return m_claimAbove + QLatin1Char(' ') + own;
        // A row ending in ":" that goes on from the row above it ("than
        // $40,000, enter the result of the following calculation:") is no subject.
        if (m_textJustAbove) {
            for (auto it = m_textRows.crbegin(); it != m_textRows.crend(); ++it)
                if (isSubject(*it) && !it->front().isLower()) {
                    // "... the transportation of:" goes on with "goods", then "passengers".
                    *continued = own.front().isLower();
                    return own.startsWith(*it) ? own : *it + QLatin1Char(' ') + own;
                }
        }
        return own;
    }

    QString number(const Row& row, std::size_t at, std::size_t previous, std::size_t next) const
    {
        QString out;
        int best = INT_MAX;
        // The numbers right of an entry that another follows are that one's:
        // its line code before it, or the row's index at the margin.
        const bool lineFollows = next != kNone && !qobject_cast<QCheckBox*>(row[next]);
        const std::size_t last = lineFollows ? at + 1 : end(next, row);
        for (std::size_t i = begin(previous); i < last; ++i) {
            auto* label = qobject_cast<QLabel*>(row[i]);
            const QString number = label && !label->isHidden() ? lineNumberOf(plain(label->text())) : QString();
            // The number on the entry's left is its line number; one on its
            // right only the index of the line at the margin.
            const int distance = i < at ? int(at - i) : 1000 + int(i - at);
            if (!number.isEmpty() && distance < best) {
                best = distance;
                out = number;
            }
        }
        return out;
    }

    QString caption(const Row& row, std::size_t at, std::size_t previous, std::size_t next) const
    {
        const QStringList left = texts(row, begin(previous), at, this);
        if (!left.isEmpty())
            return left.last();
        auto* button = qobject_cast<QAbstractButton*>(row[at]);
        if (button && !qobject_cast<QRadioButton*>(button) && !buttonText(button).isEmpty())
            return buttonText(button);
        // "[x] Volunteer firefighters' amount  31220+  [amount]": the ticked claim names the amount.
        for (std::size_t i = at; i > begin(previous); --i) {
            auto* claim = qobject_cast<QCheckBox*>(row[i - 1]);
            if (claim && !isModifier(buttonText(claim)))
                return buttonText(claim);
        }
        const QString above = captionAbove(row[at], previous == kNone ? -1 : m_cells.value(row[previous]).column);
        if (!above.isEmpty())
            return above;
        const QStringList right = texts(row, at + 1, end(next, row), this);
        if (!right.isEmpty())
            return right.first();
        const QString overColumn = captionOverColumn(row[at], previous == kNone ? -1 : m_cells.value(row[previous]).column);
        if (!overColumn.isEmpty())
            return overColumn;
        return texts(m_heading, 0, m_heading.size(), nullptr).join(QLatin1Char(' '));
    }

    // The text of a choice's button that has none: the label right of it
    // ("[o] I am pensioner ..."), not the heading of its step above, unless a
    // label on its left names it.
    QString buttonCaption(const Row& row, std::size_t at) const
    {
        // The label beside the button is its own even when it also sits over
        // another row's entry.
        const QStringList right = texts(row, at + 1, row.size(), nullptr);
        if (texts(row, 0, at, this).isEmpty() && !right.isEmpty())
            return right.first();
        return caption(row, at, kNone, kNone);
    }

    // A check box prints as its question; one that only qualifies its line
    // ("overwrite") as the line's caption and its own text.
    // A check box after the caption of its line, or after the line's entry
    // (lineBefore is that entry's caption), qualifies that line.
    QString checkCaption(const Row& row, std::size_t at, std::size_t previous, std::size_t next,
                         const QString& lineBefore) const
    {
        QString own = buttonText(static_cast<const QAbstractButton*>(row[at]));
        bool continued = false;
        const bool textOnLeft = !texts(row, begin(previous), at, this).isEmpty();
        // "[x] a) a member of the clergy? ...", "[x] engaged exclusively ...": a
        // box with no words of its own reads as the text beside it.
        const QStringList right = texts(row, at + 1, end(next, row), nullptr);
        if (!textOnLeft && !isCaption(own) && !right.isEmpty())
            own = own.isEmpty() ? right.first() : own + QLatin1Char(' ') + right.first();
        // A box alone in its row whose words are more than a modifier's
        // ("overwrite"): "... UNLESS you were married" over "[x] or common-law,
        // and ..." goes on with the sentence above; "... (tick whichever of the
        // following applies):" over "[x] in charge of ..." is an item of its list.
        const bool alone = previous == kNone && next == kNone && own.contains(QLatin1Char(' '));
        if (alone && !textOnLeft && isRemark(own) && m_textJustAbove && !m_textRows.isEmpty())
            return sentenceEndingAt(m_textRows.size() - 1) + QStringLiteral(" - ") + own;
        if (alone && !textOnLeft && own.front().isLower() && !isEnumerated(own)) {
            if (m_textJustAbove && !m_textRows.isEmpty())
                return sentenceEndingAt(m_textRows.size() - 1) + QLatin1Char(' ') + own;
            if (!m_listSubject.isEmpty())
                return m_listSubject + QLatin1Char(' ') + own;
        }
        QString line = textOnLeft ? lineCaption(row, at, previous, next, &continued) : QString();
        if (line.isEmpty() && isModifier(own))
            line = lineBefore;
        // "[x] overwrite  [amount] 15": a modifier before its line's entry qualifies that line.
        if (line.isEmpty() && isModifier(own) && next != kNone && !qobject_cast<QCheckBox*>(row[next]))
            line = lineCaption(row, next, previous, kNone, &continued);
        if (line.isEmpty())
            return own;
        return isCaption(own) ? line + QStringLiteral(" - ") + own : line;
    }

    // An entry that cuts the caption of the row's next entry in two ("(Line 65
    // [copy] - $5,554) X 20% ... [amount] 66"): the amount that line works
    // from, standing inside its caption.
    bool isInlineOperand(const Row& row, std::size_t at, std::size_t previous, std::size_t next) const
    {
        if (next == kNone)
            return false;
        const QStringList left = texts(row, begin(previous), at, this);
        const QStringList right = texts(row, at + 1, next, this);
        return !left.isEmpty() && !right.isEmpty() && openParentheses(left.last()) > 0
            && openParentheses(right.front()) < 0;
    }

    // Whether the row holds a caption of its own left of the entry (not one
    // over its box, as on a slip).
    bool hasOwnCaption(const Row& row, std::size_t at) const { return !texts(row, 0, at, this).isEmpty(); }

    // The heading of a chart's column ("You", "Spouse"): the nearest caption
    // over the entry, right of the entry before it (of the line's caption for
    // the first column), through the rows of the chart's lines and texts.
    QString columnHeading(const Row& row, std::size_t at, std::size_t previous) const
    {
        const Cell cell = m_cells.value(row[at]);
        if (!cell.grid)
            return QString();
        int leftColumn = previous == kNone ? -1 : m_cells.value(row[previous]).column;
        if (previous == kNone)
            for (std::size_t i = 0; i < at; ++i)
                if (auto* label = qobject_cast<QLabel*>(row[i]); label && isCaption(plain(label->text())))
                    leftColumn = std::max(leftColumn, m_cells.value(label).column);
        for (int r = cell.row - 1; r >= 0; --r) {
            const QString heading = captionInRow(Cell{cell.grid, r, cell.column}, r, leftColumn);
            if (!heading.isEmpty())
                return heading;
            // A row of entries none of which is in this column is no line of the chart.
            if (m_entryRows.contains(key(cell.grid, r, -1)) && !m_entryCells.contains(key(cell.grid, r, cell.column)))
                return QString();
        }
        return QString();
    }

    // Whether row[from, to) holds a caption or a rate: then the entries on
    // either side are lines of their own, not columns of one line.
    static bool separatesLines(const Row& row, std::size_t from, std::size_t to)
    {
        return !texts(row, from, to, nullptr).isEmpty() || !rateTexts(row, from, to).isEmpty();
    }

    // A column's own caption in a grid: over the entry, or over its column of entries.
    QString columnCaption(const Row& row, std::size_t at, std::size_t previous) const
    {
        const int column = previous == kNone ? -1 : m_cells.value(row[previous]).column;
        const QString above = captionAbove(row[at], column);
        return above.isEmpty() ? captionOverColumn(row[at], column) : above;
    }

private:
    // The row of text at index with the rows above it that it goes on from
    // ("than $40,000, enter ..." goes on from "... If it is more").
    QString sentenceEndingAt(int index) const
    {
        QString out = m_textRows.at(index);
        while (index > 0 && !out.isEmpty() && (out.front().isLower() || out.front() == QLatin1Char('(')))
            out = m_textRows.at(--index) + QLatin1Char(' ') + out;
        return out;
    }

    // The caption with the rest of the text an entry cuts it at: "(Line 65"
    // goes on with "- $5,554) X 20% ..." on its right, and that text takes
    // the part on its left.
    static QString balanced(const Row& row, std::size_t at, const QString& caption)
    {
        QString out = caption;
        int open = openParentheses(out);
        if (open > 0) {
            for (const QString& more : texts(row, at + 1, row.size(), nullptr)) {
                out += QLatin1Char(' ') + more;
                if ((open = openParentheses(out)) <= 0)
                    break;
            }
        } else if (open < 0) {
            QStringList before = texts(row, 0, at, nullptr);
            before.removeLast();  // the caption itself
            while (open < 0 && !before.isEmpty()) {
                out = before.takeLast() + QLatin1Char(' ') + out;
                open = openParentheses(out);
            }
        }
        return out;
    }

    static QString key(const QGridLayout* grid, int row, int column)
    {
        return QStringLiteral("%1:%2:%3").arg(quintptr(grid)).arg(row).arg(column);
    }
    static std::size_t begin(std::size_t previous) { return previous == kNone ? 0 : previous + 1; }
    static std::size_t end(std::size_t next, const Row& row) { return next == kNone ? row.size() : next; }

    bool isCaptionAbove(const QWidget* label) const
    {
        const Cell cell = m_cells.value(label);
        return cell.grid && m_entryCells.contains(key(cell.grid, cell.row + 1, cell.column))
            && !captionsItsOwnRow(cell);
    }

    // "Add lines 90, 102, and 103.  =  [amount]": the entry that follows the
    // text in its row, with no other caption between, is the one it captions.
    bool captionsItsOwnRow(const Cell& cell) const
    {
        std::map<int, const QWidget*> rowCells;  // column -> widget, right of the text
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
            if (it.value().grid == cell.grid && it.value().row == cell.row && it.value().column > cell.column)
                rowCells.emplace(it.value().column, it.key());
        for (const auto& c : rowCells) {
            // An entry under a caption of its own ("Marital status" over its
            // choices) is not the one this text captions.
            if (m_entryCells.contains(key(cell.grid, cell.row, c.first)))
                return !hasCaptionOver(cell.grid, cell.row, c.first);
            auto* label = qobject_cast<const QLabel*>(c.second);
            const QString text = label && !label->isHidden() ? plain(label->text()) : QString();
            if (isCaption(text) && lineNumberOf(text).isEmpty())
                return false;
        }
        return false;
    }

    // Whether the grid row above holds a caption in the column.
    bool hasCaptionOver(const QGridLayout* grid, int row, int column) const
    {
        for (const QLabel* label : m_gridRowLabels.value(key(grid, row - 1, -1)))
            if (m_cells.value(label).column == column && !label->isHidden() && isCaption(plain(label->text())))
                return true;
        return false;
    }

    // The rates among row[from, to) that work an amount from the one before it.
    static QStringList rateTexts(const Row& row, std::size_t from, std::size_t to)
    {
        QStringList out;
        for (std::size_t i = from; i < to && i < row.size(); ++i) {
            auto* label = qobject_cast<QLabel*>(row[i]);
            const QString text = label && !label->isHidden() ? plain(label->text()) : QString();
            if (isRateOfPrevious(text))
                out << text;
        }
        return out;
    }

    // The caption texts among row[from, to); with a reader, those that caption an entry below left out.
    static QStringList texts(const Row& row, std::size_t from, std::size_t to, const RowReader* reader)
    {
        QStringList out;
        for (std::size_t i = from; i < to && i < row.size(); ++i) {
            auto* label = qobject_cast<QLabel*>(row[i]);
            if (!label || label->isHidden() || (reader && reader->isCaptionAbove(label)))
                continue;
            const QString text = plain(label->text());
            if (isCaption(text) && lineNumberOf(text).isEmpty())
                out << text;
        }
        return out;
    }

    // In the grid row above the entry: the text of the entry's column or the
    // nearest one to its left, right of the entry before it.
    QString captionAbove(const QWidget* entry, int previousColumn) const
    {
        const Cell at = m_cells.value(entry);
        return at.grid ? headingOver(at, at.row - 1, previousColumn) : QString();
    }

    // An entry in a column of entries, as in a table: the caption over the
    // column, in the nearest grid row above that holds no entry there.
    QString captionOverColumn(const QWidget* entry, int previousColumn) const
    {
        const Cell at = m_cells.value(entry);
        if (!at.grid)
            return QString();
        int row = at.row - 1;
        while (row >= 0 && m_entryCells.contains(key(at.grid, row, at.column)))
            --row;
        return row < at.row - 1 ? headingOver(at, row, previousColumn) : QString();
    }

    // The heading in the grid row that stretches over the entry's column
    // ("Expenses qualifying for ITC" over "(METC)" and "(CMETC)"); a row of
    // one text is a title, no heading.
    QString textCovering(const Cell& at, int row) const
    {
        const std::vector<const QLabel*> labels = m_gridRowLabels.value(key(at.grid, row, -1));
        if (labels.size() < 2)
            return QString();
        for (const QLabel* label : labels) {
            const QString text = plain(label->text());
            if (spansColumnOf(at, label) && isCaption(text) && lineNumberOf(text).isEmpty())
                return text;
        }
        return QString();
    }

    // Whether the label's cell, with its span, takes in the entry's column.
    static bool spansColumnOf(const Cell& at, const QLabel* label)
    {
        int row = 0, column = 0, rows = 0, columns = 0;
        at.grid->getItemPosition(at.grid->indexOf(const_cast<QLabel*>(label)), &row, &column, &rows, &columns);
        return column <= at.column && at.column < column + columns;
    }

    // The caption in the grid row over an entry; in a heading of two rows
    // whose lower row leaves the entry's column blank ("Address" over nothing,
    // beside "Amount paid" over "rent/prop. tax"), the upper row's. A text of
    // the lower row stretching over the column heads the rows below it, not
    // the column.
    QString headingOver(const Cell& at, int row, int previousColumn) const
    {
        const QString caption = captionInRow(at, row, previousColumn);
        if (!caption.isEmpty() || row <= 0 || m_entryRows.contains(key(at.grid, row, -1))
            || m_entryRows.contains(key(at.grid, row - 1, -1)))
            return caption;
        const std::vector<const QLabel*> lower = m_gridRowLabels.value(key(at.grid, row, -1));
        const bool blank = !lower.empty() && std::none_of(lower.cbegin(), lower.cend(), [&at](const QLabel* label) {
            return spansColumnOf(at, label);
        });
        return blank ? captionInRow(at, row - 1, previousColumn) : caption;
    }

    QString captionInRow(const Cell& at, int row, int previousColumn) const
    {
        QString nearest;
        int nearestColumn = previousColumn;
        for (const QLabel* label : m_gridRowLabels.value(key(at.grid, row, -1))) {
            const int column = m_cells.value(label).column;
            const QString text = plain(label->text());
            if (column > nearestColumn && column <= at.column && isCaption(text) && lineNumberOf(text).isEmpty()) {
                nearest = text;
                nearestColumn = column;
            }
        }
        // "Proceeds" over "of disposition", "Amount" over "(including tax)": a
        // heading of two rows, the lower going on from the upper (a row of
        // entries above ends the heading).
        if (!nearest.isEmpty() && continuesAbove(nearest) && !isEnumerated(nearest) && row > 0
            && !m_entryRows.contains(key(at.grid, row - 1, -1))) {
            QString upper = captionInRow(at, row - 1, previousColumn);
            if (upper.isEmpty())
                upper = textCovering(at, row - 1);
            if (!upper.isEmpty())
                return upper + QLatin1Char(' ') + nearest;
        }
        return nearest;
    }

    const Cells& m_cells;
    QSet<QString> m_entryCells;
    QSet<QString> m_entryRows;
    QString m_claimAbove;  // the question of the row above, a lone check box
    QString m_listSubject;  // the last sentence ending in ":", while the rows under it go on in lower case
    QHash<QString, std::vector<const QLabel*>> m_gridRowLabels;
    Row m_heading;
    QStringList m_textRows;  // the rows of text only over the row read, or the one its captions go on from
    bool m_textJustAbove = false;
};

// The page's lines with the values its entries show.
struct PageRead
{
    std::vector<PageLines::Entry> entries;
    std::vector<QString> shown;
};

// The line's value from its field, as its entry shows it; empty for a blank line.
QString dataValue(const PageLines::Entry& e, const CField& f)
{
    switch (e.reads) {
    case PageLines::Reads::Amount: {
        const auto& amount = static_cast<const CFloatField&>(f);
        if (amount.value() == 0.0)
            return QString();
        return printedAmount(DoubleLineEdit::shownText(amount.value(), e.decimals, e.count), amount, e.decimals,
                             e.fractionRate);
    }
    case PageLines::Reads::Text: {
        const QString& text = static_cast<const CStringField&>(f).str();
        if (FieldPrintText::isBlankText(text))
            return QString();
        if (e.inputMask.isEmpty() && e.maxLength < 0)
            return text.trimmed();
        // The box shows the text through its mask and length: as a box like it does.
        QLineEdit box;
        box.setInputMask(e.inputMask);
        if (e.maxLength >= 0)
            box.setMaxLength(e.maxLength);
        box.setText(text);
        return box.text().trimmed();
    }
    case PageLines::Reads::MultiLine: {
        // The box holds the text as a document, which reads its line breaks and spaces its own way.
        QTextDocument shown;
        shown.setPlainText(static_cast<const CStringField&>(f).str());
        return shown.toPlainText().trimmed();
    }
    case PageLines::Reads::Check:
        return static_cast<const CIntField&>(f).value() != 0 ? QStringLiteral("Yes") : QString();
    case PageLines::Reads::Choice: {
        const int value = static_cast<const CIntField&>(f).value();
        for (const auto& choice : e.choices)
            if (choice.first == value)
                return choice.second;
        return QString();
    }
    case PageLines::Reads::Date: {
        // As the box shows it: kept within its range, its earliest date blank.
        const QDate& date = static_cast<const CDateField&>(f).date();
        const QDate blank = StyledDateEdit::blankDate();
        const QDate shown = qBound(e.earliest.date(), date.isValid() && date > blank ? date : blank, e.latest.date());
        return shown == e.earliest.date() ? QString() : e.locale.toString(shown, e.dateFormat);
    }
    case PageLines::Reads::DateTime: {
        const QDateTime& when = static_cast<const CDateTimeField&>(f).dateTime();
        const QDateTime shown =
            qBound(e.earliest, when.isValid() && when > e.earliest ? when.toTimeSpec(e.timeSpec) : e.earliest, e.latest);
        return shown == e.earliest ? QString() : e.locale.toString(shown, e.dateFormat);
    }
    case PageLines::Reads::Widget:
        break;
    }
    return QString();
}

// How the entry's value reads from its field.
void noteReading(PageLines::Entry& e, QWidget* w, const Bound& b, const ButtonCaption& captionOf)
{
    using PageLines::Reads;
    if (b.group) {
        e.reads = Reads::Choice;
        for (QAbstractButton* button : b.group->buttons()) {
            const int id = b.group->id(button);
            const QString text = buttonText(button);
            if (id >= 0 && b.group->button(id) == button)
                e.choices.emplace_back(id, text.isEmpty() ? captionOf(button) : text);
        }
    } else if (auto* amount = qobject_cast<DoubleLineEdit*>(w)) {
        e.reads = Reads::Amount;
        e.decimals = amount->decimals();
        e.count = amount->isCount();
        e.fractionRate = amount->isFractionRate();
    } else if (auto* box = qobject_cast<StringLineEdit*>(w)) {
        e.reads = Reads::Text;
        e.inputMask = box->inputMask();
        constexpr int kUnlimited = 32767;  // a line edit's own limit
        if (box->maxLength() != kUnlimited)
            e.maxLength = box->maxLength();
    } else if (auto* date = qobject_cast<StyledDateEdit*>(w)) {
        e.reads = Reads::Date;
        e.dateFormat = date->displayFormat();
        e.earliest = date->minimumDateTime();
        e.latest = date->maximumDateTime();
        e.locale = date->locale();
    } else if (auto* when = qobject_cast<StyledDateTimeEdit*>(w)) {
        // A box in another kind of time shows a stored time shifted by rules the table leaves to the box.
        if (when->timeSpec() == Qt::LocalTime || when->timeSpec() == Qt::UTC) {
            e.reads = Reads::DateTime;
            e.dateFormat = when->displayFormat();
            e.earliest = when->minimumDateTime();
            e.latest = when->maximumDateTime();
            e.timeSpec = when->timeSpec();
            e.locale = when->locale();
        }
    } else if (qobject_cast<QPlainTextEdit*>(w)) {
        e.reads = Reads::MultiLine;
    } else if (qobject_cast<QCheckBox*>(w)) {
        e.reads = Reads::Check;
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        e.reads = Reads::Choice;
        QSet<int> values;
        for (int i = 0; i < combo->count(); ++i) {
            const int value = FieldBinder::comboValueAt(combo, i);
            if (value >= 0 && !values.contains(value)) {
                values.insert(value);
                e.choices.emplace_back(value, combo->itemText(i).trimmed());
            }
        }
    }
}

PageRead readPage(BaseTaxPage& page)
{
    std::vector<Row> rows;
    Cells cells;
    walkWidget(&page, rows, cells);
    const QHash<const QWidget*, Bound> bound = boundWidgets(page);
    RowReader reader(cells, bound);
    QHash<const QWidget*, std::pair<const Row*, std::size_t>> places;
    for (const Row& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            places.insert(row[i], {&row, i});
    const ButtonCaption captionOf = [&reader, &places](const QAbstractButton* button) {
        const auto place = places.value(button, {nullptr, 0});
        return place.first ? reader.buttonCaption(*place.first, place.second) : QString();
    };

    PageRead out;
    QSet<const QButtonGroup*> groupsDone;
    for (const Row& row : rows) {
        std::vector<std::size_t> entries;
        for (std::size_t i = 0; i < row.size(); ++i)
            if (bound.contains(row[i]) && row[i]->isVisibleTo(&page))
                entries.push_back(i);
        // Check boxes qualify the line they sit on: an amount's caption reaches
        // back past them to the entry before.
        std::vector<std::size_t> amounts;
        for (std::size_t i : entries)
            if (!qobject_cast<QCheckBox*>(row[i]))
                amounts.push_back(i);
        // Entries with no caption or rate between them are the columns of one
        // line (a chart): each takes the line's caption and number.
        bool chart = amounts.size() > 1;
        for (std::size_t a = 1; chart && a < amounts.size(); ++a)
            chart = !RowReader::separatesLines(row, amounts[a - 1] + 1, amounts[a]);
        QString chartCaption;
        const QString chartNumber = chart ? reader.number(row, amounts.front(), kNone, kNone) : QString();
        // A chart whose columns are headed apart ("You", "Spouse") names each column's heading.
        QHash<std::size_t, QString> headings;
        if (chart && reader.hasOwnCaption(row, amounts.front())) {
            QSet<QString> distinct;
            for (std::size_t a = 0; a < amounts.size(); ++a) {
                const QString heading = reader.columnHeading(row, amounts[a], a == 0 ? kNone : amounts[a - 1]);
                headings.insert(amounts[a], heading);
                distinct.insert(heading);
            }
            if (distinct.contains(QString()) || distinct.size() != int(amounts.size()))
                headings.clear();
        }
        QSet<const CField*> fieldsDone;
        bool continued = false;
        QString lastCaption;  // of the row's entry before
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const std::size_t i = entries[e];
            const bool check = qobject_cast<QCheckBox*>(row[i]) != nullptr;
            std::size_t previous = kNone;
            for (std::size_t p = e; p > 0; --p)
                if (!qobject_cast<QCheckBox*>(row[entries[p - 1]])) {
                    previous = entries[p - 1];
                    break;
                }
            QWidget* w = row[i];
            const Bound b = bound.value(w);
            // A carried copy of the line ("=> [copy] 11") leaves the number at the margin to it.
            std::size_t next = kNone;
            for (std::size_t n = e + 1; n < entries.size() && next == kNone; ++n)
                if (bound.value(row[entries[n]]).field != b.field)
                    next = entries[n];
            if (fieldsDone.contains(b.field) || (b.group && groupsDone.contains(b.group)))
                continue;
            // A copy of another line standing inside the next line's caption
            // prints under its own line only, not under the caption it sits in.
            if (!check && isShownOnly(w) && reader.isInlineOperand(row, i, previous, next))
                continue;
            fieldsDone.insert(b.field);
            if (b.group)
                groupsDone.insert(b.group);
            PageLines::Entry line;
            // A blank line still carries the text above on to the lines after it.
            bool goesOn = false;
            bool ofChart = false;
            if (check) {
                line.caption = reader.checkCaption(row, i, previous, next, lastCaption);
            } else if (headings.contains(i)) {
                if (i == amounts.front())
                    chartCaption = reader.lineCaption(row, i, previous, next, &goesOn);
                line.caption = chartCaption + QStringLiteral(" - ") + headings.value(i);
                ofChart = true;
            } else if (chart && i != amounts.front()) {
                const QString column = reader.columnCaption(row, i, previous);
                ofChart = column.isEmpty();
                // "Net income ... - Supporting person(s)": a line's own caption on
                // its left and its column's (a table's row has only its columns').
                const bool ownCaption = reader.hasOwnCaption(row, amounts.front()) && !chartCaption.isEmpty();
                line.caption = ofChart ? chartCaption
                    : ownCaption && chartCaption != column ? chartCaption + QStringLiteral(" - ") + column
                                                           : column;
            } else {
                line.caption = reader.lineCaption(row, i, previous, next, &goesOn);
                ofChart = chart && reader.columnCaption(row, i, previous).isEmpty();
                if (chart)
                    chartCaption = line.caption;
            }
            // An entry the layout does not caption well ("o" before a column's
            // entry, "overwrite" under a box) is named for the print: its accessible name.
            if (!b.group && !w->accessibleName().isEmpty())
                line.caption = w->accessibleName();
            if (!check)
                lastCaption = line.caption;
            continued = continued || goesOn;
            // A check box is no line of its own: the row's number is its line's.
            if (!check)
                line.number = reader.number(row, i, previous, next);
            if (line.number.isEmpty() && ofChart)
                line.number = chartNumber;
            if (line.number.isEmpty() && b.field->lineCode() > 0)
                line.number = QString::number(b.field->lineCode());
            line.sin = FieldPrintText::holdsSin(*b.field);
            line.field = b.field;
            line.name = w->objectName();
            line.onlyWith = BaseTaxPage::printsOnlyWith(w);
            noteReading(line, w, b, captionOf);
            out.shown.push_back(shownValue(w, b, captionOf));
            out.entries.push_back(std::move(line));
        }
        reader.passRow(row, !entries.empty(), continued);
    }
    return out;
}

// The lines with a value, each with its own; a fixed figure of a part prints
// only with the part's own lines.
std::vector<PrintedLine> printedLines(const std::vector<PageLines::Entry>& entries, const std::vector<QString>& values)
{
    QSet<QString> printedNames;
    for (std::size_t n = 0; n < entries.size(); ++n)
        if (!values[n].isEmpty())
            printedNames.insert(entries[n].name);
    std::vector<PrintedLine> out;
    for (std::size_t n = 0; n < entries.size(); ++n) {
        if (values[n].isEmpty())
            continue;
        const QStringList& with = entries[n].onlyWith;
        if (with.isEmpty() || std::any_of(with.cbegin(), with.cend(),
                                          [&printedNames](const QString& name) { return printedNames.contains(name); }))
            out.push_back(PrintedLine{entries[n].number, entries[n].caption, values[n], entries[n].sin});
    }
    return out;
}

} // namespace

namespace PageLines {

std::vector<PrintedLine> of(BaseTaxPage& page)
{
    const PageRead read = readPage(page);
    return printedLines(read.entries, read.shown);
}

Table tableOf(BaseTaxPage& page)
{
    PageRead read = readPage(page);
    Table table;
    table.entries = std::move(read.entries);
    const CTaxData_Form* form = page.getForm();
    if (!form)
        return table;
    // Where each field of the form and of its worksheets is: (worksheet, index).
    QHash<const CField*, std::pair<int, int>> placeOf;
    const auto addPlaces = [&placeOf](const auto& fields, int worksheet) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            placeOf.insert(fields[i], {worksheet, int(i)});
    };
    addPlaces(form->shownUnregisteredFields(), kUnregistered);
    addPlaces(form->fields(), -1);
    const std::vector<CWSBaseData*>& worksheets = form->worksheets();
    for (std::size_t w = 0; w < worksheets.size(); ++w)
        addPlaces(worksheets[w]->registry().fields(), int(w));
    table.fromData = true;
    for (std::size_t n = 0; n < table.entries.size(); ++n) {
        Entry& e = table.entries[n];
        const std::pair<int, int> place = placeOf.value(e.field, {-1, -1});
        e.worksheet = place.first;
        e.fieldIndex = place.second;
        if (e.fieldIndex < 0 || e.reads == Reads::Widget || dataValue(e, *e.field) != read.shown[n])
            table.fromData = false;
    }
    return table;
}

std::vector<PrintedLine> of(const Table& table, const CTaxData_Form& form)
{
    std::vector<QString> values;
    values.reserve(table.entries.size());
    const std::vector<CWSBaseData*>& worksheets = form.worksheets();
    const std::vector<const CField*> unregistered = form.shownUnregisteredFields();
    for (const Entry& e : table.entries) {
        const CField* field = nullptr;
        const std::size_t at = std::size_t(e.fieldIndex);
        if (e.worksheet == kUnregistered) {
            field = e.fieldIndex >= 0 && at < unregistered.size() ? unregistered[at] : nullptr;
        } else {
            const std::vector<CField*>* fields = &form.fields();
            if (e.worksheet >= 0)
                fields = std::size_t(e.worksheet) < worksheets.size()
                    ? &worksheets[std::size_t(e.worksheet)]->registry().fields()
                    : nullptr;
            field = fields && e.fieldIndex >= 0 && at < fields->size() ? (*fields)[at] : nullptr;
        }
        values.push_back(field ? dataValue(e, *field) : QString());
    }
    return printedLines(table.entries, values);
}

}
