#include "DlgCoupleReturn_tab1.h"
#include "AppServices.h"
#include "Prompt.h"
#include "StringLineEdit.h"
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

DlgCoupleReturn_tab1::DlgCoupleReturn_tab1(AppServices* app, QWidget* parent)
    : PpgWizardPage(nullptr, nullptr, parent), m_app(app), m_box1(new StringLineEdit(this)),
      m_box2(new StringLineEdit(this))
{
    setObjectName(QStringLiteral("DlgCoupleReturn_tab1"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Please choose two single return file for coupling"), this), 0, 0, 1, 2);
    const struct { const char* label; StringLineEdit* box; const char* boxName; const char* button; } rows[] = {
        {"First return file:", m_box1, "fld_Filename1", "btnBtn1"},
        {"Second return file:", m_box2, "fld_Filename2", "btnBtn2"}};
    int row = 1;
    for (const auto& r : rows) {
        grid->addWidget(new QLabel(QLatin1String(r.label), this), row++, 0);
        r.box->setObjectName(QLatin1String(r.boxName));
        r.box->setMinimumWidth(200);
        grid->addWidget(r.box, row, 0);
        auto* browse = new QPushButton(QStringLiteral("Browse"), this);
        browse->setObjectName(QLatin1String(r.button));
        grid->addWidget(browse, row++, 1);
    }
    grid->setRowStretch(row, 1);
    QMetaObject::connectSlotsByName(this);
}

bool DlgCoupleReturn_tab1::browseToGetFilename(QString& path)
{
    QString start = m_app ? QString(m_app->config().RetPath) : QString();
    if (m_app && !QString(m_app->lastOpenPath).isEmpty())
        start = m_app->lastOpenPath;
    const QString chosen = QFileDialog::getOpenFileName(this, PpgWizardPage::tr("Open Return File"), start,
                                                        QStringLiteral("*.r24 Return files (*.r24);;All files (*.*)"));
    if (chosen.isEmpty())
        return false;
    path = chosen;
    return true;
}

void DlgCoupleReturn_tab1::on_btnBtn1_clicked()
{
    QString path;
    if (browseToGetFilename(path))
        m_box1->setText(path);
}

void DlgCoupleReturn_tab1::on_btnBtn2_clicked()
{
    QString path;
    if (browseToGetFilename(path))
        m_box2->setText(path);
}

bool DlgCoupleReturn_tab1::validatePage()
{
    m_first = m_box1->text();
    m_second = m_box2->text();
    if (QFileInfo(m_first).isFile() && QFileInfo(m_second).isFile())
        return true;
    gMsgInformation(QStringLiteral("Please make sure both return files exist in the given file path"));
    return false;
}
