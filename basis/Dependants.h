#pragma once
#include "BasisGlobal.h"
#include "CString.h"
#include <QDate>
#include <QStringList>
#include <algorithm>
#include <vector>

class MyDataStream;
class QComboBox;

// Relationship names by code. Codes 0, 1, 6 and 7 are the person's children
// and grandchildren; 2 to 5 parents and grandparents.
BASIS_EXPORT extern const QStringList globalRelationships;

// One dependant of the family (other than the spouse).
struct BASIS_EXPORT _OneDependantInfoStru
{
    // Names are held as UTF-8 of at most this many bytes, cut on a character boundary.
    static constexpr int kMaxNameBytes = 79;

    CString firstName;
    CString lastName;
    QDate birthDate;
    int relationship = 0;
    double netIncome = 0.0;
    // 0: neither; kInfirm or kDisabled as chosen (any other value counts as infirm).
    static constexpr int kInfirm = 1;
    static constexpr int kDisabled = 2;
    int infirm = 0;
    CString infirmNature;
    CString address;
    double province = 0.0;  // a province number, held as a double

    // Province numbers a record may hold: -1 (none chosen), 0 to 13, and 14
    // (outside Canada); a file holding any other is damaged.
    static bool isProvinceNumber(double value);

    // "Other": what a code outside the list is kept and saved as, since the
    // return file takes only codes of the list.
    static constexpr int kOtherRelationship = 14;
    static int knownRelationship(int code);
    void setRelationship(int code) { relationship = knownRelationship(code); }

    void setFirstName(const QString& s) { firstName = cutUtf8(s, kMaxNameBytes); }
    void setLastName(const QString& s) { lastName = cutUtf8(s, kMaxNameBytes); }
    // Longest prefix of s whose UTF-8 form fits in maxBytes.
    static QString cutUtf8(const QString& s, int maxBytes);

    // A slot with a name other than blanks (asked many times a pass: no copy made).
    bool isInUse() const { return hasNonBlank(firstName) || hasNonBlank(lastName); }
    static bool hasNonBlank(const QString& s)
    {
        return std::any_of(s.begin(), s.end(), [](QChar c) { return !c.isSpace(); });
    }
    void getName(CString& out) const;
    // Age reached in the tax year; a null birth date counts as year 0.
    int age() const;
    bool isChild() const;
    bool IsInfirmOrDisabled() const { return infirm != 0; }
    bool IsDisabled() const { return infirm == kDisabled; }
    CString getInfirmStatusStr() const;
    // Children under 18 have their medical expenses on line 33099, others on 33199.
    bool IsMedExpForLine330() const { return isChild() && age() < 18; }
    // "N First Last" for a choice list; false for an empty record.
    bool MakeComboBoxString(int number, CString& out) const;

    bool operator==(const _OneDependantInfoStru& o) const;
    bool operator!=(const _OneDependantInfoStru& o) const { return !(*this == o); }
};

// The family's dependants, shared by both spouses, stored with the return and
// handed to every province plug-in. Records are numbered from 1.
class BASIS_EXPORT DependantInfoStruct
{
public:
    static constexpr int kSlots = 12;
    // Most records a file may hold; more is a damaged file.
    static constexpr int kMaxRecords = 64;

    // Resizes the list to n records, keeping the existing ones.
    void AllocData(int n);
    void FreeData() { m_deps.clear(); }
    int count() const { return int(m_deps.size()); }
    // Record n (1-based); null when out of range.
    _OneDependantInfoStru* dependant(int n);
    const _OneDependantInfoStru* dependant(int n) const;

    // Count, then each record; a bad count marks the stream corrupt.
    void serilize(int version, MyDataStream& ar);
    bool operator==(const DependantInfoStruct& o) const;
    bool operator!=(const DependantInfoStruct& o) const { return !(*this == o); }

    // In-use dependants aged from..to (both included).
    int GetDepNumberBetweenAges(int from, int to) const;
    int GetDepNumberBetweenAgesAndRelation(int from, int to, int relationship) const;
    int GetDepChildrenNumberBetweenAges(int from, int to) const;
    int GetDepChildrenNumberBetweenAges_Infirm(int from, int to) const;
    // Infirm dependants aged at least minAge (-1: any age).
    int GetInfirmDependantsNumberNotUnderAge(int minAge) const;
    // Disabled dependants of any relationship aged from..to (both included).
    int GetDisabledDependantsBetweenAges(int from, int to) const;
    // Children under 18, and other dependants under 18, for line 30500.
    int GetDepChildrenNumberForLine305() const;
    int GetDepOtherThanChildrenNumberForLine305() const;

    // The designated UCCB amount that adds to the chosen dependant's net income.
    double designatedUCCB() const { return m_designatedUCCB; }
    void setDesignatedUCCB(double v) { m_designatedUCCB = v; }
    double GetDepNetIncConsideringF185(int zeroBasedIndex) const;
    // An index outside 0..count becomes 0 (no dependant); true when it was valid.
    bool ValidateAndCorrectDepIndex(int& index) const;
    // Fills a choice list: first an empty entry, then one line per record in use
    // (item data: the 1-based record number).
    void FillComboBox(QComboBox* box) const;
    // What the choice lists show of the records (each line with its record's
    // birth date): lists of equal keys read alike.
    QString listKey() const;

private:
    std::vector<_OneDependantInfoStru> m_deps;
    double m_designatedUCCB = 0.0;
};
