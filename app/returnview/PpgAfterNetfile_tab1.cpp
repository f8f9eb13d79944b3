#include "PpgAfterNetfile_tab1.h"
#include "Money.h"
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>

namespace {
QString money(double amount)
{
    return QStringLiteral("$") + programLocale().toString(std::fabs(amount), 'f', 2);
}
} // namespace

PpgAfterNetfile_tab1::PpgAfterNetfile_tab1(bool emailGiven, double balance, QWidget* parent) : QWizardPage(parent)
{
    setObjectName(QStringLiteral("PpgAfterNetfile_tab1"));
    setTitle(QStringLiteral("Your return was filed with NETFILE"));
    new QVBoxLayout(this);
    addParagraph("lblIntro", QStringLiteral("The CRA accepted the return. Keep the confirmation code with your "
                                            "records. These CRA online services may help you next:"));
    if (emailGiven)
        addParagraph("lblEmail",
                     QStringLiteral("You gave an e-mail address on the return. The CRA will send your notice of "
                                    "assessment and other mail to CRA My Account and tell you by e-mail when there "
                                    "is new mail."));
    if (balance > 0.01)
        addParagraph("lblBalance",
                     QStringLiteral("Balance owing: %1. Pay it by April 30, 2025 to avoid interest, through your "
                                    "bank's online bill payment, the CRA's My Payment service or a pre-authorized "
                                    "debit set up in CRA My Account.")
                         .arg(money(balance)));
    else if (balance < -0.01)
        addParagraph("lblBalance",
                     QStringLiteral("Refund: %1. The CRA sends it after assessing the return; with direct deposit "
                                    "set up in CRA My Account it arrives sooner.")
                         .arg(money(balance)));
    static_cast<QVBoxLayout*>(layout())->addStretch();
}

QLabel* PpgAfterNetfile_tab1::addParagraph(const char* name, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    // Values from the return are shown as they stand, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout()->addWidget(label);
    return label;
}
