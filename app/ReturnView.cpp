#include "ReturnView.h"
#include "AppServices.h"
#include "FamilyTaxData.h"
#include "Prompt.h"
#include "Utilities.h"
#include "UserOnlyFile.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
void release(CFamilyTaxData*& family)
{
    if (!family)
        return;
    family->FreeData();
    delete family;
    family = nullptr;
}
}

ReturnView::Factory& ReturnView::factory()
{
    static Factory make = [](CFamilyTaxData* family, const QString& path, int sequence, int fontSize,
                             QWidget* parent) -> ReturnView* {
        Q_UNUSED(fontSize);
        return new ReturnView(family, path, sequence, parent);
    };
    return make;
}

ReturnView::ReturnView(CFamilyTaxData* family, const QString& filePath, int sequence, QWidget* parent)
    : QWidget(parent), m_family(family), m_name(QStringLiteral("Return %1").arg(sequence))
{
    m_action = new QAction(this);
    m_action->setObjectName(m_name);
    setFilepath(filePath);
    takeSnapshot();
    updateLogEntry();
}

ReturnView::~ReturnView()
{
    release(m_family);
    release(m_snapshot);
}

QString ReturnView::getFilepath() const { return m_folder + QDir::separator() + m_fileName; }

QString ReturnView::getTitle() const
{
    return hasFileToSave() ? getFilepath() : QStringLiteral("Untitled (unsaved)");
}

void ReturnView::setFilepath(const QString& path)
{
    if (path.isEmpty()) {
        m_folder.clear();
        m_fileName.clear();
    } else {
        const QFileInfo info(path);
        m_folder = QDir::toNativeSeparators(info.absolutePath());
        m_fileName = info.fileName();
    }
    updateActionText();
}

void ReturnView::updateActionText() { m_action->setText(m_name + QStringLiteral(" - ") + getTitle()); }

void ReturnView::takeSnapshot()
{
    if (m_snapshot && m_snapshot->softCopy(*m_family))
        return;
    release(m_snapshot);
    m_snapshot = new CFamilyTaxData(m_family->mode);
    *m_snapshot = *m_family;
}

bool ReturnView::isChanged() { return *m_family != *m_snapshot; }

void ReturnView::updateLogEntry()
{
    AppServices* app = AppServices::instance();
    if (!app || !hasFileToSave())
        return;
    CString first, second, sin1, sin2;
    m_family->getFamilyFullName(first, second);
    m_family->primary()->getFedStringClaimed(1, sin1);
    if (m_family->IsCoupledReturn())
        m_family->spouse()->getFedStringClaimed(1, sin2);
    app->saveReturnEntry(first, second, CString(getFilepath()), sin1, sin2);
}

bool ReturnView::saveReturnFile(bool backup, QString* error)
{
    MyWaitCursor wait;
    const QString path = getFilepath();
    AppServices* app = AppServices::instance();
    const bool backupOn = app && app->config().SaveBackup != 0;
    const QFileInfo info(path);
    // The backup keeps the file as it was before this save, beside it. A link
    // there is replaced by the save, never followed (what it points to stays
    // as it was), so it takes no backup either.
    if (backup && backupOn && info.isFile() && !info.isSymLink()) {
        const QString backupPath = info.absolutePath() + QDir::separator() + info.baseName()
                                   + QStringLiteral("_backup.") + info.completeSuffix();
        QFile previous(path);
        QString backupError;
        if (!previous.open(QIODevice::ReadOnly))
            backupError = previous.errorString();
        else if (!UserOnlyFile::saveBytes(backupPath, previous.readAll(), &backupError) && backupError.isEmpty())
            backupError = QStringLiteral("the backup could not be written");
        if (!backupError.isEmpty()) {
            if (error)
                *error = backupError;
            return false;
        }
    }
    QString why;
    if (!m_family->saveToFile(path, &why, AppServices::s_appPurpose)) {
        if (error)
            *error = why.isEmpty() ? QStringLiteral("the file could not be written") : why;
        return false;
    }
    takeSnapshot();
    updateLogEntry();
    return true;
}

bool ReturnView::onCloseReturn()
{
    // The buttons say what they do and Cancel is the default: a return is
    // not lost by an answer given out of habit or a stray key.
    if (!hasFileToSave()) {
        QStringList buttons{tr("&Discard")};
        if (m_saveAs)
            buttons << tr("&Save As...");
        buttons << tr("Cancel");
        const int cancel = int(buttons.size()) - 1;
        const int choice = gMsgChoice(m_saveAs ? tr("You haven't saved this return file. Discard it, or save it first?")
                                               : tr("You haven't saved this return file. Discard it?"),
                                      buttons, cancel, cancel);
        if (choice == cancel)
            return false;
        // Closes only once the return is in its file.
        if (choice != 0 && !(m_saveAs(*this) && hasFileToSave() && !isChanged()))
            return false;
    } else if (isChanged()) {
        enum { Save, Discard, Cancel };
        const int choice = gMsgChoice(tr("Do you want to save changed data to return file before closing?"),
                                      {tr("&Save"), tr("&Discard"), tr("Cancel")}, Cancel, Cancel, this);
        if (choice != Save && choice != Discard)
            return false;
        if (choice == Save) {
            QString error;
            if (!saveReturnFile(true, &error)) {
                gMsgCritical(QStringLiteral("The return could not be saved to %1: %2\nThe return stays open.")
                                 .arg(getFilepath(), error),
                             this);
                return false;
            }
        }
    }
    destroyFormTabs();
    return true;
}

QString ReturnView::statusLine() const { return m_family->GetReturnStatusString(0); }
