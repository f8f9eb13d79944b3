#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "Prompt.h"
#include "ReturnDocumentOwner.h"
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

bool Form_Return::hasFileToSave() const
{
    return m_owner->ownerHasFile();
}

void Form_Return::getFilepath(QString& out) const
{
    out = m_owner->ownerFilePath();
}

QString Form_Return::getTitle() const
{
    if (!hasFileToSave())
        return QStringLiteral("Untitled (unsaved)");
    QString path;
    getFilepath(path);
    return path;
}

void Form_Return::updateActionText()
{
    m_action->setText(m_name + QStringLiteral(" - ") + getTitle());
}

void Form_Return::setFilepath(QFileInfo* file)
{
    m_owner->ownerSetFilePath(file ? file->absoluteFilePath() : QString());
    updateActionText();
}

bool Form_Return::isChanged()
{
    return m_owner->ownerIsChanged();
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
    // The file reopens on the person and item in front.
    int kind = 0, type = 0, id = 0;
    m_tree->getSelectedData(kind, type, id);
    m_family->setCurrentForm(m_family->getCurIndv() == CFamilyTaxData::kSpouse ? 1 : 0, kind, id);
    QString target;
    getFilepath(target);
    path = target;
    QString why;
    const bool saved = m_owner->ownerSave(backup, &why);
    if (!saved && error)
        *error = why;
    saveLeftPaneSize();
    QApplication::restoreOverrideCursor();
    return saved ? 0 : 107;
}

int Form_Return::onCloseReturn(CString& path)
{
    path = m_owner->ownerFilePath();
    return m_owner->ownerClose() ? 1 : 0;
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

int Form_Return::saveReFileCopy(QString* newPath, QString* error, const QDateTime& now)
{
    if (!hasFileToSave()) {
        gMsgInformation(QStringLiteral("Please save current return to a file first!"), this);
        return 99;
    }
    QString original;
    getFilepath(original);
    const QString copy = reFileCopyPath(original, now);
    QFileInfo info(copy);
    setFilepath(&info);
    QString why;
    if (saveReturnFile(false, &why) != 0) {
        // The view stays on the original file, which was not touched.
        m_owner->ownerSetFilePath(original);
        updateActionText();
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
