#include "AppServices.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "Prompt.h"
#include "ReturnDocumentOwner.h"
#include "ViewSettings.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

bool Form_Return::hasFileToSave() const
{
    if (m_owner)
        return m_owner->ownerHasFile();
    return !m_folder.isEmpty() && !m_fileName.isEmpty();
}

void Form_Return::getFilepath(QString& out) const
{
    if (m_owner) {
        out = m_owner->ownerFilePath();
        return;
    }
    out = m_folder + QDir::separator() + m_fileName;
}

QString Form_Return::getTitle() const
{
    if (!hasFileToSave())
        return QStringLiteral("Untitled (unsaved)");
    QString path;
    getFilepath(path);
    return path;
}

void Form_Return::setFilepath(QFileInfo* file)
{
    if (m_owner) {
        m_owner->ownerSetFilePath(file ? file->absoluteFilePath() : QString());
        m_action->setText(m_name + QStringLiteral(" - ") + getTitle());
        return;
    }
    if (file) {
        m_folder = QDir::toNativeSeparators(file->absolutePath());
        m_fileName = file->fileName();
    } else {
        m_folder.clear();
        m_fileName.clear();
    }
    m_action->setText(m_name + QStringLiteral(" - ") + getTitle());
}

int Form_Return::_updateLogEntry()
{
    if (m_owner)
        return 0;  // the owner records its saves
    if (!m_family || !hasFileToSave())
        return 99;
    if (AppServices* app = AppServices::instance()) {
        CString first, second;
        m_family->getFamilyFullName(first, second);
        QString path;
        getFilepath(path);
        app->saveReturnEntry(first, second, path);
    }
    return 0;
}

bool Form_Return::isChanged()
{
    if (m_owner)
        return m_owner->ownerIsChanged();
    return m_family && m_snapshot && *m_family != *m_snapshot;
}

int Form_Return::saveReturnFile(bool backup, QString* error)
{
    CString path;
    return saveReturnFile(path, backup, error);
}

int Form_Return::saveReturnFile(CString& path, bool backup, QString* error)
{
    if (!m_family)
        return 99;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int kind = 0, type = 0, id = 0;
    m_tree->getSelectedData(kind, type, id);
    m_family->setCurrentForm(m_family->getCurIndv() == CFamilyTaxData::kSpouse ? 1 : 0, kind, id);
    QString target;
    getFilepath(target);
    path = target;

    QString why;
    if (m_owner) {
        const bool saved = m_owner->ownerSave(backup, &why);
        if (!saved && error)
            *error = why;
        saveLeftPaneSize();
        QApplication::restoreOverrideCursor();
        return saved ? 0 : 107;
    }
    const QFileInfo info(target);
    if (backup && ViewSettings::saveBackup() && info.exists()) {
        const QString backupPath = QStringLiteral("%1%2%3_backup.%4")
                                       .arg(QFileInfo(info.canonicalFilePath()).absolutePath(), QDir::separator(),
                                            info.baseName(), info.completeSuffix());
        m_family->saveToFile(backupPath, nullptr);
    }
    int result = 0;
    if (m_family->saveToFile(target, &why)) {
        if (!m_snapshot->softCopy(*m_family)) {
            m_snapshot->FreeData();
            delete m_snapshot;
            m_snapshot = new CFamilyTaxData(m_family->mode);
            *m_snapshot = *m_family;
        }
        _updateLogEntry();
    } else {
        result = 107;
        if (error)
            *error = why;
    }
    saveLeftPaneSize();
    QApplication::restoreOverrideCursor();
    return result;
}

int Form_Return::onCloseReturn(CString& path)
{
    if (m_owner) {
        path = m_owner->ownerFilePath();
        return m_owner->ownerClose() ? 1 : 0;
    }
    if (!hasFileToSave()) {
        if (gMsgQuestion(tr("You haven't save this return file, confirm 'Yes' to discard this return file?"))
            != PromptService::Yes)
            return 0;
    } else if (isChanged()) {
        const PromptService::Answer a = gMsgQuestionCancel(
            tr("Do you want to save changed data to return file before closing?\n\n'Yes' to save it, 'No' to "
               "discard changes, or 'Cancel' closing"),
            this);
        if (a == PromptService::Cancel)
            return 0;
        if (a == PromptService::Yes) {
            QString why;
            if (saveReturnFile(path, true, &why) != 0) {
                // Closing now would lose the edits: keep the view open.
                gMsgCritical(QStringLiteral("The return could not be saved: %1").arg(why), this);
                return 0;
            }
        }
    }
    destroyFormTabs();
    return 1;
}

QString Form_Return::reFileCopyPath(const QString& original, const QDateTime& now)
{
    static const QRegularExpression suffix(QStringLiteral("\\.r24$"), QRegularExpression::CaseInsensitiveOption);
    QString stem = original;
    stem.remove(suffix);
    stem += QStringLiteral("_RF") + now.toString(QStringLiteral("yyMMddHHmm"));
    QString candidate = stem + QStringLiteral(".r24");
    for (int n = 2; QFileInfo::exists(candidate) || candidate == original; ++n)
        candidate = stem + QStringLiteral("_%1.r24").arg(n);
    return candidate;
}

int Form_Return::saveReFileCopy(QString* newPath, QString* error)
{
    if (!hasFileToSave()) {
        gMsgInformation(QStringLiteral("Please save current return to a file first!"), this);
        return 99;
    }
    QString original;
    getFilepath(original);
    const QString copy = reFileCopyPath(original, QDateTime::currentDateTime());
    const QString oldFolder = m_folder, oldName = m_fileName;
    QFileInfo info(copy);
    setFilepath(&info);
    QString why;
    if (saveReturnFile(false, &why) != 0) {
        // The view stays on the original file, which was not touched.
        if (m_owner) {
            m_owner->ownerSetFilePath(original);
        } else {
            m_folder = oldFolder;
            m_fileName = oldName;
        }
        m_action->setText(m_name + QStringLiteral(" - ") + getTitle());
        if (error)
            *error = why;
        return 107;
    }
    if (newPath)
        *newPath = copy;
    gMsgInformation(QStringLiteral("ReFile copied a new file named [%1] to handle amendment. Original file is untouched.")
                        .arg(QDir::toNativeSeparators(copy)));
    return 0;
}
