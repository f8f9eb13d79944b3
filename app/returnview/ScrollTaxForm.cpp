#include "ScrollTaxForm.h"
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {

// The width under which the scroll area lays the page out.
int minimumWidthOf(QWidget* page)
{
    if (QLayout* layout = page->layout())
        layout->activate();
    return std::max(page->minimumWidth(), page->minimumSizeHint().width());
}

// A caption that can break into lines: it has words, and is not wrapped yet.
bool canWrap(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->wordWrap() && label->text().trimmed().contains(QLatin1Char(' '));
    auto* button = qobject_cast<const QAbstractButton*>(w);
    return button && !button->text().contains(QLatin1Char('\n')) && button->text().trimmed().contains(QLatin1Char(' '));
}

// A check box or radio button cannot wrap its text: it is broken into lines
// of at most about half its width.
void breakIntoLines(QAbstractButton* button)
{
    const QFontMetrics metrics(button->font());
    const QStringList words = button->text().simplified().split(QLatin1Char(' '));
    const int limit = std::max(metrics.horizontalAdvance(button->text().simplified()) / 2, 120);
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > limit) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    button->setText(lines.join(QLatin1Char('\n')));
}

// The fixed gaps of the page's layouts (indents, the spacing between
// columns) that keep it wider than the room: they may close up.
void closeFixedGaps(QLayout* layout)
{
    constexpr int kNarrowSpacing = 2;
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->setHorizontalSpacing(std::min(grid->horizontalSpacing(), kNarrowSpacing));
    else if (auto* box = qobject_cast<QHBoxLayout*>(layout))
        box->setSpacing(std::min(box->spacing(), kNarrowSpacing));
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QSpacerItem* gap = item->spacerItem()) {
            if (gap->minimumSize().width() > 0 && gap->minimumSize().width() < QLAYOUTSIZE_MAX)
                gap->changeSize(0, gap->sizeHint().height(), QSizePolicy::Minimum, gap->sizePolicy().verticalPolicy());
        } else if (QLayout* inner = item->layout()) {
            closeFixedGaps(inner);
        } else if (QWidget* w = item->widget(); w && w->layout()) {
            closeFixedGaps(w->layout());
        }
    }
    layout->invalidate();
}

void wrap(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setWordWrap(true);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        breakIntoLines(button);
}

} // namespace

ScrollTaxForm::ScrollTaxForm(const QString& bkColor, QWidget* parent, QWidget* content) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setWidget(content);
    setBKColor(bkColor);
}

ScrollTaxForm::ScrollTaxForm(const QString& bkColor, QWidget* parent, std::function<QWidget*()> build)
    : QScrollArea(parent), m_build(std::move(build)), m_bkColor(bkColor)
{
    setWidgetResizable(true);
}

QWidget* ScrollTaxForm::page()
{
    if (m_build) {
        const std::function<QWidget*()> build = std::move(m_build);
        m_build = nullptr;
        if (QWidget* content = build()) {
            setWidget(content);
            setBKColor(m_bkColor);
            emit pagePlaced(content);
            // A tab that has its size already gets no resizeEvent for it.
            if (testAttribute(Qt::WA_Resized))
                fitPageToWidth();
        }
    }
    return widget();
}

void ScrollTaxForm::setBKColor(const QString& color)
{
    m_bkColor = color;
    if (QWidget* content = widget()) {
        content->setAutoFillBackground(true);
        QPalette p = content->palette();
        p.setColor(QPalette::Window, QColor(color));
        content->setPalette(p);
    }
}

int ScrollTaxForm::roomForPage() const
{
    return width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void ScrollTaxForm::fitPageToWidth()
{
    QWidget* page = widget();
    const int room = roomForPage();
    if (!page || room <= 0 || minimumWidthOf(page) <= room)
        return;
    QList<QWidget*> captions;
    for (QWidget* w : page->findChildren<QWidget*>())
        if ((qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) && canWrap(w))
            captions << w;
    std::stable_sort(captions.begin(), captions.end(), [](const QWidget* a, const QWidget* b) {
        return a->sizeHint().width() > b->sizeHint().width();
    });
    bool fits = false;
    for (QWidget* caption : captions) {
        wrap(caption);
        if ((fits = minimumWidthOf(page) <= room))
            break;
    }
    // Then the least width a wrapped caption was given in the page's design.
    if (!fits) {
        QList<QLabel*> held;
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->wordWrap() && label->minimumWidth() > 0)
                held << label;
        std::stable_sort(held.begin(), held.end(),
                         [](const QLabel* a, const QLabel* b) { return a->minimumWidth() > b->minimumWidth(); });
        for (QLabel* label : held) {
            label->setMinimumWidth(0);
            if ((fits = minimumWidthOf(page) <= room))
                break;
        }
    }
    if (!fits && page->layout())
        closeFixedGaps(page->layout());
    // The page's new minimum: the scroll bars follow.
    setWidgetResizable(true);
}

void ScrollTaxForm::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitPageToWidth();
}
