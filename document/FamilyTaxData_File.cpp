#include "FamilyTaxData.h"
#include "MyDataStream.h"
#include "ReturnFileTexts.h"
#include "companion/TaxData_T1KSNew.h"
#include <QApplication>
#include <QFile>
#include "Prompt.h"
#include "UserOnlyFile.h"
#include <exception>

using namespace ReturnFileLayout;

namespace {

bool askPassword(QString& entry)
{
    return gMsgGetText(QStringLiteral("Enter password to open file"),
                       QStringLiteral("Please enter the password for this return file\n"
                                      "This return file is proetected by a password\n"
                                      "Press 'Cancel' button to cancel"),
                       true, entry, QApplication::activeWindow());
}

constexpr qint32 kSectionTag = 1;

} // namespace

bool CFamilyTaxData::shouldCheckReadPassword() const
{
    return primary()->fileVersion > kLastVersionWithoutPassword && primary()->hasReadPassword();
}

bool CFamilyTaxData::checkReadPassword(const CString& text) const
{
    return primary()->checkReadPassword(text);
}

void CFamilyTaxData::applyCoupledFlags()
{
    bool isCoupled = IsCoupledReturn();
    for (IndividualTaxData* p : {primary(), spouse()}) {
        CSetCoupledFlagObj visitor;
        p->EnumTaxForms(&visitor, &isCoupled);
        p->coupled = isCoupled;
    }
}

int CFamilyTaxData::serialize(unsigned char modeByte, MyDataStream& ar, unsigned writeVersion)
{
    if (ar.IsStoring()) {
        if (primary()->province == PROV_NONE) {
            ReturnFileTexts::showInformation(ReturnFileTexts::damaged());
            return RESULT_DAMAGED;
        }
        writeFamily(modeByte, ar, writeVersion);
        return ar.ok() ? RESULT_OK : RESULT_DAMAGED;
    }
    int result = RESULT_DAMAGED;
    try {
        result = readFamily(modeByte, ar);
    } catch (const std::exception& e) {
        qWarning("return file: reading stopped by an exception: %s", e.what());
        result = RESULT_DAMAGED;
    } catch (...) {
        qWarning("return file: reading stopped by an exception");
        result = RESULT_DAMAGED;
    }
    if (result == RESULT_DAMAGED)
        ReturnFileTexts::showInformation(ReturnFileTexts::damaged());
    return result;
}

void CFamilyTaxData::writeFamily(unsigned char modeByte, MyDataStream& ar, unsigned writeVersion)
{
    primary()->serialize(modeByte, ar, 0, writeVersion);
    spouse()->serialize(modeByte, ar, 1, writeVersion);
    dependants.serilize(int(writeVersion), ar);
    applyCoupledFlags();
    ar << kSectionTag << qint32(0);
    ar << kSectionTag << qint32(settings.spouseCurrent) << qint32(settings.primaryItemKind)
       << qint32(settings.spouseItemKind) << qint32(settings.primaryItemId)
       << qint32(settings.spouseItemId);
}

int CFamilyTaxData::readFamily(unsigned char modeByte, MyDataStream& ar)
{
    const int first = primary()->serialize(modeByte, ar, 0);
    if (first == RESULT_NOT_THIS_VERSION)
        qWarning("return file: data file not for this version");
    if (first < int(kFirstFileVersion))
        return first;
    if (primary()->province == PROV_NONE)
        return RESULT_DAMAGED;
    const int second = spouse()->serialize(modeByte, ar, 1);
    if (second < int(kFirstFileVersion))
        return second == RESULT_NOT_THIS_VERSION ? RESULT_NOT_THIS_VERSION : second;
    dependants.serilize(first, ar);
    if (!ar.ok())
        return RESULT_DAMAGED;

    QString entry;
    if (shouldCheckReadPassword() && (!askPassword(entry) || !checkReadPassword(entry)))
        return RESULT_PASSWORD_REFUSED;
    primary()->DoSthAfterReading();
    spouse()->DoSthAfterReading();
    // The summaries show the password the return was opened with; without
    // one they stay empty and the return stays unprotected.
    for (IndividualTaxData* person : {primary(), spouse()})
        if (TaxData_T1KSNew* summary = person->summary())
            summary->setOpenedPassword(entry);
    if (dependants.count() < DependantInfoStruct::kSlots)
        dependants.AllocData(DependantInfoStruct::kSlots);
    applyCoupledFlags();

    qint32 dropped = 0;
    ar >> dropped >> dropped;
    ar >> dropped >> settings.spouseCurrent >> settings.primaryItemKind >> settings.spouseItemKind
       >> settings.primaryItemId >> settings.spouseItemId;
    return ar.ok() ? RESULT_OK : RESULT_DAMAGED;
}

CFamilyTaxData* CFamilyTaxData::serializeFromFile(const CString& path, int& result, unsigned char modeByte)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result = RESULT_CANNOT_OPEN;
        return nullptr;
    }
    // Read whole, once: the reader then checks every length against the bytes
    // in memory instead of asking the file for its size at every field.
    const qint64 size = file.size();
    if (size > kMaxFileBytes) {
        ReturnFileTexts::showInformation(ReturnFileTexts::damaged());
        result = RESULT_DAMAGED;
        return nullptr;
    }
    QByteArray bytes(int(size), Qt::Uninitialized);
    const qint64 got = size > 0 ? file.read(bytes.data(), size) : 0;
    file.close();
    if (got < 0) {
        result = RESULT_CANNOT_OPEN;
        return nullptr;
    }
    bytes.truncate(int(got));
    auto* family = new CFamilyTaxData(MULTIPROVS_SINGLE);
    {
        MyDataStream ar(bytes);
        result = family->serialize(modeByte, ar);
    }
    if (result != RESULT_OK) {
        // A partly read return is never handed out: it could be saved over the file.
        delete family;
        return nullptr;
    }
    return family;
}

bool CFamilyTaxData::saveToFile(const QString& path, QString* error, unsigned char modeByte,
                                unsigned writeVersion)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (primary()->province == PROV_NONE)
        return fail(QStringLiteral("The return has no province of residence."));
    // A return holds names, S.I.N.s and amounts: the file is its owner's alone.
    return UserOnlyFile::save(
        path,
        [&](QByteArray& bytes) {
            MyDataStream ar(&bytes);
            const bool written = serialize(modeByte, ar, writeVersion) == RESULT_OK && ar.ok();
            if (written && bytes.size() > kMaxFileBytes)
                // Reading refuses a file this large: the old file stays rather than one that cannot open.
                return QStringLiteral("The return is too large to be saved.");
            return written ? QString() : QStringLiteral("The return could not be written.");
        },
        error);
}
