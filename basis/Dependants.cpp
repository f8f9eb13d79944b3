#include "Dependants.h"
#include "DateUtil.h"
#include "MyDataStream.h"
#include "TaxTypes.h"
#include <QComboBox>
#include <cmath>

const QStringList globalRelationships = {
    QStringLiteral("Son"),      QStringLiteral("Daughter"),    QStringLiteral("Father"),
    QStringLiteral("Mother"),   QStringLiteral("Grandfather"), QStringLiteral("Grandmother"),
    QStringLiteral("Grandson"), QStringLiteral("Granddaughter"), QStringLiteral("Brother"),
    QStringLiteral("Sister"),   QStringLiteral("Nephew"),      QStringLiteral("Niece"),
    QStringLiteral("Uncle"),    QStringLiteral("Aunt"),        QStringLiteral("Other"),
};

QString _OneDependantInfoStru::cutUtf8(const QString& s, int maxBytes)
{
    int bytes = 0;
    int i = 0;
    while (i < s.length()) {
        const int width = (s.at(i).isHighSurrogate() && i + 1 < s.length()) ? 2 : 1;
        const int add = s.mid(i, width).toUtf8().size();
        if (bytes + add > maxBytes)
            break;
        bytes += add;
        i += width;
    }
    return s.left(i);
}

int _OneDependantInfoStru::knownRelationship(int code)
{
    return (code >= 0 && code < globalRelationships.size()) ? code : kOtherRelationship;
}

bool _OneDependantInfoStru::isProvinceNumber(double value)
{
    return value >= -1 && value <= kProvinceCount + 1 && value == std::trunc(value);
}

void _OneDependantInfoStru::getName(CString& out) const
{
    out = (firstName.trimmed() + QLatin1Char(' ') + lastName.trimmed()).trimmed();
}

int _OneDependantInfoStru::age() const
{
    return kTaxYear - (birthDate.isValid() ? birthDate.year() : 0);
}

bool _OneDependantInfoStru::isChild() const
{
    return relationship == 0 || relationship == 1 || relationship == 6 || relationship == 7;
}

CString _OneDependantInfoStru::getInfirmStatusStr() const
{
    if (!infirm)
        return CString();
    return infirmNature.trimmed().isEmpty() ? CString("Infirm") : CString(infirmNature.trimmed());
}

bool _OneDependantInfoStru::MakeComboBoxString(int number, CString& out) const
{
    if (!isInUse())
        return false;
    CString name;
    getName(name);
    out = QStringLiteral("%1 %2").arg(number).arg(name);
    return true;
}

bool _OneDependantInfoStru::operator==(const _OneDependantInfoStru& o) const
{
    return firstName == o.firstName && lastName == o.lastName && birthDate == o.birthDate
        && relationship == o.relationship && netIncome == o.netIncome && infirm == o.infirm
        && infirmNature == o.infirmNature && address == o.address && province == o.province;
}

void DependantInfoStruct::AllocData(int n)
{
    if (n >= 0 && n <= kMaxRecords)
        m_deps.resize(size_t(n));
}

_OneDependantInfoStru* DependantInfoStruct::dependant(int n)
{
    return (n >= 1 && n <= count()) ? &m_deps[size_t(n - 1)] : nullptr;
}

const _OneDependantInfoStru* DependantInfoStruct::dependant(int n) const
{
    return (n >= 1 && n <= count()) ? &m_deps[size_t(n - 1)] : nullptr;
}

void DependantInfoStruct::serilize(int, MyDataStream& ar)
{
    quint32 n = quint32(m_deps.size());
    // A record holds at least its fixed-width members (33 bytes).
    ar.ioCount(n, kMaxRecords, 33);
    if (ar.IsLoading())
        m_deps.assign(n, _OneDependantInfoStru());
    ar.io(m_designatedUCCB);
    for (auto& d : m_deps) {
        ar.io(d.firstName).io(d.lastName).io(d.birthDate);
        qint32 rel = _OneDependantInfoStru::knownRelationship(d.relationship), inf = d.infirm;
        ar.io(rel).io(d.netIncome).io(inf).io(d.infirmNature).io(d.address).io(d.province);
        if (ar.IsLoading()) {
            if (rel < 0 || rel >= globalRelationships.size() || !_OneDependantInfoStru::isProvinceNumber(d.province))
                ar.setCorrupt();
            d.relationship = rel;
            d.infirm = inf;
            d.firstName = _OneDependantInfoStru::cutUtf8(d.firstName, _OneDependantInfoStru::kMaxNameBytes);
            d.lastName = _OneDependantInfoStru::cutUtf8(d.lastName, _OneDependantInfoStru::kMaxNameBytes);
        }
    }
    if (!ar.ok() && ar.IsLoading())
        m_deps.clear();
}

bool DependantInfoStruct::operator==(const DependantInfoStruct& o) const
{
    return m_deps == o.m_deps && m_designatedUCCB == o.m_designatedUCCB;
}

namespace {
template <typename Pred>
int countIf(const std::vector<_OneDependantInfoStru>& deps, Pred pred)
{
    int n = 0;
    for (const auto& d : deps)
        if (d.isInUse() && pred(d))
            ++n;
    return n;
}
}

int DependantInfoStruct::GetDepNumberBetweenAges(int from, int to) const
{
    return countIf(m_deps, [&](const auto& d) { return d.age() >= from && d.age() <= to; });
}

int DependantInfoStruct::GetDepNumberBetweenAgesAndRelation(int from, int to, int relationship) const
{
    return countIf(m_deps, [&](const auto& d) {
        return d.age() >= from && d.age() <= to && d.relationship == relationship;
    });
}

int DependantInfoStruct::GetDepChildrenNumberBetweenAges(int from, int to) const
{
    return countIf(m_deps, [&](const auto& d) { return d.isChild() && d.age() >= from && d.age() <= to; });
}

int DependantInfoStruct::GetDepChildrenNumberBetweenAges_Infirm(int from, int to) const
{
    return countIf(m_deps, [&](const auto& d) {
        return d.isChild() && d.IsInfirmOrDisabled() && d.age() >= from && d.age() <= to;
    });
}

int DependantInfoStruct::GetInfirmDependantsNumberNotUnderAge(int minAge) const
{
    return countIf(m_deps, [&](const auto& d) { return d.IsInfirmOrDisabled() && (minAge < 0 || d.age() >= minAge); });
}

int DependantInfoStruct::GetDisabledDependantsBetweenAges(int from, int to) const
{
    return countIf(m_deps, [&](const auto& d) { return d.IsDisabled() && d.age() >= from && d.age() <= to; });
}

int DependantInfoStruct::GetDepChildrenNumberForLine305() const
{
    return countIf(m_deps, [](const auto& d) { return d.isChild() && d.age() < 18; });
}

int DependantInfoStruct::GetDepOtherThanChildrenNumberForLine305() const
{
    return countIf(m_deps, [](const auto& d) { return !d.isChild() && d.age() < 18; });
}

double DependantInfoStruct::GetDepNetIncConsideringF185(int zeroBasedIndex) const
{
    const _OneDependantInfoStru* d = dependant(zeroBasedIndex + 1);
    return d ? d->netIncome + m_designatedUCCB : 0.0;
}

bool DependantInfoStruct::ValidateAndCorrectDepIndex(int& index) const
{
    if (index >= 0 && index <= count())
        return true;
    index = 0;
    return false;
}

void DependantInfoStruct::FillComboBox(QComboBox* box) const
{
    if (!box)
        return;
    const bool blocked = box->blockSignals(true);
    box->clear();
    box->addItem(QString(), 0);
    CString line;
    for (int n = 1; n <= count(); ++n)
        if (m_deps[size_t(n - 1)].MakeComboBoxString(n, line))
            box->addItem(line, n);
    box->blockSignals(blocked);
}

QString DependantInfoStruct::listKey() const
{
    QString key;
    CString line;
    for (int n = 1; n <= count(); ++n) {
        const _OneDependantInfoStru& d = m_deps[size_t(n - 1)];
        if (d.MakeComboBoxString(n, line))
            key += line + QLatin1Char('\t') + d.birthDate.toString(Qt::ISODate) + QLatin1Char('\n');
    }
    return key;
}
