#include "PrintJobData.h"
#include "PrintedForm.h"
#include "TaxDataForm.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1String kFolderPrefix("quillora-print-");

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// XML 1.0 carries no control characters but tab and line feed.
QString xmlSafe(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return text;
}

QString fieldText(const CTaxData_Form& form, const char* name)
{
    const CField* f = form.findField(QString::fromLatin1(name));
    CString text;
    if (f)
        f->writeToString(text);
    return QString(text).simplified();
}

// The person the printed forms belong to, from the T1 among them.
void writeTaxpayer(QXmlStreamWriter& xml, const std::vector<PrintForm>& forms)
{
    for (const PrintForm& item : forms) {
        if (!item.data || item.data->kind() != FROM_FORM || item.data->type() != FORM_T1)
            continue;
        const QString name = QStringList{fieldText(*item.data, "fld_FirstName"), fieldText(*item.data, "fld_LastName")}
                                 .join(QLatin1Char(' '))
                                 .trimmed();
        if (!name.isEmpty())
            xml.writeAttribute(QStringLiteral("taxpayer"), xmlSafe(name));
        const QString sin = fieldText(*item.data, "fld_SinNum");
        if (!sin.isEmpty())
            xml.writeAttribute(QStringLiteral("sin"), xmlSafe(sin));
        return;
    }
}

void writeForm(QXmlStreamWriter& xml, const PrintedForm& form)
{
    xml.writeAttribute(QStringLiteral("title"), xmlSafe(form.title));
    for (const PrintedSection& section : form.sections) {
        xml.writeStartElement(QStringLiteral("section"));
        if (!section.title.isEmpty())
            xml.writeAttribute(QStringLiteral("title"), xmlSafe(section.title));
        for (const PrintedLine& line : section.lines) {
            xml.writeStartElement(QStringLiteral("line"));
            if (!line.number.isEmpty())
                xml.writeAttribute(QStringLiteral("no"), line.number);
            xml.writeAttribute(QStringLiteral("caption"), xmlSafe(line.caption));
            if (line.sin)
                xml.writeAttribute(QStringLiteral("sin"), QStringLiteral("1"));
            xml.writeCharacters(xmlSafe(line.value));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
}

} // namespace

QByteArray PrintJobData::toXml(const QString& returnFilePath, bool spouse,
                               const std::vector<PrintForm>& forms)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("return"));
    xml.writeAttribute(QStringLiteral("file"), xmlSafe(returnFilePath));
    xml.writeAttribute(QStringLiteral("spouse"), spouse ? QStringLiteral("1") : QStringLiteral("0"));
    writeTaxpayer(xml, forms);
    for (const PrintForm& item : forms) {
        if (!item.data)
            continue;
        xml.writeStartElement(QStringLiteral("item"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(item.id));
        xml.writeStartElement(QStringLiteral("form"));
        xml.writeAttribute(QStringLiteral("kind"), QString::number(item.data->kind()));
        xml.writeAttribute(QStringLiteral("type"), QString::number(item.data->type()));
        PrintedForm printed = PrintedForm::of(*item.data, &PrintedFormTables::shared());
        if (!item.title.isEmpty())
            printed.title = item.title;
        writeForm(xml, printed);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return out;
}

bool PrintJobData::write(const QString& returnFilePath, bool spouse,
                         const std::vector<PrintForm>& forms)
{
    // QTemporaryDir makes its folder 0700, so nobody else can even list it.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') + kFolderPrefix
                                            + QStringLiteral("XXXXXX"));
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

int PrintJobData::removeStaleFolders(const QString& tempFolder)
{
    int removed = 0;
    const QDir temp(tempFolder);
    for (const QString& name : temp.entryList({kFolderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoSymLinks)) {
        const QString path = temp.filePath(name);
        struct stat info;
        // lstat: a link is never taken for a folder; another user's folder stays.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode)
            || info.st_uid != ::getuid())
            continue;
        if (QDir(path).removeRecursively())
            ++removed;
    }
    return removed;
}
