#include "IndustryCodeDialog.h"
#include "CodeLists.h"
#include "DialogRunner.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

IndustryCodeDialog::IndustryCodeDialog(const QString& current, QWidget* parent)
    : QDialog(parent), m_filter(new QLineEdit(this)), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("IndustryCodeDialog"));
    setWindowTitle(tr("Industry codes"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Type words of the activity or the first digits of the code:"), this));
    m_filter->setObjectName(QStringLiteral("filter"));
    m_filter->setClearButtonEnabled(true);
    layout->addWidget(m_filter);
    m_list->setObjectName(QStringLiteral("codes"));
    m_list->setMinimumSize(560, 360);
    for (const IndustryCode& c : industryCodes()) {
        auto* item = new QListWidgetItem(QStringLiteral("%1  %2").arg(c.code, c.title), m_list);
        item->setData(Qt::UserRole, c.code);
        if (c.code == current)
            m_list->setCurrentItem(item);
    }
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(m_list->currentItem() != nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentItemChanged, this,
            [ok](QListWidgetItem* item) { ok->setEnabled(item && !item->isHidden()); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_filter, &QLineEdit::textChanged, this, &IndustryCodeDialog::applyFilter);
}

void IndustryCodeDialog::applyFilter(const QString& text)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QListWidgetItem* firstShown = nullptr;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        bool shown = true;
        for (const QString& w : words)
            shown = shown && item->text().contains(w, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !firstShown)
            firstShown = item;
    }
    if (!m_list->currentItem() || m_list->currentItem()->isHidden())
        m_list->setCurrentItem(firstShown);
}

QString IndustryCodeDialog::chosenCode() const
{
    const QListWidgetItem* item = m_list->currentItem();
    return item && !item->isHidden() ? item->data(Qt::UserRole).toString() : QString();
}

QString IndustryCodeDialog::choose(const QString& current, QWidget* parent)
{
    IndustryCodeDialog dlg(current, parent);
    return DialogRunner::run(dlg) == QDialog::Accepted ? dlg.chosenCode() : QString();
}
