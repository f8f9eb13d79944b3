#include "NoInterviewPage.h"
#include <QLabel>
#include <QVBoxLayout>

NoInterviewPage::NoInterviewPage(CTaxData_Form* interview, const QString& provinceName, QWidget* parent)
    : BaseTaxPage("Provincial Interview", interview, parent)
{
    setObjectName(QStringLiteral("NoInterviewPage"));
    auto* layout = new QVBoxLayout(this);
    auto* said = new QLabel(explanation(provinceName), this);
    said->setObjectName(QStringLiteral("lblExplanation"));
    said->setWordWrap(true);
    layout->addWidget(said);
    layout->addStretch(1);
}

QString NoInterviewPage::explanation(const QString& provinceName)
{
    const QString province = provinceName.isEmpty() ? QStringLiteral("This province") : provinceName;
    return QStringLiteral("%1 has no provincial interview. Enter its amounts and claims on its own forms under "
                          "Tax Forms.")
        .arg(province);
}
