#include "IndividualTaxData.h"
#include "TaxTypes.h"
#include "FormCatalog.h"
#include "PreparerInfo.h"
#include "ProvinceTables.h"
#include "TaxData_T1New.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch3.h"
#include "schedules/TaxData_Sch5.h"
#include "rc383/TaxData_RC383.h"
#include "sch6/TaxData_Sch6.h"
#include "cpt20/TaxData_CPT20_New.h"
#include "rc381/TaxData_RC381.h"
#include "sch10/TaxData_Sch10.h"
#include "sch13/TaxData_Sch13.h"
#include "sch8/TaxData_Sch8.h"
#include "sch8/TaxData_Sch8_14.h"
#include "t2204/TaxData_T2204_New.h"
#include "t2222/CTaxData_T2222.h"
#include "t691/CTaxData_T1219.h"
#include "t691/TaxData_T691New.h"
#include "sch7/TaxData_Sch7.h"
#include "rc359/TaxData_RC359.h"
#include "t1153/CTaxData_T1153.h"
#include "t1206/TaxData_T1206New.h"
#include "credits/TaxData_NSInvestmentCredit.h"
#include "credits/TaxData_Sch11.h"
#include "credits/TaxData_Sch12_2016.h"
#include "credits/TaxData_Sch9.h"
#include "t1032/TaxData_T1032_New.h"
#include "foreignpension/TaxData_RC267New.h"
#include "foreignpension/TaxData_RC268New.h"
#include "foreignpension/TaxData_RC269.h"
#include "foreigntax/TaxData_T2209_2036.h"
#include "foreigntax/TaxData_T626_New.h"
#include "t5013/TaxData_T5013.h"
#include "gst370/CTaxData_GST370.h"
#include "slips/SlipFactory.h"
#include "slips/TaxData_Slip_T4.h"
#include "TaxData_UnusedForm.h"
#include "auxforms/AuxAmountForms.h"
#include "auxforms/AuxFilingForms.h"
#include "companion/CTaxData_T1DD.h"
#include "companion/TaxData_T1ANew.h"
#include "companion/TaxData_T1KSNew.h"
#include "d1/TaxData_WS_D1.h"
#include "t1170/TaxData_T1170.h"
#include "t2091/TaxData_T2091.h"
#include "t1229/TaxData_T1229.h"
#include "t1223/TaxData_T1223.h"
#include "t778/TaxData_T778New.h"
#include "t90/TaxData_T90.h"
#include "t929/TaxData_T929New.h"
#include "t2017/TaxData_T2017New.h"
#include "t1163/TaxData_T1163New.h"
#include "t2042/TaxData_T2042New.h"
#include "t2121/TaxData_T2121New.h"
#include "t2125/TaxData_T2125_New.h"
#include "t776/TaxData_T776New.h"
#include "t777/TaxData_T777New.h"
#include "tl2/TaxData_TL2_New.h"
#include "companion/TaxData_T1MNew.h"
#include <QDateTime>

namespace {
// Types whose stored data is read and dropped in any file. Nunavut's T1317
// (134) is not among them: its entries are kept with the return.
constexpr int kAlwaysSkippedTypes[] = {FORM_AB_T79, FORM_MB_T4164, FORM_SK_T1284, FORM_MB_T1005, FORM_RETIRED_141};
// Types whose stored data is dropped once the file is from after this year.
constexpr int kSkippedAfter2007Types[] = {FORM_OLD_FARM_19, FORM_OLD_FARM_22, FORM_OLD_FARM_33};
constexpr int kLastYearOfOldFarmForms = 2007;
} // namespace

CTaxData_Form* IndividualTaxData::AllocFedFormData(ENUMTYPE_FORM type)
{
    switch (int(type)) {
    case FORM_T1: return new TaxData_T1New;
    case FORM_SCH2: return new TaxData_Sch2;
    case FORM_SCH3: return new TaxData_Sch3;
    case FORM_SCH5: return new TaxData_Sch5;
    case FORM_SCH7: return new TaxData_Sch7;
    case FORM_SCH8_FORMER: return new TaxData_Sch8;
    case FORM_SCH9: return new TaxData_Sch9;
    case FORM_SCH10: return new TaxData_Sch10;
    case FORM_SCH11: return new TaxData_Sch11;
    case FORM_T776: return new TaxData_T776New;
    case FORM_T778: return new TaxData_T778New;
    case FORM_T929: return new TaxData_T929New;
    case FORM_T1172: return new TaxData_T1172New;
    case FORM_T1212: return new TaxData_T1212New;
    case FORM_T2038IND: return new TaxData_T2038New;
    case FORM_T626: return new TaxData_T626_New;
    case FORM_T2204: return new TaxData_T2204_New;
    case FORM_GST370: return new CTaxData_GST370;
    case FORM_T691: return new TaxData_T691New;
    case FORM_T1206: return new TaxData_T1206New;
    case FORM_T936: return new TaxData_T936New;
    case FORM_T2209: return new TaxData_T2209_2036;
    case CTaxData_T5013::kType: return new CTaxData_T5013;
    case FORM_T1A: return new TaxData_T1ANew;
    case FORM_T657: return new TaxData_T657New;
    case FORM_T2222: return new CTaxData_T2222;
    case FORM_RC71: return new CTaxData_RC71;
    case FORM_T1DD: return new CTaxData_T1DD;
    case FORM_T5004: return new TaxData_T5004;
    case FORM_CPT20: return new TaxData_CPT20_New;
    case FORM_T777: return new TaxData_T777New;
    case FORM_T1219: return new CTaxData_T1219;
    case FORM_TL2: return new TaxData_TL2_New;
    case FORM_T1KS:
    case FORM_T1KS_REFILED:
    case FORM_T1KS_LASTYEAR:
        return new TaxData_T1KSNew;
    case FORM_T183: return new TaxData_T183New;
    case FORM_T1153: return new CTaxData_T1153;
    case FORM_T1135: return new TaxData_T1135New;
    case FORM_T1M: return new TaxData_T1MNew;
    case FORM_T1223: return new CTaxData_T1223;
    case FORM_T746: return new TaxData_T746New;
    case FORM_T1ADJ: return new CTaxData_T1ADJ;
    case FORM_T1013: return new TaxData_T1013New;
    case FORM_T1032: return new TaxData_T1032_New;
    case FORM_SCH6: return new TaxData_Sch6;
    case FORM_RC383: return new TaxData_RC383;
    case FORM_T2205: return new CTaxData_T2205;
    case FORM_T1163: return new TaxData_T1163New;
    case FORM_T2042: return new TaxData_T2042New;
    case FORM_T2121: return new TaxData_T2121New;
    case FORM_T2125:
    case FORM_T2125_COMMISSION:
        return new TaxData_T2125_New(type);
    case FORM_SCH12: return new TaxData_Sch12_MultigHomeReno;
    case FORM_RC359: return new TaxData_RC359;
    case FORM_RC267: return new TaxData_RC267New;
    case FORM_RC268: return new TaxData_RC268New;
    case FORM_RC269: return new TaxData_RC269;
    case FORM_SCH13: return new TaxData_Sch13;
    case FORM_RC381: return new TaxData_RC381;
    case FORM_SCH8: return new TaxData_Sch8_14;
    case FORM_SCH12_HOME_ACCESSIBILITY: return new TaxData_Sch12_2016;
    case FORM_T224: return new TaxData_T224;
    case FORM_T225: return new TaxData_T225;
    case FORM_T90: return new TaxData_T90;
    case FORM_T777S: return new TaxData_T777Covid19;
    case FORM_T185: return new TaxData_T185;
    case FORM_RC59: return new TaxData_RC59_e;
    case FORM_RC59X: return new TaxData_RC59X_e;
    case FORM_T1044: return new TaxData_T1044;
    case FORM_T2043: return new TaxData_T2043;
    case FORM_T2039: return new TaxData_T2039;
    case FORM_SCH15: return new TaxData_Sch15;
    case FORM_WS_D1: return new TaxData_WS_D1;
    case FORM_T2017: return new TaxData_T2017New;
    case FORM_T1229: return new CTaxData_T1229;
    case FORM_T1170: return new TaxData_T1170;
    case FORM_T2091:
    case FORM_T1255: return new TaxData_T2091(type);
    case FORM_T1248_SCHD: return new TaxData_T1248SchD;
    case FORM_INSTALMENTS: return new TaxData_InstalmentCalc;
    case FORM_T2048: return new TaxData_T2048;
    case FORM_T1198: return new TaxData_T1198;
    // Retired types keep their records readable.
    case FORM_RETIRED_2:
    case FORM_RETIRED_5:
    case FORM_RETIRED_151:
    case FORM_CLIMATE_ACTION:
    case FORM_RETIRED_198:
        return new TaxData_UnusedForm(type);
    default:
        return nullptr;
    }
}

CTaxData_Form* IndividualTaxData::AllocSlipData(ENUMTYPE_SLIP type)
{
    // The federal library holds the one table of slip classes.
    return ::NewSlipData(type);
}

bool IndividualTaxData::isDataTypeSerializationSkipped(ENUMTYPE_FORM type) const
{
    for (int t : kAlwaysSkippedTypes)
        if (type == t)
            return true;
    for (int t : kSkippedAfter2007Types)
        if (type == t)
            return dataYear > kLastYearOfOldFarmForms;
    return FormCatalog::isFormExpired(type, 0);
}

namespace {

TaxPreparerInfo::Source& preparerSource()
{
    static TaxPreparerInfo::Source source;
    return source;
}

template <typename Form>
Form* as(CTaxData_Form* form)
{
    return dynamic_cast<Form*>(form);
}

CField* field(CTaxData_Form* form, const char* name)
{
    return form->findField(QString::fromLatin1(name));
}

void setInt(CTaxData_Form* form, const char* name, int value)
{
    if (auto* f = dynamic_cast<CIntField*>(field(form, name)))
        *f = value;
}

void setText(CTaxData_Form* form, const char* name, const QString& value)
{
    if (auto* f = dynamic_cast<CStringField*>(field(form, name)))
        *f = value;
}

} // namespace

void TaxPreparerInfo::setSource(Source source) { preparerSource() = std::move(source); }

TaxPreparerInfo TaxPreparerInfo::current()
{
    return preparerSource() ? preparerSource()() : TaxPreparerInfo();
}

void IndividualTaxData::InitNewSlipData(CTaxData_Form* slip)
{
    if (auto* t4 = as<TaxData_Slip_T4>(slip))
        t4->box_prov = province;
}

void IndividualTaxData::InitNewFormData(CTaxData_Form* form)
{
    TaxData_T1New* t = t1();
    if (!form || !t)
        return;
    const CString name = t->fld_FirstName.str() + QLatin1Char(' ') + t->fld_LastName.str();
    const CString sin = t->fld_SinNum.str();
    switch (form->type()) {
    case FORM_T1:
        CopyTaxPreparerInfo();
        break;
    case FORM_SCH5:
        if (auto* s5 = as<TaxData_Sch5>(form); s5 && t->CanClaimSpouse())
            s5->fld_ws_303_apply = 1;
        break;
    case FORM_T776:
    case FORM_T2042:
    case FORM_T2121:
    case FORM_T2125:
        setText(form, "fld_name", name);
        setText(form, "fld_SIN", sin);
        break;
    case FORM_T2125_COMMISSION:
        setText(form, "fld_name", name);
        setText(form, "fld_SIN", sin);
        setInt(form, "fld_IsBusiOrProf", 0);
        break;
    case FORM_T1163:
        setText(form, "fld_your_firstname", t->fld_FirstName.str());
        setText(form, "fld_your_lastname", t->fld_LastName.str());
        setText(form, "fld_SIN", sin);
        break;
    case FORM_TL2:
        setText(form, "fld_SIN", sin);
        break;
    case FORM_RC71:
        if (auto* f = as<CTaxData_RC71>(form)) {
            const TaxPreparerInfo p = TaxPreparerInfo::current();
            f->fld_busi_name = p.businessName;
            f->fld_discountercode = p.discounterCode;
            f->fld_busi_addr = p.businessAddr + QStringLiteral(", ") + p.businessCity + QStringLiteral(", ")
                               + p.businessProv + QStringLiteral(", ") + p.businessPostcode;
            f->fld_busi_phone = p.businessPhone;
        }
        break;
    case FORM_T183:
        if (auto* f = as<TaxData_T183New>(form)) {
            const TaxPreparerInfo p = TaxPreparerInfo::current();
            f->fld_busi_name = p.businessName;
            if (!p.efileNumber.isEmpty())
                f->fld_efilenum = p.efileNumber;
            f->fld_pre_assessment = p.preAssessment;
            f->fld_post_assessment = p.postAssessment;
            f->fld_prepared_at = QDateTime();
        }
        break;
    case FORM_T1153:
        if (auto* f = as<CTaxData_T1153>(form)) {
            const TaxPreparerInfo p = TaxPreparerInfo::current();
            f->fld_busi_name = p.businessName;
            f->fld_discountercode = p.discounterCode;
            f->fld_busi_addr = p.businessAddr;
            f->fld_efilenum = p.efileNumber;
            f->fld_busi_city = p.businessCity;
            f->fld_busi_prov = p.businessProv;
            f->fld_busi_postcode = p.businessPostcode;
        }
        break;
    case FORM_T1135:
        if (auto* f = as<TaxData_T1135New>(form)) {
            CString first, middle;
            GetFirstName(first, middle);
            f->fld_first_name = first;
            f->fld_middle_name = middle;
            f->fld_last_name = t->fld_LastName.str();
            f->fld_sin = sin;
            f->fld_addr = t->fld_Addr.str();
            f->fld_city = t->fld_LargerCity.str();
            if (!t->fld_bUseForeignAddr.isChecked())
                f->fld_prov = t->fld_iProvResidence.value();
            f->fld_postcode = t->fld_PostCode.str();
            f->fld_phone = t->fld_Phone.str();
            f->fld_country = TaxData_T1135New::kCountryCanada;
            f->fld_year_start = QDate(2024, 1, 1);
        }
        break;
    case FORM_T2091:
    case FORM_T1255:
        // Most designated homes lie in the province the person lives in.
        if (auto* f = as<TaxData_T2091>(form); f && isCanProvince(province))
            f->fld_iprov = province;
        break;
    case FORM_T1ADJ:
        if (auto* f = as<CTaxData_T1ADJ>(form))
            f->fld_request_date = QDateTime::currentDateTime();
        break;
    case FORM_T1013:
        if (auto* f = as<TaxData_T1013New>(form)) {
            f->fld_date = QDate::currentDate();
            f->fld_phone = t->fld_Phone.str();
        }
        break;
    case FORM_SCH6:
        setInt(form, "fld_38101", t->CanClaimSpouse() ? 0 : 1);
        break;
    default:
        break;
    }
}

void IndividualTaxData::CopyTaxPreparerInfo()
{
    TaxData_T1New* t = t1();
    if (!t)
        return;
    const TaxPreparerInfo p = TaxPreparerInfo::current();
    if (!p.businessPhone.isEmpty())
        t->fld_profphone = p.businessPhone;
    if (!p.businessName.isEmpty())
        t->fld_profname = p.businessName;
    if (!p.businessAddr.isEmpty())
        t->fld_profaddr1 = p.businessAddr;
    if (!p.businessCity.isEmpty()) {
        QString line = p.businessCity;
        if (!p.businessProv.isEmpty())
            line += QStringLiteral(", ") + p.businessProv;
        if (!p.businessPostcode.isEmpty())
            line += QLatin1Char(' ') + p.businessPostcode;
        t->fld_profaddr2 = line;
    }
    if (!p.efileNumber.isEmpty())
        t->fld_EfilerID = p.efileNumber;
}
