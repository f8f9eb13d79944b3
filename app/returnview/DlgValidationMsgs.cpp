#include "DlgValidationMsgs.h"
#include "FormCatalog.h"
#include "ReviewPlaces.h"
#include "TaxTypes.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

DlgValidationMsgs::DlgValidationMsgs(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Validation Result"));
    resize(712, 585);
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    auto* layout = new QVBoxLayout(this);
    m_summary = new QLabel(tr("There are validation errors. Click tax payer's name tab to display detail errors."), this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabPeople"));
    auto* tab1 = new QWidget;
    tab1->setObjectName(QStringLiteral("tab_1"));
    auto* tab2 = new QWidget;
    tab2->setObjectName(QStringLiteral("tab_2"));
    m_tabs->addTab(tab1, tr("tax payer name"));
    m_tabs->addTab(tab2, tr("Tab 2"));
    layout->addWidget(m_tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DlgValidationMsgs::clearTabs()
{
    while (m_tabs->count() > 0) {
        QWidget* page = m_tabs->widget(0);
        m_tabs->removeTab(0);
        delete page;
    }
}

void DlgValidationMsgs::loadGroups(const QString& name1, const std::list<ValidationGroup>& list1, bool coupled,
                                   const QString& name2, const std::list<ValidationGroup>& list2)
{
    clearTabs();
    makeOnePersonTab(name1, list1);
    if (coupled)
        makeOnePersonTab(name2, list2);
}

void DlgValidationMsgs::makeOnePersonTab(const QString& name, const std::list<ValidationGroup>& groups)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto* list = new QListWidget;
    QFont f = list->font();
    f.setPointSize(12);
    list->setFont(f);
    // Long messages wrap at the list's width instead of running off to the right.
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    scroll->setWidget(list);
    const int person = m_tabs->addTab(scroll, name);
    connect(list, &QListWidget::itemActivated, this, [this, person](QListWidgetItem* row) { goToRow(row, person); });

    if (groups.empty()) {
        list->addItem(tr("There are no validation errors found in this return, Please check spouse's side."));
        return;
    }
    int lastGroup = 0;
    for (const ValidationGroup& g : groups) {
        if (g.messages.isEmpty())
            continue;
        QString header;
        QString title;
        switch (g.kind) {
        case 2:
            header = QStringLiteral("------- Tax Forms -------");
            title = QStringLiteral("[%1] - %2 errors found").arg(FormCatalog::formTitle(g.type)).arg(g.messages.size());
            break;
        case 1:
            header = QStringLiteral("------- Tax Slips -------");
            title = QStringLiteral("[%1] - %2 errors found").arg(FormCatalog::slipTitle(g.type)).arg(g.messages.size());
            break;
        case 4: header = QStringLiteral("------- Cross Tax Forms Validation -------"); break;
        case 5: header = QStringLiteral("------- Spouse-Return Validation -------"); break;
        default: break;
        }
        if (!header.isEmpty() && lastGroup != g.kind) {
            list->addItem(header);
            lastGroup = g.kind;
        }
        const bool ownForm = g.kind == 1 || g.kind == 2;
        const bool ofT1 = g.kind == 4 || g.kind == 5 || (g.kind == 2 && g.type == FORM_T1);
        // A form's or slip's rows lead to it (and to the box a message names);
        // a row of the whole return leads to the T1 when it is about the T1.
        auto addRow = [&](QListWidgetItem* row, const QString& message) {
            if (ReviewPlaces::aboutPreferences(message)) {
                row->setData(Qt::UserRole, QVariantList{0, 0, 0, QStringList(), true});
                row->setToolTip(tr("Double-click to open the preferences"));
            } else if (ownForm) {
                row->setData(Qt::UserRole, QVariantList{g.kind, g.type, g.id, ReviewPlaces::boxNames(message)});
                row->setToolTip(tr("Double-click to go to this form or slip"));
            } else if (const int form = ReviewPlaces::formOfNamedLine(message); form > 0) {
                // The form whose line the message names first, at that line's box.
                row->setData(Qt::UserRole, QVariantList{2, form, 0, ReviewPlaces::boxNames(message)});
                row->setToolTip(tr("Double-click to go to this form"));
            } else if (!message.isEmpty() && ReviewPlaces::aboutT1(message)) {
                row->setData(Qt::UserRole, QVariantList{2, int(FORM_T1), 0, ReviewPlaces::boxNames(message)});
                row->setToolTip(tr("Double-click to go to the T1"));
            }
            list->addItem(row);
        };
        if (!title.isEmpty()) {
            auto* row = new QListWidgetItem(title);
            row->setForeground(QColor(QStringLiteral("#ff3566")));
            addRow(row, QString());
        }
        int n = 1;
        for (const QString& text : g.messages) {
            const QString shown = ReviewPlaces::withTabTitles(text, ofT1);
            addRow(new QListWidgetItem(QStringLiteral("%1 - %2").arg(n++, 2).arg(shown)), text);
        }
        list->addItem(QString());
    }
}

void DlgValidationMsgs::goToRow(QListWidgetItem* row, int person)
{
    const QVariantList where = row ? row->data(Qt::UserRole).toList() : QVariantList();
    if (where.size() < 4)
        return;
    m_target = Target{person,
                      where[0].toInt(),
                      where[1].toInt(),
                      where[2].toInt(),
                      where[3].toStringList(),
                      where.value(4).toBool()};
    accept();
}

QListWidget* DlgValidationMsgs::listOfTab(int index) const
{
    auto* scroll = qobject_cast<QScrollArea*>(m_tabs->widget(index));
    return scroll ? qobject_cast<QListWidget*>(scroll->widget()) : nullptr;
}

QStringList DlgValidationMsgs::rowsOfTab(int index) const
{
    QStringList rows;
    QListWidget* list = listOfTab(index);
    if (list)
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
    return rows;
}
