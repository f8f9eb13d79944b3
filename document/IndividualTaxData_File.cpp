/*
 * Saves one tax return to an archive and loads it back, with serialize choosing the direction.
 * writeRecord and readRecord walk one layout in the same order: version and year, optional
 * integers, reserved area, id counter and province, then forms, slips, notes and the barcode
 * block. The version number decides which optional parts are present, so a change on one side
 * needs its mirror on the other. The reader must know the province and have its plug-in loaded
 * before it creates forms, and it settles ids only after the last item has been read.
 */
#include "IndividualTaxData.h"
#include <algorithm>
#include <vector>
#include "filing/BarcodeSection.h"
#include "TaxTypes.h"
#include "FormCatalog.h"
#include "MyDataStream.h"
#include "Prompt.h"
#include "ReturnFileTexts.h"
#include "PasswordHash.h"
#include "TaxDataForm.h"
#include "notes/TaxData_TaxNote.h"
#include <algorithm>
#include <limits>

using namespace ReturnFileLayout;

void ReturnFileTexts::showInformation(const QString& text)
{
    PromptService::instance().ask(PromptService::Information, boxTitle(), text, nullptr);
}

namespace {

// The read password is checked without regard to letter case.
constexpr PasswordHash::Case kReadPasswordCase = PasswordHash::Case::Ignored;

void writeMarker(MyDataStream& ar)
{
    for (int i = 0; i < kMarkerLength; ++i)
        ar << qint8(kMarkerByte);
}

// Stops as soon as the stream fails, so a truncated file ends the loop early.
void skipBytes(MyDataStream& ar, int n)
{
    qint8 b;
    for (int i = 0; i < n && ar.ok(); ++i)
        ar >> b;
}

// The object's flag word follows its data; a file from before it gives none.
void writeFlagWord(MyDataStream& ar, unsigned version, const CTaxData_Form& data)
{
    if (version >= kFlagWordVersion)
        ar << quint32(data.flagWord());
}

void readFlagWord(MyDataStream& ar, unsigned version, CTaxData_Form& data)
{
    quint32 flags = 0;
    if (version >= kFlagWordVersion)
        ar >> flags;
    // Set even when nothing was read, so a form loaded a second time does not keep the flags of
    // its first load. A failed read counts as 0.
    data.setFlagWord(ar.ok() ? flags : 0);
}

} // namespace

// Returns the version on success in both directions; a failed read returns one of the RESULT_
// codes instead.
int IndividualTaxData::serialize(unsigned char, MyDataStream& ar, int, unsigned writeVersion)
{
    if (ar.IsStoring()) {
        writeRecord(ar, writeVersion);
        return int(writeVersion);
    }
    return readRecord(ar);
}

// Moves the first T1KS to the head and keeps the order of the rest: T1, SCH5, T1KS becomes T1KS,
// T1, SCH5. If it is missing or already leads, the list is not touched and formsChanged is not
// called.
void IndividualTaxData::AdjustT1KSToFrontPage()
{
    auto it = std::find_if(forms.begin(), forms.end(),
                           [](auto* i) { return i->type == FORM_T1KS; });
    if (it == forms.end() || it == forms.begin())
        return;
    STRUCT_FORMDATA_ITEM_2004* item = *it;
    forms.erase(it);
    forms.push_front(item);
    formsChanged();
}

// An empty password is kept as an empty text, not as the hash of one. The case rule must be the
// same here, in checkReadPassword and in writeRecord, or a correct entry would no longer match.
void IndividualTaxData::setReadPassword(const QString& password)
{
    readPassword = password.isEmpty() ? QString() : PasswordHash::make(password, kReadPasswordCase);
}

bool IndividualTaxData::checkReadPassword(const QString& entry) const
{
    return PasswordHash::check(readPassword, entry, kReadPasswordCase);
}

// Saving also changes the object: the form order, fileVersion, dataYear and the stored form of
// readPassword.
void IndividualTaxData::writeRecord(MyDataStream& ar, unsigned version)
{
    AdjustT1KSToFrontPage();
    fileVersion = version;
    dataYear = kFileTaxYear;
    ar << qint32(version) << qint32(kFileTaxYear);
    // The test is "greater than", so a file of exactly the named version does not hold the field.
    // readRecord uses the same comparisons; the flag word and the framed barcode use "at least".
    if (version > kVersionWithFirstExtraInt)
        ar << qint32(1);
    if (version > kVersionWithReservedInt)
        ar << qint32(reservedInt);
    // Never a password in clear: a text kept from an older file becomes its hash.
    readPassword = PasswordHash::toStoredForm(readPassword, kReadPasswordCase);
    // Both slots must be filled before the area is written: the reader decodes the items with the
    // key it finds in slot 2, not with its own gSerializeKey.
    reservedArea.setSlot(1, readPassword);
    reservedArea.setSlot(2, gSerializeKey);
    reservedArea.writeToArchive(ar);
    ar << qint32(nextUniqueId) << qint32(province);

    ar.writeCount(quint32(forms.size()));
    for (STRUCT_FORMDATA_ITEM_2004* item : forms) {
        ar << qint32(item->type);
        if (version > kVersionWithFormIds)
            ar << qint32(item->id) << qint32(item->sharedId);
        item->data->Serialize(version, gSerializeKey, ar);
        writeFlagWord(ar, version, *item->data);
    }
    ar.writeCount(quint32(slips.size()));
    for (STRUCT_SLIPDATA_ITEM_2004* item : slips) {
        ar << qint32(item->type) << qint32(item->id);
        if (version > kVersionWithSlipSharedId)
            ar << qint32(item->sharedId);
        item->data->Serialize(version, gSerializeKey, ar);
        writeFlagWord(ar, version, *item->data);
    }
    // The barcode block is written only after notes, so a version without notes ends here.
    if (version <= kVersionWithNotes)
        return;
    ar.writeCount(quint32(notes.size()));
    for (STRUCT_NOTEDATA_ITEM_2004* item : notes) {
        ar << qint32(1) << qint32(item->id);
        item->data->Serialize(version, gSerializeKey, ar);
    }
    if (version > kVersionWithBarcode) {
        writeMarker(ar);
        // The paper return's barcode data, rebuilt from the forms on every save.
        BarcodeSection(*this).write(ar);
        writeMarker(ar);
    }
}

// Fills the object as it goes, so a failure leaves it partly loaded. Returns the file's version or
// a RESULT_ code.
int IndividualTaxData::readRecord(MyDataStream& ar)
{
    qint32 version = 0, year = 0;
    ar >> version >> year;
    if (!ar.ok())
        return RESULT_DAMAGED;
    fileVersion = unsigned(version);
    dataYear = year;
    // The upper 16 bits must be 1: 0x00010005 passes, while 0x00020000 gives 2 and is refused.
    if ((quint32(version) >> 16) != 1) {
        ReturnFileTexts::showInformation(ReturnFileTexts::damaged());
        return RESULT_BAD_VERSION;
    }
    if (unsigned(version) > kCurrentFileVersion) {
        ReturnFileTexts::showInformation(ReturnFileTexts::tooNew());
        return RESULT_BAD_VERSION;
    }
    const unsigned v = unsigned(version);
    qint32 dropped = 0;
    // Read only to move the stream past it.
    if (v > kVersionWithFirstExtraInt)
        ar >> dropped;
    reservedInt = -100;
    if (v > kVersionWithReservedInt)
        ar >> reservedInt;
    reservedArea.readFromArchive(ar);
    readPassword = v <= kLastVersionWithoutPassword ? CString() : reservedArea.slot(1);
    const CString key = reservedArea.slot(2);
    qint32 nextId = 0, prov = 0;
    ar >> nextId >> prov;
    if (!ar.ok())
        return RESULT_DAMAGED;
    // A province number above the known range is reported as belonging to another version, while a
    // negative one below marks the stream corrupt.
    if (prov > kProvinceCount)
        return RESULT_NOT_THIS_VERSION;
    if (prov < 0 || nextId < 0) {
        ar.setCorrupt();
        return RESULT_DAMAGED;
    }
    nextUniqueId = nextId;
    province = prov;
    // Comes before the form loop because provincial forms are created by the plug-in.
    provMgr.setMainProvince(ENUMTYPE_PROVINCE(province));
    if (!loadProvincePlugin())
        return RESULT_FORM_NOT_CREATED;

    bool haveSummary = false;
    t1mUnusedAmount = 0.0;
    // Items read without a usable id (none stored, or 0) take one once the
    // whole record is read, above every id it holds: numbered as they come,
    // from a stored counter of 0 they would take ids items read later hold.
    std::vector<int*> unnumbered;
    const quint32 formCount = ar.readCount(kMaxItemsPerList, 4);
    for (quint32 i = 0; i < formCount && ar.ok(); ++i) {
        qint32 type = 0, id = 0, sharedId = 0;
        ar >> type;
        if (v > kVersionWithFormIds)
            ar >> id >> sharedId;
        if (!ar.ok())
            break;
        // An unwanted form, such as a second T1KS, is still created and read, since only its own
        // Serialize can move the stream past its data. It is removed at the end of the pass.
        bool keep = !isDataTypeSerializationSkipped(ENUMTYPE_FORM(type));
        if (type == FORM_T1KS) {
            keep = keep && !haveSummary;
            haveSummary = true;
        }
        // A form allowed once is read into the item already there, so a duplicate in the file
        // overwrites the earlier data and keeps the earlier id.
        STRUCT_FORMDATA_ITEM_2004* existing = nullptr;
        if (keep && !FormCatalog::isMultipleForm(type))
            existing = GetFormDataItem(ENUMTYPE_FORM(type), 0, false);
        STRUCT_FORMDATA_ITEM_2004* item =
            existing ? existing : NewFormDataItem(ENUMTYPE_FORM(type), id, keep, sharedId, false);
        if (!item)
            return RESULT_FORM_NOT_CREATED;
        if (!existing && id <= 0)
            unnumbered.push_back(&item->id);
        item->data->Serialize(v, key, ar);
        readFlagWord(ar, v, *item->data);
        // Last year's unused moving expenses: every T1-M's.
        if (type == FORM_T1M)
            if (auto* unused = dynamic_cast<CFloatField*>(item->data->findField(QStringLiteral("fld_unused_amt"))))
                t1mUnusedAmount += unused->value();
        // An item that is not kept was always newly made, because existing is looked up only when
        // keep is true. Its id pointer, if stored, is the last one and must go before the item is
        // deleted.
        if (!keep) {
            if (!unnumbered.empty() && unnumbered.back() == &item->id)
                unnumbered.pop_back();
            RemoveFormData(item->data, false, false);
            delete item;
        }
    }
    if (!ar.ok())
        return RESULT_DAMAGED;

    const quint32 slipCount = ar.readCount(kMaxItemsPerList, 8);
    for (quint32 i = 0; i < slipCount && ar.ok(); ++i) {
        qint32 type = 0, id = 0, sharedId = 0;
        ar >> type >> id;
        if (v > kVersionWithSlipSharedId)
            ar >> sharedId;
        if (!ar.ok())
            break;
        STRUCT_SLIPDATA_ITEM_2004* item = NewSlipData(ENUMTYPE_SLIP(type), id, sharedId);
        if (!item)
            return RESULT_SLIP_NOT_CREATED;
        if (id <= 0)
            unnumbered.push_back(&item->id);
        item->data->Serialize(v, key, ar);
        readFlagWord(ar, v, *item->data);
    }
    if (!ar.ok())
        return RESULT_DAMAGED;

    if (v > kVersionWithNotes) {
        const quint32 noteCount = ar.readCount(kMaxItemsPerList, 8);
        for (quint32 i = 0; i < noteCount && ar.ok(); ++i) {
            qint32 kind = 0, id = 0;
            ar >> kind >> id;
            if (!ar.ok())
                break;
            STRUCT_NOTEDATA_ITEM_2004* item = NewNoteData(id);
            if (!item)
                return RESULT_NOTE_NOT_CREATED;
            if (id <= 0)
                unnumbered.push_back(&item->id);
            item->data->Serialize(v, key, ar);
        }
        // skipBarcodeBlock returns true when its scan has already consumed the closing marker;
        // otherwise the marker is skipped here.
        if (v > kVersionWithBarcode) {
            skipBytes(ar, kMarkerLength);
            if (!skipBarcodeBlock(ar, v))
                skipBytes(ar, kMarkerLength);
        }
    }
    if (!ar.ok())
        return RESULT_DAMAGED;
    // A counter at or below an id already used would hand that id out again.
    // (From the stored counter: the items read without an id took theirs from it meanwhile.)
    qint64 next = std::max(nextId, 1);
    // Forms, slips and notes share one id sequence. With a stored counter of 5, ids 3 and 9 and
    // one item without an id, next rises to 10, that item gets 10 and the counter becomes 11. The
    // sum is done in 64 bits so that adding 1 to the largest int cannot overflow.
    auto above = [&](int& id) {
        if (std::find(unnumbered.begin(), unnumbered.end(), &id) == unnumbered.end())
            next = std::max(next, qint64(id) + 1);
    };
    for (auto* i : forms)
        above(i->id);
    for (auto* i : slips)
        above(i->id);
    for (auto* i : notes)
        above(i->id);
    for (int* id : unnumbered)
        *id = int(std::min<qint64>(next++, std::numeric_limits<int>::max()));
    nextUniqueId = int(std::min<qint64>(next, std::numeric_limits<int>::max()));
    return int(v);
}

bool IndividualTaxData::skipBarcodeBlock(MyDataStream& ar, unsigned version)
{
    if (version >= kFirstVersionWithFramedBarcode) {
        // The texts are never read back: each is passed over by its length,
        // which is bounded, so a damaged length cannot exhaust memory.
        auto skipText = [&ar]() {
            qint32 length = 0;
            ar >> length;
            if (length <= 0)
                return false;
            if (quint32(length) > kMaxBarcodeTextBytes) {
                ar.setCorrupt();
                return false;
            }
            ar.skipRaw(quint32(length));
            return true;
        };
        // A first text of length zero or less ends the block, with no count after it.
        if (!skipText())
            return false;
        const quint32 texts = ar.readCount(kMaxItemsPerList, 4);
        for (quint32 i = 0; i < texts && ar.ok(); ++i)
            skipText();
        return false;
    }
    // Older files: the block ends where the closing marker begins.
    int run = 0;
    for (int i = 0; i < kBarcodeScanLimit && ar.ok(); ++i) {
        qint8 b = 0;
        ar >> b;
        run = b == kMarkerByte ? run + 1 : 0;
        if (run == kMarkerLength)
            return true;  // the closing marker is already read
    }
    ar.setCorrupt();
    return false;
}
