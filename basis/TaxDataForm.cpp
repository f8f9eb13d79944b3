#include "TaxDataForm.h"
#include "AddressKeyedTable.h"
#include "Dependants.h"
#include "Money.h"
#include "MyDataStream.h"
#include "PageTabs.h"
#include "WSBaseData.h"
#include <QXmlStreamWriter>
#include <algorithm>
#include <atomic>
#include <typeinfo>
#include <unordered_map>
#include <vector>

const CString gSerializeKey = "Quillora-T1-KEY";  // 15 characters

quint64 CTaxData_Form::nextSerial()
{
    // Batches make forms on several threads at once.
    static std::atomic<quint64> last{0};
    return ++last;
}

CTaxData_Form::CTaxData_Form(ENUMTYPE_FORM type) : m_kind(FROM_FORM), m_type(type) {}
CTaxData_Form::CTaxData_Form(ENUMTYPE_SLIP type) : m_kind(FROM_SLIP), m_type(type) {}
CTaxData_Form::CTaxData_Form(ENUMTYPE_TAXWIZARD type) : m_kind(FROM_TAXWIZARD), m_type(type) {}
// Fields asked for by names the code spells out, per form: each name found
// once by its text, then by the address of its text.
struct CTaxData_Form::NameCache
{
    static constexpr size_t kMostNames = 4096;
    AddressKeyedTable<CField*> own{kMostNames};
    AddressKeyedTable<CField*> anywhere{kMostNames};

    // The field kept for the name in table, else the one resolve gives (then kept).
    template <typename Resolve> static CField* lookUp(AddressKeyedTable<CField*>& table, const char* name, Resolve resolve)
    {
        if (CField* const* kept = table.find(name))
            return *kept;
        CField* field = resolve();
        table.put(name, field);
        return field;
    }
};

namespace {

// Every form of a class registers the same fields in the same order: where a
// form's own field of a name stands, learnt from one form of the class, is
// where a fresh form of it has that field too (checked by its name before
// use). A return read for a batch then finds its names without building a
// table per form. Per thread: batches work returns side by side. A class is
// known by the address of its type's name, never read: a plug-in's classes
// go when it is unloaded, and another class may later come at that address.
class ClassFieldPlaces
{
public:
    static AddressKeyedTable<int>& of(const std::type_info& type)
    {
        thread_local std::unordered_map<const void*, AddressKeyedTable<int>> tables;
        const void* key = type.name();
        auto it = tables.find(key);
        if (it == tables.end())
            it = tables.emplace(key, AddressKeyedTable<int>(kMostNames)).first;
        return it->second;
    }
    static constexpr size_t kMostNames = 4096;
};

} // namespace

CTaxData_Form::~CTaxData_Form() = default;

void CTaxData_Form::getPageTabs(PageTabs&) {}

int CTaxData_Form::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    PageTabs tabs;
    getPageTabs(tabs);
    return tabs.buildAll(pages, parent);
}

QString CTaxData_Form::pageLayoutKey() const { return QString(); }

std::vector<const CField*> CTaxData_Form::shownUnregisteredFields() const { return {}; }

QString CTaxData_Form::dependantsListKey() const
{
    return m_depInfo ? m_depInfo->listKey() : QString();
}

CTaxData_Form& CTaxData_Form::operator=(CTaxData_Form& other)
{
    if (&other == this || other.m_kind != m_kind || other.m_type != m_type
        || other.m_worksheets.size() != m_worksheets.size())
        return *this;
    m_fields.copyFrom(other.m_fields);
    for (size_t i = 0; i < m_worksheets.size(); ++i)
        m_worksheets[i]->copyFrom(*other.m_worksheets[i]);
    return *this;
}

bool CTaxData_Form::operator!=(CTaxData_Form& other)
{
    if (other.m_kind != m_kind || other.m_type != m_type
        || other.m_worksheets.size() != m_worksheets.size())
        return true;
    if (m_fields.differs(other.m_fields))
        return true;
    for (size_t i = 0; i < m_worksheets.size(); ++i)
        if (m_worksheets[i]->differs(*other.m_worksheets[i]))
            return true;
    return false;
}

bool CTaxData_Form::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

void CTaxData_Form::ChangeToNewYearData(bool keepAll)
{
    if (!keepAll)
        m_fields.resetAll();
    for (CWSBaseData* ws : m_worksheets)
        ws->ChangeToNewYearData(keepAll);
}

void CTaxData_Form::SyncSharedData(CTaxData_Form*) {}
bool CTaxData_Form::IsShared() { return false; }

void CTaxData_Form::Serialize(unsigned version, const CString&, MyDataStream& ar)
{
    m_fields.serialize(version, ar);
    for (CWSBaseData* ws : m_worksheets)
        ws->Serialize(version, ar);
}

void CTaxData_Form::GetDisplayName(CString& name)
{
    name = m_standardName.isEmpty() ? CString(QStringLiteral("Form %1").arg(m_type)) : m_standardName;
}

long CTaxData_Form::Calculate() { return 0; }
long CTaxData_Form::Calculate02() { return 0; }

void CTaxData_Form::Warning(std::list<CString>&) {}
int CTaxData_Form::Validate(unsigned char, std::list<CString>&) { return 0; }

void CTaxData_Form::ValidateAndCorrect()
{
    for (CField* f : m_fields.correcting())
        f->ValidateAndCorrect();
}

void CTaxData_Form::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
void CTaxData_Form::SetDepInfo(DependantInfoStruct* dependants) { m_depInfo = dependants; }

CField* CTaxData_Form::findField(const QString& name) const
{
    if (CField* f = m_fields.find(name))
        return f;
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot <= 0)
        return nullptr;
    const QString wsName = name.left(dot);
    for (CWSBaseData* ws : m_worksheets)
        if (ws->name() == wsName)
            return ws->findField(name.mid(dot + 1));
    return nullptr;
}

CField* CTaxData_Form::findField(const char* name) const
{
    if (!name)
        return nullptr;
    if (!m_nameCache)
        m_nameCache = std::make_unique<NameCache>();
    return NameCache::lookUp(m_nameCache->own, name, [&]() -> CField* {
        AddressKeyedTable<int>& places = ClassFieldPlaces::of(typeid(*this));
        const std::vector<CField*>& own = fields();
        if (const int* at = places.find(name))
            if (size_t(*at) < own.size() && own[size_t(*at)]->name() == QLatin1String(name))
                return own[size_t(*at)];
        CField* field = findField(QString::fromLatin1(name));
        if (field && field->name() == QLatin1String(name)) {
            const auto it = std::find(own.begin(), own.end(), field);
            if (it != own.end())
                places.put(name, int(it - own.begin()));
        }
        return field;
    });
}

CField* CTaxData_Form::findFieldAnywhere(const char* name) const
{
    if (!name)
        return nullptr;
    if (!m_nameCache)
        m_nameCache = std::make_unique<NameCache>();
    return NameCache::lookUp(m_nameCache->anywhere, name, [&]() -> CField* {
        if (CField* field = findField(name))
            return field;
        const QString text = QString::fromLatin1(name);
        for (CWSBaseData* ws : m_worksheets)
            if (CField* field = ws->findField(text))
                return field;
        return nullptr;
    });
}

void CTaxData_Form::writeToStringMap(QMap<QString, QString>& map) const
{
    m_fields.writeToMap(map);
    for (CWSBaseData* ws : m_worksheets)
        ws->registry().writeToMap(map, ws->name() + QLatin1Char('.'));
}

void CTaxData_Form::readFromStringMap(const QMap<QString, QString>& map)
{
    m_fields.readFromMap(map);
    for (CWSBaseData* ws : m_worksheets)
        ws->registry().readFromMap(map, ws->name() + QLatin1Char('.'));
}

void CTaxData_Form::SerializeXml(QString& out)
{
    QXmlStreamWriter w(&out);
    w.writeStartElement(QStringLiteral("form"));
    w.writeAttribute(QStringLiteral("kind"), QString::number(m_kind));
    w.writeAttribute(QStringLiteral("type"), QString::number(m_type));
    CString title;
    GetDisplayName(title);
    w.writeAttribute(QStringLiteral("name"), title);
    auto writeField = [&w](const CField& f, const QString& name) {
        if (!f.canFieldSavedInXML())
            return;
        CString text;
        f.writeToXmlForPdf(text);
        w.writeStartElement(QStringLiteral("f"));
        w.writeAttribute(QStringLiteral("n"), name);
        if (f.lineCode())
            w.writeAttribute(QStringLiteral("line"), QString::number(f.lineCode()));
        w.writeCharacters(text);
        w.writeEndElement();
    };
    auto writeFields = [&writeField](const FieldRegistry& reg, const QString& prefix) {
        for (CField* f : reg.fields())
            writeField(*f, prefix + f->name());
    };
    writeFields(m_fields, QString());
    for (CWSBaseData* ws : m_worksheets)
        writeFields(ws->registry(), ws->name() + QLatin1Char('.'));
    std::vector<std::pair<QString, const CField*>> extras;
    appendXmlExtras(extras);
    for (const auto& extra : extras)
        writeField(*extra.second, extra.first);
    w.writeEndElement();
}

void CTaxData_Form::appendXmlExtras(std::vector<std::pair<QString, const CField*>>&) {}

void CTaxData_Form::addField(CField& field, const char* name)
{
    m_fields.add(field, name);
}

void CTaxData_Form::addFields(std::initializer_list<NamedField> fields)
{
    for (const NamedField& f : fields)
        addField(f.field, f.name);
}

void CTaxData_Form::addWorksheet(CWSBaseData& worksheet, const char* name)
{
    worksheet.setName(QString::fromLatin1(name));
    m_worksheets.push_back(&worksheet);
}

void CTaxData_Form::addFieldOldName(const char* current, const char* old)
{
    m_fields.addOldName(QString::fromLatin1(current), QString::fromLatin1(old));
}

// ---- CSharableTaxData_Form -------------------------------------------------

CSharableTaxData_Form::CSharableTaxData_Form(ENUMTYPE_FORM type) : CTaxData_Form(type)
{
    registerShareFields();
}

CSharableTaxData_Form::CSharableTaxData_Form(ENUMTYPE_SLIP type) : CTaxData_Form(type)
{
    registerShareFields();
}

void CSharableTaxData_Form::registerShareFields()
{
    addField(m_keepOwnShare, "fld_keep_own_share");
    addField(m_sharedReserved, "fld_share_reserved");
}

bool CSharableTaxData_Form::IsShared()
{
    const double pct = ownershipPercent().value();
    return pct < 100.0 && IsPositiveAmount(100.0 - pct);
}

void CSharableTaxData_Form::SyncSharedData(CTaxData_Form* twin)
{
    auto* other = dynamic_cast<CSharableTaxData_Form*>(twin);
    if (!other || other == this)
        return;
    const double ownPct = ownershipPercent().value();
    const bool keepOwn = keepsOwnShare();
    const int ownFlag = m_keepOwnShare.value();
    QMap<QString, QString> saved;
    CString text;
    for (const QString& name : ownMemberNames())
        if (CField* f = findField(name)) {
            f->writeToString(text);
            saved.insert(name, text);
        }
    // Virtual: the derived class's assignment copies its extras too.
    static_cast<CTaxData_Form&>(*this) = *twin;
    readFromStringMap(saved);
    ownershipPercent() = keepOwn ? ownPct : 100.0 - other->ownershipPercent().value();
    m_keepOwnShare = ownFlag;
}

void CSharableTaxData_Form::takeOverChangedStatement(CSharableTaxData_Form& changed, const std::vector<CField*>& own)
{
    const double ownPct = ownershipPercent().value();
    std::vector<CString> kept(own.size());
    for (size_t i = 0; i < own.size(); ++i)
        own[i]->writeToString(kept[i]);
    // Virtual: the derived class's assignment copies its extras too.
    static_cast<CTaxData_Form&>(*this) = changed;
    ownershipPercent() = m_keepOwnShare.isChecked() ? ownPct : 100.0 - changed.ownershipPercent().value();
    for (size_t i = 0; i < own.size(); ++i)
        own[i]->readFromString(kept[i]);
}
