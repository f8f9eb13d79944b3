#include "ReturnSummaryView.h"
#include "FamilyTaxData.h"
#include <QLabel>
#include <QVBoxLayout>

ReturnSummaryView::ReturnSummaryView(CFamilyTaxData* family, const QString& filePath, int sequence,
                                     QWidget* parent)
    : ReturnView(family, filePath, sequence, parent)
{
    setObjectName(QStringLiteral("ReturnSummaryView"));
    auto* layout = new QVBoxLayout(this);
    m_names = new QLabel(this);
    m_names->setObjectName(QStringLiteral("lblNames"));
    m_file = new QLabel(this);
    m_file->setObjectName(QStringLiteral("lblFile"));
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("lblResult"));
    for (QLabel* label : {m_names, m_file, m_result}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    layout->addStretch(1);
    refreshView();
}

void ReturnSummaryView::refreshView()
{
    CString first, second;
    document()->getFamilyFullName(first, second);
    m_names->setText(second.isEmpty() ? QString(first) : QString(first) + QStringLiteral(" and ") + QString(second));
    m_file->setText(getTitle());
    m_result->setText(statusLine());
}

void ReturnSummaryView::changeFontSize(int points)
{
    QFont f = font();
    f.setPointSize(points);
    setFont(f);
}
