#include "SlipPage.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "LibraryEvents.h"
#include "PageWidgets.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "TaxDataForm.h"
#include "UnderlineLabel.h"
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SlipLayout;

namespace {
// The page grid: four box columns, each a badge column, an input column and a
// gap; a caption row puts its badge and input in the last box column.
constexpr int kColumns = 12;
constexpr int kBoxColumns = 4;
constexpr int kCaptionRowBadge = 9;
constexpr int kCaptionRowInput = 10;
constexpr int kAmountWidth = 116;
constexpr int kAmountHeight = 25;
constexpr int kBadgeWidth = 30;
constexpr int kGapWidth = 12;
constexpr int kPageWidth = 735;
constexpr int kPageHeight = 630;

int badgeColumn(int cell) { return 3 * cell; }
int inputColumn(int cell) { return 3 * cell + 1; }
} // namespace

using PageWidgets::ruleLine;

std::vector<Line> SlipLayout::sharableSlip(std::initializer_list<Line> boxes)
{
    std::vector<Line> lines{
        cells({{nullptr, "Currency Name: (CAD,USD,EUR etc)", "box_curcy_name", Input::Text, nullptr, 20},
               {nullptr, "Currency exchange rate to CAD:", "box_curcy_rate", Input::Rate}}),
        note("If you have joint account and want to split this slip with your spouse, please share this slip and"),
        note("enter the percentage you want to claim."),
        cells({{nullptr, nullptr, "box_bOverwritePercentIfShared", Input::Check, "overwrite", 0,
                "Percentage claimed - overwrite", "box_percent"},
               {nullptr, nullptr, "box_percent", Input::Rate, nullptr, 0, "Percentage claimed"},
               {nullptr, nullptr, nullptr, Input::None, "%"}}),
        gap(),
    };
    lines.insert(lines.end(), boxes);
    return lines;
}

// A slip page is its table alone and its rules only enable boxes: what it
// shows, hides and captions never follows the slip's values, so a print reads
// the layout of one slip of a kind for all (PrintedForm; it never sets
// "layoutFollowsValues").
SlipPage::SlipPage(int tab, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(tab, form, parent)
{
}

SlipPage::SlipPage(const char* title, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(title, form, parent)
{
}

QString SlipPage::tr2(const char* text) const
{
    return QCoreApplication::translate(metaObject()->className(), text);
}

void SlipPage::build(const Page& page)
{
    const char* className = metaObject()->className();
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(className));
    setWindowTitle(tr2(className));
    resize(kPageWidth, kPageHeight);
    setAutoFillBackground(false);
    m_badges = page.badges;

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    outer->addLayout(grid);
    for (int box = 0; box < kBoxColumns; ++box) {
        grid->setColumnMinimumWidth(badgeColumn(box), kBadgeWidth);
        grid->setColumnMinimumWidth(inputColumn(box), kAmountWidth);
        grid->setColumnMinimumWidth(inputColumn(box) + 1, kGapWidth);
        grid->setColumnStretch(inputColumn(box) + 1, 1);
    }
    int row = 0;
    if (page.heading)
        addTopBlock(grid, row, page);
    for (const Line& line : page.lines) {
        switch (line.kind) {
        case Line::Row:
            addRow(grid, row, line.cells.front());
            break;
        case Line::Cells:
            addCells(grid, row, line.cells);
            break;
        case Line::Across:
            addAcross(grid, row, line.cells.front());
            break;
        case Line::Gap:
            grid->setRowMinimumHeight(row++, 16);
            break;
        }
    }
    auto* closing = ruleLine(this);
    closing->setObjectName(QStringLiteral("line1"));
    grid->addWidget(closing, row++, 0, 1, kColumns);
    outer->addStretch(1);
}

void SlipPage::addTopBlock(QGridLayout* grid, int& row, const Page& page)
{
    auto* line = ruleLine(this);
    line->setObjectName(QStringLiteral("line"));
    grid->addWidget(line, row++, 0, 1, kColumns);
    auto* remove = new QPushButton(tr2("Delete this slip"), this);
    remove->setObjectName(QString::fromLatin1(page.deleteButton));
    connect(remove, &QPushButton::clicked, this, [this] {
        SlipDeleteEvent ev;
        sendToOwner(ev);
    });
    grid->addWidget(remove, row++, kCaptionRowInput - 1, 1, kColumns - kCaptionRowInput + 1, Qt::AlignRight);
    if (*page.heading) {
        auto* heading = new QLabel(tr2(page.heading), this);
        heading->setObjectName(QStringLiteral("label"));
        heading->setWordWrap(true);
        QFont font = heading->font();
        font.setPointSize(12);
        font.setBold(true);
        heading->setFont(font);
        grid->addWidget(heading, row++, 0, 1, kColumns);
    }
    grid->setRowMinimumHeight(row++, 8);
    if (page.titleKey) {
        grid->addWidget(new QLabel(tr2(page.titleCaption), this), row, 0, 1, 3);
        auto* title = new StringLineEdit(this);
        title->setObjectName(QString::fromLatin1(page.titleKey));
        if (page.provinceKey) {
            grid->addWidget(title, row, 3, 1, 4);
            grid->addWidget(new QLabel(tr2(page.provinceCaption), this), row, 7, 1, 2);
            auto* province = new CT1ComboBox(this);
            province->setObjectName(QString::fromLatin1(page.provinceKey));
            province->setFocusPolicy(Qt::StrongFocus);
            grid->addWidget(province, row, 9, 1, 3);
        } else {
            grid->addWidget(title, row, 3, 1, kColumns - 3);
        }
        ++row;
    }
    grid->setRowMinimumHeight(row++, 8);
}

void SlipPage::addRow(QGridLayout* grid, int& row, const Cell& cell)
{
    if (cell.caption) {
        auto* caption = new UnderlineLabel(tr2(cell.caption), this);
        caption->setWordWrap(true);
        grid->addWidget(caption, row, 0, 1, kCaptionRowBadge);
    }
    if (cell.badge)
        grid->addWidget(makeBadge(cell.badge), row, kCaptionRowBadge);
    if (QWidget* input = makeInput(cell))
        grid->addWidget(input, row, kCaptionRowInput, 1, kColumns - kCaptionRowInput);
    ++row;
}

// Captions on the row above their cells; a cell with neither caption nor badge
// (a check box under a box) takes its place in the cell's columns.
void SlipPage::addCells(QGridLayout* grid, int& row, const std::vector<Cell>& cells)
{
    bool anyCaption = false;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const Cell& cell = cells[k];
        if (!cell.caption)
            continue;
        anyCaption = true;
        auto* caption = new QLabel(tr2(cell.caption), this);
        caption->setFrameShape(QFrame::Box);
        caption->setFrameShadow(QFrame::Sunken);
        caption->setAlignment(Qt::AlignCenter);
        caption->setWordWrap(true);
        caption->setMargin(1);
        grid->addWidget(caption, row, badgeColumn(int(k)), 1, 2);
    }
    if (anyCaption)
        ++row;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const Cell& cell = cells[k];
        if (cell.badge)
            grid->addWidget(makeBadge(cell.badge), row, badgeColumn(int(k)));
        QWidget* input = makeInput(cell);
        if (!input)
            continue;
        if (cell.input == Input::Radio)
            grid->addWidget(input, row, badgeColumn(int(k)), 1, kColumns - badgeColumn(int(k)));
        else if (cell.input == Input::Check && !cell.badge)
            grid->addWidget(input, row, badgeColumn(int(k)), 1, 2);
        else
            grid->addWidget(input, row, inputColumn(int(k)));
    }
    ++row;
}

void SlipPage::addAcross(QGridLayout* grid, int& row, const Cell& cell)
{
    if (cell.input == Input::Radio && cell.caption)
        grid->addWidget(new QLabel(tr2(cell.caption), this), row++, 0, 1, kColumns);
    if (cell.input == Input::None) {
        auto* text = new QLabel(tr2(cell.caption), this);
        text->setWordWrap(true);
        grid->addWidget(text, row++, 0, 1, kColumns);
        return;
    }
    grid->addWidget(makeInput(cell), row++, 0, 1, kColumns);
}

QWidget* SlipPage::makeBadge(const char* number)
{
    const QString text = QString::fromLatin1(number);
    auto* badge = new QLabel(this);
    badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    badge->setMinimumWidth(kBadgeWidth - 6);
    // A pointer such as "[<--]" stands where a box number would, as plain text.
    const Badge look = text.startsWith(QLatin1Char('[')) ? Badge::Bracketed : m_badges;
    switch (look) {
    case Badge::Black:
        badge->setText(text);
        badge->setStyleSheet(QStringLiteral("background: black; color: white"));
        badge->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Badge::Framed:
        badge->setText(text);
        badge->setFrameShape(QFrame::Box);
        badge->setAlignment(Qt::AlignCenter);
        break;
    case Badge::Bracketed:
        badge->setText(text.startsWith(QLatin1Char('[')) ? text : QLatin1Char('[') + text + QLatin1Char(']'));
        badge->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    }
    return badge;
}

QWidget* SlipPage::makeInput(const Cell& cell)
{
    QWidget* input = makeWidget(cell);
    if (input && cell.printed)
        input->setAccessibleName(tr2(cell.printed));
    if (input && cell.printsWith)
        printOnlyWith(input->objectName(), {QString::fromLatin1(cell.printsWith)});
    return input;
}

QWidget* SlipPage::makeWidget(const Cell& cell)
{
    if (!cell.key && cell.input != Input::None)
        return nullptr;  // an empty place in a row of cells
    const QString key = QString::fromLatin1(cell.key ? cell.key : "");
    switch (cell.input) {
    case Input::None:
        if (!cell.text)
            return nullptr;
        return new QLabel(tr2(cell.text), this);  // a note where the input would be
    case Input::Amount:
    case Input::Calculated:
    case Input::Shown:
    case Input::Rate: {
        auto* edit = new DoubleLineEdit(this);
        edit->setObjectName(key);
        edit->setMinimumSize(kAmountWidth, kAmountHeight);
        if (cell.input == Input::Rate)
            edit->setDecimals(4);
        // Disabled before binding, so the base binds it as a shown figure.
        if (cell.input == Input::Shown)
            edit->setEnabled(false);
        if (cell.input == Input::Calculated) {
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
            if (cell.text)
                edit->setToolTip(tr2(cell.text));
        }
        return edit;
    }
    case Input::Text: {
        auto* edit = new StringLineEdit(this);
        edit->setObjectName(key);
        if (cell.maxLength > 0)
            edit->setMaxLength(cell.maxLength);
        return edit;
    }
    case Input::Check: {
        auto* box = new StyledCheckBox(cell.text ? tr2(cell.text) : QString(), this);
        box->setObjectName(key);
        box->setFocusPolicy(Qt::StrongFocus);
        return box;
    }
    case Input::Radio:
        return makeChoices(cell);
    case Input::Province: {
        auto* list = new CT1ComboBox(this);
        list->setObjectName(key);
        list->setFocusPolicy(Qt::StrongFocus);
        return list;
    }
    }
    return nullptr;
}

// The buttons <key>_0, <key>_1, ... in a group named after the key; the binding
// gives each its number as id.
QWidget* SlipPage::makeChoices(const Cell& cell)
{
    auto* holder = new QWidget(this);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(this);
    group->setObjectName(QString::fromLatin1(cell.key));
    const QStringList choices = QString::fromLatin1(cell.text).split(QLatin1Char('|'));
    for (int i = 0; i < choices.size(); ++i) {
        auto* button = new QRadioButton(tr2(choices.at(i).toLatin1().constData()), holder);
        button->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(cell.key)).arg(i));
        button->setFocusPolicy(Qt::StrongFocus);
        group->addButton(button);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    return holder;
}

void SlipPage::AssociateFormData()
{
    for (CT1ComboBox* list : findChildren<CT1ComboBox*>())
        list->LoadProvs();
    BaseTaxPage::AssociateFormData();
    // A text box takes no more than its field keeps.
    for (auto it = m_mapStringEditToField.cbegin(); it != m_mapStringEditToField.cend(); ++it)
        if (it.value()->maxLength() > 0 && (it.key()->maxLength() > it.value()->maxLength()))
            it.key()->setMaxLength(it.value()->maxLength());
}

void SlipPage::setEnabledByName(const char* key, bool enabled)
{
    if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(key)))
        w->setEnabled(enabled);
}
