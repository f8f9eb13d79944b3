#include "DataNewReturnBasic.h"
#include "FamilyTaxData.h"

DataNewReturnBasic::DataNewReturnBasic()
{
    addField(fld_FirstName, "fld_FirstName");
    addField(fld_LastName, "fld_LastName");
    addField(fld_sin, "fld_sin");
    addField(fld_dob, "fld_dob");
    addField(fld_TaxPronv, "fld_TaxPronv");
    addField(fld_MaritalStatus, "fld_MaritalStatus");
    addField(fld_FirstNameSpouse, "fld_FirstNameSpouse");
    addField(fld_LastNameSpouse, "fld_LastNameSpouse");
    addField(fld_Coupled, "fld_Coupled");
    addField(fld_SpouseNonResident, "fld_SpouseNonResident");
    addField(fld_sinSpouse, "fld_sinSpouse");
    addField(fld_dobSpouse, "fld_dobSpouse");
    addField(fld_TaxPronvSpouse, "fld_TaxPronvSpouse");
    addField(fld_bSch3, "fld_bSch3");
    addField(fld_bSch4, "fld_bSch4");
    addField(fld_bSch6, "fld_bSch6");
    addField(fld_bSch7, "fld_bSch7");
    addField(fld_bSch9, "fld_bSch9");
    addField(fld_bSch11, "fld_bSch11");
    addField(fld_bSch15, "fld_bSch15");
    addField(fld_bT776, "fld_bT776");
    addField(fld_bT2125, "fld_bT2125");
    addField(fld_bT1DD, "fld_bT1DD");
    fld_dob = QDate(1980, 1, 1);
    fld_dobSpouse = QDate(1980, 1, 1);
}

namespace {
// The S.I.N. as the T1 keeps it: digits only.
CString sinDigits(const CStringField& typed)
{
    QString s = typed.str();
    s.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('_'));
    return CString(s);
}
} // namespace

void DataNewReturnBasic::toAnswers(NewReturnAnswers& a) const
{
    a.firstName = CString(fld_FirstName.str().trimmed());
    a.lastName = CString(fld_LastName.str().trimmed());
    a.sin = sinDigits(fld_sin);
    a.birthDate = fld_dob.date();
    a.province = ENUMTYPE_PROVINCE(int(fld_TaxPronv));
    a.maritalStatus = ENUMTYPE_MARITAL_STATUS(int(fld_MaritalStatus));
    a.coupleReturn = fld_Coupled != 0;
    a.spouseFirstName = CString(fld_FirstNameSpouse.str().trimmed());
    a.spouseLastName = CString(fld_LastNameSpouse.str().trimmed());
    a.spouseSin = sinDigits(fld_sinSpouse);
    a.spouseBirthDate = fld_dobSpouse.date();
    a.spouseProvince = ENUMTYPE_PROVINCE(int(fld_TaxPronvSpouse));
    a.spouseNonResident = fld_SpouseNonResident != 0;
    a.sch3 = fld_bSch3 != 0;
    a.worksheetD1 = fld_bSch4 != 0;
    a.sch6 = fld_bSch6 != 0;
    a.sch7 = fld_bSch7 != 0;
    a.sch9 = fld_bSch9 != 0;
    a.sch11 = fld_bSch11 != 0;
    a.sch15 = fld_bSch15 != 0;
    a.t776 = fld_bT776 != 0;
    a.t2125 = fld_bT2125 != 0;
    a.t1dd = fld_bT1DD != 0;
}
