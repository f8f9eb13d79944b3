#pragma once
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "MultiProvsTaxMgr.h"
#include "slips/SlipFactory.h"
#include "slips/TaxData_Slip_T4.h"
#include "ReturnCalc.h"
#include "TaxData_T1New.h"
#include <QDir>
#include <QString>
#include <memory>

namespace RvFixture {

inline void usePluginFolder()
{
    CMultiProvsTaxMgr::setPluginDirectory(QStringLiteral(RV_TEST_PLUGIN_DIR));
}

// Appends a slip record to a person's list, as the document does when it reads one.
inline STRUCT_SLIPDATA_ITEM_2004* addSlip(IndividualTaxData* person, ENUMTYPE_SLIP type)
{
    CTaxData_Form* data = NewSlipData(type);
    if (!data)
        return nullptr;
    auto* item = new STRUCT_SLIPDATA_ITEM_2004;
    item->type = type;
    item->id = person->GetNextUniqueID();
    item->data = data;
    person->slips.push_back(item);
    return item;
}

// A married couple in Ontario filing together: Jean Tremblay with a T4 of
// 50,000 employment income and Marie Tremblay with one of 30,000, and a
// Schedule 15 for Jean. Calculated, as opening a return does.
inline std::unique_ptr<CFamilyTaxData> makeCouple()
{
    usePluginFolder();
    auto family = std::make_unique<CFamilyTaxData>();
    NewReturnAnswers a;
    a.firstName = "Jean";
    a.lastName = "Tremblay";
    a.sin = "046454286";
    a.birthDate = QDate(1980, 5, 17);
    a.province = PROV_ON;
    a.maritalStatus = MARITAL_MARRIED;
    a.coupleReturn = true;
    a.spouseFirstName = "Marie";
    a.spouseLastName = "Tremblay";
    a.spouseSin = "130692544";
    a.spouseBirthDate = QDate(1982, 9, 3);
    a.spouseProvince = PROV_ON;
    a.sch15 = true;
    family->NewData(a);
    static_cast<TaxData_Slip_T4*>(addSlip(family->primary(), SLIP_T4)->data)->box_14 = 50000.0;
    static_cast<TaxData_Slip_T4*>(addSlip(family->spouse(), SLIP_T4)->data)->box_14 = 30000.0;
    ReturnCalc::calculate(*family, FROM_NONE, nullptr);
    return family;
}

// The forms the tree lists: all but the return summaries, which the Result item opens.
inline int listedForms(const IndividualTaxData* person)
{
    int n = 0;
    for (const STRUCT_FORMDATA_ITEM_2004* f : person->forms)
        n += f->type == FORM_T1KS || f->type == FORM_T1KS_REFILED || f->type == FORM_T1KS_LASTYEAR ? 0 : 1;
    return n;
}

inline STRUCT_FORMDATA_ITEM_2004* firstListedForm(const IndividualTaxData* person)
{
    for (STRUCT_FORMDATA_ITEM_2004* f : person->forms)
        if (f->type != FORM_T1KS && f->type != FORM_T1KS_REFILED && f->type != FORM_T1KS_LASTYEAR)
            return f;
    return nullptr;
}

// The couple written to dir/tremblay.r24 and read back, as opening it does.
inline CFamilyTaxData* openCouple(const QString& dir, QString* pathOut = nullptr)
{
    auto family = makeCouple();
    const QString path = QDir(dir).filePath(QStringLiteral("tremblay.r24"));
    if (!family->saveToFile(path))
        return nullptr;
    family->FreeData();
    int result = -1;
    CFamilyTaxData* read = CFamilyTaxData::serializeFromFile(path, result);
    if (pathOut)
        *pathOut = path;
    return result == 0 ? read : nullptr;
}


// A single Ontario taxpayer with a T4 and a full identification, calculated,
// saved and opened again: a return that passes validation and may be filed.
inline CFamilyTaxData* openSingleForFiling(const QString& dir, QString* pathOut = nullptr)
{
    usePluginFolder();
    auto family = std::make_unique<CFamilyTaxData>();
    NewReturnAnswers a;
    a.firstName = "Jean";
    a.lastName = "Tremblay";
    a.sin = "130692544";
    a.birthDate = QDate(1980, 5, 17);
    a.province = PROV_ON;
    a.maritalStatus = MARITAL_SINGLE;
    family->NewData(a);
    TaxData_T1New* t1 = family->primary()->t1();
    t1->fld_Addr = "12 Elm Street";
    t1->fld_LargerCity = "Kingston";
    t1->fld_iProvResidence = PROV_ON;
    t1->fld_PostCode = "K7L 3N6";
    t1->fld_Phone = "(613) 555-0142";
    t1->fld_nLanguage = 0;
    t1->fld_nCitizen = 0;
    t1->fld_nElectoral = 1;
    t1->fld_nOrganDonor = 1;
    t1->fld_iFirstTimeFiler = 1;
    t1->fld_iLastnameChanged = 1;
    t1->fld_iHomeAddrSameAsMailAddr = 0;
    t1->fld_nForeignProperty = 1;
    t1->fld_m_iSameNameAddrAsLastYear = 0;
    static_cast<TaxData_Slip_T4*>(addSlip(family->primary(), SLIP_T4)->data)->box_14 = 52000.0;
    ReturnCalc::calculate(*family, FROM_NONE, nullptr);
    const QString path = QDir(dir).filePath(QStringLiteral("tremblay-single.r24"));
    if (!family->saveToFile(path))
        return nullptr;
    int result = -1;
    CFamilyTaxData* read = CFamilyTaxData::serializeFromFile(path, result);
    if (pathOut)
        *pathOut = path;
    return result == 0 ? read : nullptr;
}

} // namespace RvFixture
