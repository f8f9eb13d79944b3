#pragma once
#include "BasisGlobal.h"
#include "FieldRegistry.h"
#include "Fields.h"
#include "TaxTypes.h"
#include <QObject>
#include <initializer_list>
#include <list>
#include <memory>
#include <vector>

class BaseTaxPage;
class CWSBaseData;
class DependantInfoStruct;
class MyDataStream;
class PageTabs;
class QWidget;
struct NetfileGenObjParamStru;

// The fixed key every Serialize call passes on unchanged.
BASIS_EXPORT extern const CString gSerializeKey;

// Base of every form, slip and interview data class: an ordered list of
// registered fields and embedded worksheets, streamed, copied and compared in
// that order.
//
// Copying between forms goes through the base reference (a = b on two derived
// objects does not compile, since QObject forbids the implicit copy).
class BASIS_EXPORT CTaxData_Form : public QObject
{
    Q_OBJECT
public:
    explicit CTaxData_Form(ENUMTYPE_FORM type);
    explicit CTaxData_Form(ENUMTYPE_SLIP type);
    explicit CTaxData_Form(ENUMTYPE_TAXWIZARD type);
    ~CTaxData_Form() override;

    // ---- operations a data class overrides (in this order) ----
    // The form's pages as tabs whose pages are built when first shown (the
    // return view); a form that lists none here builds them in getUIPages.
    virtual void getPageTabs(PageTabs& tabs);
    // Appends new pages in tab order (caller owns them); 1 when it has pages.
    // By default the pages of every tab of getPageTabs.
    virtual int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent);
    // What the layout of its pages follows among the form's values, beyond
    // its kind (class, type, tax province): a refund or a balance owing, a
    // re-filed return, the return's dependants. Forms of a kind with equal
    // keys lay out their pages alike, so a print reads those pages once.
    // Empty when the pages lay out alike whatever the form holds.
    virtual QString pageLayoutKey() const;
    // Fields its pages show that it does not register (a part each
    // calculation works out again), always in the same order: a print's
    // tables find such a box's value by its place here. None by default.
    virtual std::vector<const CField*> shownUnregisteredFields() const;
    // Copies every registered field and worksheet from a form of the same class.
    virtual CTaxData_Form& operator=(CTaxData_Form& other);
    virtual bool operator!=(CTaxData_Form& other);
    virtual bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province);
    // With keepAll false, clears this year's amounts.
    virtual void ChangeToNewYearData(bool keepAll);
    virtual void SyncSharedData(CTaxData_Form* twin);
    virtual bool IsShared();
    virtual void Serialize(unsigned version, const CString& key, MyDataStream& ar);
    virtual void GetDisplayName(CString& name);
    virtual long Calculate();
    virtual long Calculate02();
    virtual void Warning(std::list<CString>& warnings);
    // Appends one text per error; returns how many it appended. Bit 0 of flags: EFILE.
    virtual int Validate(unsigned char flags, std::list<CString>& messages);
    virtual void ValidateAndCorrect();
    virtual void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block);
    virtual void SetDepInfo(DependantInfoStruct* dependants);

    // ---- framework services ----
    // A number no other form of the run has (from 1): what keeps a table of
    // this form's fields from being taken for another form's made at its address.
    quint64 serial() const { return m_serial; }
    ENUMTYPE_FROM kind() const { return m_kind; }
    // The 16-bit type number given to the constructor.
    int type() const { return m_type; }
    DependantInfoStruct* GetDepInfo() const { return m_depInfo; }
    ENUMTYPE_PROVINCE getMainTaxProvince() const { return m_mainTaxProvince; }
    void setMainTaxProvince(ENUMTYPE_PROVINCE p) { m_mainTaxProvince = p; }
    bool isCoupledReturn() const { return m_coupled; }
    void setCoupledReturn(bool coupled) { m_coupled = coupled; }
    // Marks of the object as a whole (bit 0: made by the auto-fill). The return
    // file carries the word after the object's data; copying a return keeps it,
    // copying one form's values into another does not.
    quint32 flagWord() const { return m_flagWord; }
    void setFlagWord(quint32 flags) { m_flagWord = flags; }
    // What requires the form (the slips that call for it), set by each
    // calculation and never stored: while it is not empty the preparer cannot
    // remove the form, and the remove command names it.
    const QString& requiredBy() const { return m_requiredBy; }
    void setRequiredBy(const QString& what) { m_requiredBy = what; }

    // By current or old persistent name, fields of embedded worksheets included
    // as "worksheet.field"; null when unknown.
    CField* findField(const QString& name) const;
    // The same for a name the code spells out (a literal or a table's text):
    // resolved once per form and name, then found in a small table of those
    // names, so a calculation pass builds no string.
    CField* findField(const char* name) const;
    // As findField, then by the bare name among the worksheets' fields (the
    // first worksheet that has it); resolved once like findField(const char*).
    CField* findFieldAnywhere(const char* name) const;
    const std::vector<CField*>& fields() const { return m_fields.fields(); }
    const std::vector<CWSBaseData*>& worksheets() const { return m_worksheets; }
    // Values by persistent name; worksheet fields keyed "worksheet.field".
    void writeToStringMap(QMap<QString, QString>& map) const;
    void readFromStringMap(const QMap<QString, QString>& map);
    // <form kind= type= name=><f n="...">text</f>...</form>: the print engine's data.
    void SerializeXml(QString& out);

protected:
    // Values a form keeps outside its field list (rows held in an array) that the
    // print engine's data carries after the fields, each under its name.
    virtual void appendXmlExtras(std::vector<std::pair<QString, const CField*>>& extras);
    void addField(CField& field, const char* name);
    // A field and its persistent name, for addFields (written QL_FIELD(member)).
    struct NamedField
    {
        CField& field;
        const char* name;
    };
    // addField for each, in the list's order (the stream order).
    void addFields(std::initializer_list<NamedField> fields);
    void addWorksheet(CWSBaseData& worksheet, const char* name);
    void addFieldOldName(const char* current, const char* old);
    void setStandardName(const CString& name) { m_standardName = name; }
    // A layout key for pages that list the return's dependants: what their lists show.
    QString dependantsListKey() const;

private:
    static quint64 nextSerial();

    quint64 m_serial = nextSerial();
    ENUMTYPE_FROM m_kind;
    int m_type;
    FieldRegistry m_fields;
    std::vector<CWSBaseData*> m_worksheets;
    DependantInfoStruct* m_depInfo = nullptr;
    ENUMTYPE_PROVINCE m_mainTaxProvince = PROV_NONE;
    bool m_coupled = false;
    quint32 m_flagWord = 0;
    QString m_requiredBy;
    CString m_standardName;
    struct NameCache;
    mutable std::unique_ptr<NameCache> m_nameCache;
};

// A member field registered under its own name: addFields({QL_FIELD(fld_A), ...}).
#define QL_FIELD(member) NamedField{member, #member}

// Forms and slips that two spouses can hold as one shared pair. Adds two fields
// in front of the derived class's own: the keep-own-share flag and a reserved amount.
class BASIS_EXPORT CSharableTaxData_Form : public CTaxData_Form
{
    Q_OBJECT
public:
    explicit CSharableTaxData_Form(ENUMTYPE_FORM type);
    explicit CSharableTaxData_Form(ENUMTYPE_SLIP type);

    // Shared when the owner's percentage is below 100 by at least the money margin.
    bool IsShared() override;
    // Takes over the twin's data, keeping this spouse's own members and share.
    void SyncSharedData(CTaxData_Form* twin) override;

    CBoolField m_keepOwnShare;
    CFloatField m_sharedReserved;

protected:
    // The class's ownership percentage field (for example box_percent).
    virtual CFloatField& ownershipPercent() = 0;
    // Whether this copy keeps its own share instead of 100 minus the twin's.
    virtual bool keepsOwnShare() const { return m_keepOwnShare.isChecked(); }
    // Persistent names of the per-spouse fields the twin's data must not overwrite.
    virtual QStringList ownMemberNames() const { return {}; }
    // A statement's take-over of the changed one of the other spouse: every field,
    // except those in own, which this spouse keeps. The flag as copied decides
    // the share: this spouse's own one, or 100 minus the other's.
    void takeOverChangedStatement(CSharableTaxData_Form& changed, const std::vector<CField*>& own);

private:
    void registerShareFields();
};

// The main provincial tax form of a plug-in (form 428).
class BASIS_EXPORT CProvinceTaxData_Form : public CTaxData_Form
{
    Q_OBJECT
public:
    explicit CProvinceTaxData_Form(ENUMTYPE_FORM type) : CTaxData_Form(type) {}
};
