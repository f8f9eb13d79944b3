#include "DlgFindFiles.h"
#include "Prompt.h"
#include "ReturnViewHost.h"
#include "ThreadFindFiles.h"
#include "Utilities.h"
#include "UserOnlyFile.h"
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTextStream>
#include <QVBoxLayout>

namespace {
QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
} // namespace

DlgFindFiles::DlgFindFiles(const QString& title, const QString& saveFilePath, ReturnViewHost* host, QWidget* parent)
    : QDialog(parent), m_host(host), m_saveFilePath(saveFilePath), m_roots(defaultRootFolders())
{
    resize(741, 563);
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    setWindowTitle(title);

    auto* layout = new QVBoxLayout(this);
    auto* label001 = new QLabel(tr("First please choose which tax year's return file to search in the computer:"), this);
    label001->setObjectName(QStringLiteral("label001"));
    layout->addWidget(label001);
    auto* radios = new QHBoxLayout;
    m_group = new QButtonGroup(this);
    m_group->setObjectName(QStringLiteral("grpSearchOption"));
    const std::pair<const char*, const char*> options[] = {
        {"radLastYear", "Year 2023"}, {"radCurYear", "Current Year 2024"}, {"radPriorYears", "Year before 2023"}};
    int id = 0;
    for (const auto& [name, text] : options) {
        auto* radio = new QRadioButton(tr(text), this);
        radio->setObjectName(QLatin1String(name));
        m_group->addButton(radio, id++);
        radios->addWidget(radio);
    }
    layout->addLayout(radios);
    auto* label = new QLabel(tr("Next, please click search button to begin the search process"), this);
    label->setObjectName(QStringLiteral("label"));
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    row->addWidget(button(this, "btnSearch", tr("Search")));
    row->addWidget(button(this, "btnStop", tr("Stop")));
    QPushButton* clear = button(this, "btnClear", tr("Clear Result"));
    row->addWidget(clear);
    layout->addLayout(row);
    m_lblSearching = new QLabel(this);
    m_lblSearching->setObjectName(QStringLiteral("lblSearching"));
    m_lblSearching->setWordWrap(true);
    layout->addWidget(m_lblSearching);
    auto* label2 = new QLabel(tr("Files Found, choose a file then select button \"Import\" or \"Open\""), this);
    label2->setObjectName(QStringLiteral("label_2"));
    layout->addWidget(label2);
    m_listView = new QListView(this);
    m_listView->setObjectName(QStringLiteral("listView"));
    layout->addWidget(m_listView);
    auto* bottom = new QHBoxLayout;
    QPushButton* open = button(this, "btnOpen", tr("Open/Import the Selected Return File"));
    QPushButton* close = button(this, "btnClose", tr("Close"));
    bottom->addWidget(open);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    m_model.setColumnCount(1);
    loadFromSaveFile();
    m_listView->setModel(&m_model);
    connect(close, &QPushButton::clicked, this, &DlgFindFiles::on_btnClose);
    connect(open, &QPushButton::clicked, this, &DlgFindFiles::on_btnOpenReturn);
    connect(clear, &QPushButton::clicked, this, &DlgFindFiles::on_btnClearResult);
    QMetaObject::connectSlotsByName(this);
}

DlgFindFiles::~DlgFindFiles()
{
    stopAndWait();
}

QStringList DlgFindFiles::defaultRootFolders()
{
    const QString sep = QDir::separator();
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString home = QDir::homePath();
    QDir dataParent(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    dataParent.cdUp();
    const QString parent = QDir::toNativeSeparators(dataParent.absolutePath());
    return {parent + sep + QStringLiteral("quillora_2022n"),
            parent + sep + QStringLiteral("quillora_2022e"),
            docs + sep + QStringLiteral("quillora") + sep + QStringLiteral("2023"),
            docs + sep + QStringLiteral("quillora-efile") + sep + QStringLiteral("2023"),
            docs + sep + QStringLiteral("quillora") + sep + QStringLiteral("2024"),
            docs + sep + QStringLiteral("quillora-efile") + sep + QStringLiteral("2024"),
            home,
            parent};
}

QStringList DlgFindFiles::suffixesForOption(int option)
{
    switch (option) {
    case 0: return {QStringLiteral("r23")};
    case 1: return {QStringLiteral("r24")};
    case 2: return {QStringLiteral("r22"), QStringLiteral("r21"), QStringLiteral("r20")};
    default: return {};
    }
}

void DlgFindFiles::on_btnSearch_clicked()
{
    if (m_worker)
        return;
    const QStringList suffixes = suffixesForOption(m_group->checkedId());
    if (suffixes.isEmpty()) {
        PromptService::instance().ask(PromptService::Warning, tr("Warning"),
                                      tr("Please choose search file option first!"), this);
        return;
    }
    m_worker = new ThreadFindFiles(this);
    connect(m_worker, &ThreadFindFiles::progressChanged, this, &DlgFindFiles::onProgressChanged, Qt::QueuedConnection);
    connect(m_worker, &ThreadFindFiles::searchFinished, this, &DlgFindFiles::onThreadFinished, Qt::QueuedConnection);
    connect(m_worker, &ThreadFindFiles::fileFound, this, &DlgFindFiles::onFileFound, Qt::QueuedConnection);
    connect(m_worker, &ThreadFindFiles::statusChanged, this, &DlgFindFiles::onStatusChanged, Qt::QueuedConnection);
    m_worker->setFileSuffixForSearch(m_roots, suffixes);
    m_worker->start();
}

void DlgFindFiles::on_btnStop_clicked()
{
    if (m_worker)
        m_worker->cancel();
}

void DlgFindFiles::onFileFound(const QString& path)
{
    addRow(path);
}

void DlgFindFiles::addRow(const QString& path)
{
    // The searched folders overlap (the home folder holds the documents
    // folder) and searches add to the list: each file is listed once.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (m_listed.contains(canonical.isEmpty() ? path : canonical))
        return;
    m_listed.insert(canonical.isEmpty() ? path : canonical);
    m_model.appendRow(new QStandardItem(path));
}

void DlgFindFiles::onStatusChanged(const QString& status)
{
    m_status = status;
}

void DlgFindFiles::onProgressChanged(int seconds)
{
    m_lblSearching->setText(QStringLiteral("(%2 seconds) %1").arg(m_status).arg(seconds));
}

void DlgFindFiles::onThreadFinished()
{
    m_status = QStringLiteral("search stopped");
    m_lblSearching->setText(m_status);
    if (m_worker) {
        m_worker->wait();
        m_worker->deleteLater();
    }
    m_worker = nullptr;
    saveToSaveFile();
}

bool DlgFindFiles::continueIfSearchStopped()
{
    if (!m_worker)
        return true;
    gMsgInformation(tr("Please stop the search process first"), this);
    return false;
}

void DlgFindFiles::on_btnClearResult()
{
    if (!continueIfSearchStopped())
        return;
    m_model.removeRows(0, m_model.rowCount());
    m_listed.clear();
}

void DlgFindFiles::on_btnOpenReturn()
{
    if (!continueIfSearchStopped())
        return;
    const QModelIndex index = m_listView->currentIndex();
    if (!index.isValid())
        return;
    QString path = m_model.data(index).toString();
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        gMsgInformation(tr("cannot read this file"), this);
        return;
    }
    if (m_host) {
        if (info.suffix().compare(QLatin1String("r24"), Qt::CaseInsensitive) == 0)
            m_host->openReturnFile(path);
        else
            m_host->importReturnFile(path);
    }
    QDialog::reject();
}

void DlgFindFiles::stopAndWait()
{
    if (!m_worker)
        return;
    // The results of a search cut short by closing are not saved.
    disconnect(m_worker, nullptr, this, nullptr);
    m_worker->cancel();
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
}

void DlgFindFiles::on_btnClose()
{
    stopAndWait();
    QDialog::reject();
}

void DlgFindFiles::reject()
{
    on_btnClose();
}

void DlgFindFiles::closeEvent(QCloseEvent* e)
{
    stopAndWait();
    QDialog::closeEvent(e);
}

void DlgFindFiles::loadFromSaveFile()
{
    MyWaitCursor wait;
    QFile file(m_saveFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.length() > 3)
            addRow(line);
    }
}

void DlgFindFiles::saveToSaveFile()
{
    if (m_model.rowCount() == 0 || m_saveFilePath.isEmpty())
        return;
    MyWaitCursor wait;
    QByteArray list;
    for (int row = 0; row < m_model.rowCount(); ++row)
        list += m_model.item(row)->text().toUtf8() + '\n';
    UserOnlyFile::saveBytes(m_saveFilePath, list, nullptr);
}
