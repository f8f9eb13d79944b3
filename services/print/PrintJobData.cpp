#include "PrintJobData.h"
#include "TaxDataForm.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

QByteArray PrintJobData::toXml(const QString& returnFilePath, bool spouse,
                               const std::vector<PrintForm>& forms)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<return file=\"%1\" spouse=\"%2\">\n")
                      .arg(returnFilePath.toHtmlEscaped())
                      .arg(spouse ? 1 : 0);
    for (const PrintForm& item : forms) {
        if (!item.data)
            continue;
        QString form;
        item.data->SerializeXml(form);
        xml += QStringLiteral("<item id=\"%1\">").arg(item.id) + form + QStringLiteral("</item>\n");
    }
    xml += QStringLiteral("</return>\n");
    return xml.toUtf8();
}

bool PrintJobData::write(const QString& returnFilePath, bool spouse,
                         const std::vector<PrintForm>& forms)
{
    // QTemporaryDir makes its folder 0700, so nobody else can even list it.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quillora-print-XXXXXX"));
    if (!m_dir->isValid()) {
        m_error = m_dir->errorString();
        m_dir.reset();
        return false;
    }
    const QString path = m_dir->filePath(QStringLiteral("return.xml"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly)
        || file.write(toXml(returnFilePath, spouse, forms)) < 0 || !file.commit()) {
        m_error = file.errorString();
        m_dir.reset();
        return false;
    }
    QFile::setPermissions(path, kOwnerOnly);
    m_filePath = path;
    return true;
}
