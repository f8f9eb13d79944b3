// Refreshing the return summary (form 93) from the person's forms after a
// calculation pass: identification, main lines, benefits and schedules.
#include "Benefits.h"
#include "CProvincialTaxManager.h"
#include "Dependants.h"
#include "FormFieldAccess.h"
#include "GstCreditClaim.h"
#include "IndividualTaxData.h"
#include "TaxData_Benefit_CAI.h"
#include "TaxData_T1New.h"
#include <QDate>
#include <algorithm>
#include <cmath>

using namespace FormFieldAccess;

namespace {

constexpr int kT1KS = 93, kSch2 = 3, kSch3 = 4, kSch5 = 6, kSch7 = 7, kSch9 = 9, kSch11 = 11, kT1A = 39,
              kT1DD = 52, kT1M = 102;
constexpr int kTaxYear = 2024;
constexpr double kMargin = 0.009;
// Next year's RRSP deduction limit: 18% of earned income up to this amount.
constexpr double kRrspDollarLimit = 32490.0;
constexpr double kRrspRate = 0.18;
constexpr int kProvinceWithoutRuralSupplement = PROV_PE;

struct Pair
{
    const char* summary;
    const char* source;
};

// Main lines copied under the summary's field_ names.
constexpr const char* kLines[] = {
    "101", "102", "104", "113", "114", "115", "119", "121", "122", "125", "126", "127", "128", "129", "12905",
    "12906", "130", "135", "137", "139", "141", "143", "144", "145", "146", "147", "150", "156", "160", "162",
    "164", "166", "168", "170", "206", "207", "208", "20805", "212", "213", "214", "215", "21699", "219",
    "219A", "21999", "220", "221", "222", "22215", "224", "229", "231", "232", "233", "234", "235", "236", "244",
    "249", "250", "251", "252", "253", "254", "255", "256", "257", "260", "420", "421", "422", "428", "432",
    "435", "437", "438", "439", "440", "441", "448", "450", "452", "453", "454", "456", "457", "465", "466",
    "468", "469", "476", "479", "482", "483"};
constexpr Pair kOtherLines[] = {
    {"field_152", "fld_11410"}, {"field_116", "fld_PensionSplitInc"}, {"field_117", "fld_UUCB"},
    {"field_120", "fld_12000"}, {"field_180", "fld_12010"},
    {"field_farmincome_section31", "fld_ws141_farmincome_section31"}, {"field_210", "fld_PensionSplitDeduction"},
    {"field_217", "fld_21700"}, {"field_430", "fld_42120"}, {"fld_TotalPayable", "fld_435"},
    {"TaxRefund", "fld_484"}, {"TaxBalanceDue", "fld_485"}, {"fld_profname", "fld_profname"},
    {"field_preparer", "fld_profname"}, {"fld_profphone", "fld_profphone"}, {"fld_profaddr1", "fld_profaddr1"},
    {"fld_profaddr2", "fld_profaddr2"}};
constexpr Pair kIdentification[] = {
    {"fld_Phone", "fld_Phone"}, {"fld_SIN", "fld_SinNum"}, {"FirstNameSpouse", "fld_FirstNameOfSpouse"},
    {"SpouseDOB", "fld_DOBSpouse"}, {"fld_5230", "fld_5230"}, {"EFileNumber", "fld_EfilerID"},
    {"EFileConfirmation", "fld_ConfirmCode"}};
constexpr const char* kCreditLines[] = {"300", "301", "303", "308", "310", "312", "31285", "313", "31350",
                                        "314", "316", "317", "318", "319", "323", "324", "326", "332", "335",
                                        "338", "349", "350", "409", "410", "412", "413", "414", "431", "433",
                                        "CAN_emp_amt"};
constexpr Pair kOtherCredits[] = {{"fld_304", "fld_30425"}, {"fld_305", "fld_30400"}, {"fld_367", "fld_30500"},
                                  {"fld_307", "fld_30450"}, {"fld_369", "fld_31270"}, {"fld_330", "fld_33099"},
                                  {"fld_331", "fld_33199"}, {"fld_424", "fld_40424"}, {"fld_425", "fld_40425"},
                                  {"fld_427", "fld_40427"}};

struct ScheduleBlock
{
    int type;
    std::initializer_list<Pair> pairs;
};
const ScheduleBlock kSchedules[] = {
    {kSch2, {{"fld_351", "fld_351"}, {"fld_355", "fld_355"}, {"fld_357", "fld_357"}, {"fld_360", "fld_360"},
             {"fld_353", "fld_35200"}, {"fld_361", "fld_35300"}}},
    {kSch3, {{"fld_106", "fld_106"}, {"fld_107", "fld_107"}, {"fld_109", "fld_109"}, {"fld_110", "fld_110"},
             {"fld_123", "fld_123"}, {"fld_124", "fld_124"}, {"fld_154", "fld_154"}, {"fld_155", "fld_155"},
             {"fld_131", "fld_13199"}, {"fld_132", "fld_13200"}, {"fld_136", "fld_13599"},
             {"fld_138", "fld_13800"}, {"fld_151", "fld_15199"}, {"fld_153", "fld_15300"},
             {"fld_158", "fld_158_netgain"}, {"fld_159", "fld_159_netgain"}, {"fld_161", "fld_16100"},
             {"fld_174", "fld_17400"}, {"fld_176", "fld_17600"}, {"fld_178", "fld_17800"}, {"fld_173", ""},
             {"fld_195", ""}}},
    {kSch7, {{"fld_240", "fld_240"}, {"fld_245", "fld_245"}, {"fld_246", "fld_246"}, {"fld_247", "fld_247"},
             {"fld_262", "fld_262"}, {"fld_263", "fld_263"}, {"fld_259", "fld_259"}, {"fld_264", "fld_264"},
             {"fld_unused_RRSP", "fld_Unused"}}},
    {kSch9, {{"fld_337", "fld_337"}, {"fld_339", "fld_339"}, {"fld_340", "fld_34000"}, {"fld_342", "fld_34200"}}},
    {kSch11, {{"fld_327", "fld_transferamt"}, {"fld_Tuition_Unused_Fed", "fld_carryforward"}}},
    {kT1A, {{"fld_6625", "fld_6625"}, {"fld_6626", "fld_6626"}, {"fld_6627", "fld_6627"}, {"fld_6630", "fld_6630"},
            {"fld_6631", "fld_6631"}, {"fld_6632", "fld_6632"}, {"fld_6642", "fld_6642"}, {"fld_6643", "fld_6643"},
            {"fld_6644", "fld_6644"}, {"fld_6648", "fld_6648"}, {"fld_6649", "fld_6649"}, {"fld_6650", "fld_6650"},
            {"fld_6636", "fld_66360"}, {"fld_6637", "fld_66370"}, {"fld_6638", "fld_66380"}}},
    {kT1DD, {{"fld_460", "fld_460"}, {"fld_461", "fld_461"}, {"fld_462", "fld_462"}}},
};
constexpr const char* kAlwaysZero[] = {"fld_371", "fld_373", "fld_167", "fld_169", "fld_133",
                                       "fld_148", "fld_443", "fld_446", "fld_463"};
constexpr const char* kAlwaysEmpty[] = {"fld_471", "fld_472", "fld_473"};
// The provincial part, cleared for the plug-in to fill.
constexpr const char* kProvincialZero[] = {
    "fld_5600", "fld_5601", "fld_5602", "fld_5603", "fld_5605", "fld_5606", "fld_5607", "fld_5608", "fld_5609",
    "fld_5610", "fld_5611", "fld_5614", "fld_5804", "fld_5808", "fld_5812", "fld_5816", "fld_5820", "fld_5821",
    "fld_5822", "fld_5824", "fld_5828", "fld_5832", "fld_5836", "fld_5840", "fld_5844", "fld_5848", "fld_5850",
    "fld_5852", "fld_5856", "fld_5860", "fld_5864", "fld_5868", "fld_5872", "fld_5876", "fld_5880", "fld_5884",
    "fld_5896", "fld_6150", "fld_6370", "fld_6080", "fld_6081", "fld_6083", "fld_6085", "fld_6140", "fld_6175",
    "fld_6177", "fld_6178", "fld_6179", "fld_6180", "fld_6195", "fld_6197", "fld_6199", "fld_6269", "fld_6275",
    "fld_6276", "fld_6280", "fld_6338", "fld_6339", "fld_6340", "fld_6341", "fld_6342", "fld_6355", "fld_6360",
    "fld_6361", "fld_6362", "fld_6363", "fld_6368", "fld_6374", "fld_6376", "fld_6384", "fld_6881", "fld_6033",
    "fld_6035", "fld_6049", "fld_6050", "fld_6051", "fld_6053", "fld_6054", "fld_6105", "fld_6110", "fld_6112",
    "fld_6114", "fld_6116", "fld_6120", "fld_6122", "fld_6124", "fld_6126", "fld_6130", "fld_6328", "fld_6329",
    "fld_5901", "fld_5902", "fld_5903", "fld_5905", "fld_5907", "fld_5909", "fld_5912", "fld_5914", "fld_5916",
    "fld_5918", "fld_5920", "fld_6089", "fld_6090", "fld_6095", "fld_6097", "fld_6099"};

bool isZero(double v) { return std::fabs(v) < kMargin; }

// Dependants under 19 at the end of the year (born after 2005).
int caiChildren(const DependantInfoStruct* deps)
{
    int n = 0;
    for (int i = 1; deps && i <= deps->count(); ++i) {
        const _OneDependantInfoStru* d = deps->dependant(i);
        n += d && d->isInUse() && d->birthDate.isValid() && kTaxYear - d->birthDate.year() < 19 ? 1 : 0;
    }
    return n;
}

int infirmUnder18(const DependantInfoStruct& deps)
{
    int n = 0;
    for (int i = 1; i <= deps.count(); ++i) {
        const _OneDependantInfoStru* d = deps.dependant(i);
        n += d && d->isInUse() && d->IsInfirmOrDisabled() && d->age() < 18 ? 1 : 0;
    }
    return n;
}

template <class Pairs> void copyPairs(CTaxData_Form* to, const CTaxData_Form* from, const Pairs& pairs)
{
    for (const Pair& p : pairs)
        if (*p.source)
            copy(to, p.summary, from, p.source);
        else
            setNumber(to, p.summary, 0.0);
}

// Empties a summary field whatever its kind.
void clear(CTaxData_Form* form, const char* name)
{
    if (CField* f = find(form, name))
        f->resetToDefault();
    setNumber(form, name, 0.0);
    setText(form, name, QString());
}

double nextYearRrspLimit(const TaxData_T1New& t)
{
    double earned = 0.0;
    for (const char* line : {"fld_101", "fld_104", "fld_122", "fld_126", "fld_128", "fld_135", "fld_137",
                             "fld_139", "fld_141", "fld_143"})
        earned += number(&t, line);
    earned -= number(&t, "fld_220");
    const double limit = earned < 0.0 ? 0.0 : std::min(kRrspDollarLimit, kRrspRate * earned);
    return std::max(0.0, limit - number(&t, "fld_206"));
}

} // namespace

double IndividualTaxData::summaryAdjustedNetIncome() const
{
    const TaxData_T1New* t = t1();
    return t ? t->fld_236 + number(t, "fld_ws232_RDSP_repayment") - number(t, "fld_125") : 0.0;
}

void IndividualTaxData::UpdateT1KS(bool copyPassword, IndividualTaxData* spousePerson)
{
    CTaxData_Form* summary = GetFormData(ENUMTYPE_FORM(kT1KS), 0, false);
    if (!summary)
        return;
    if (copyPassword) {
        const CString password = text(summary, "fld_ws_savePassword");
        setReadPassword(password);
        if (spousePerson) {
            spousePerson->setReadPassword(password);
            setText(spousePerson->GetFormData(ENUMTYPE_FORM(kT1KS), 0, false), "fld_ws_savePassword", password);
        }
    }
    TaxData_T1New* t = t1();
    if (t) {
        setNumber(summary, "fld_iTaxProv", province);
        CString fullName;
        t->ConstructFullName(fullName);
        for (const char* name : {"FullName", "field_TP_name2", "field_TP_name"})
            setText(summary, name, fullName);
        setText(summary, "Careof", QString());
        copyPairs(summary, t, kIdentification);
        setNumber(summary, "fld_5229", 0.0);
        setText(summary, "field_taxyear", QString::number(kTaxYear));

        for (const char* line : kLines)
            copy(summary, QStringLiteral("field_") + line, t, QStringLiteral("fld_") + line);
        copyPairs(summary, t, kOtherLines);
        for (const char* name : {"field_209", "field_248", "field_licensed_260", "field_449"})
            setNumber(summary, name, 0.0);
        setNumber(summary, "IsRefund", number(t, "fld_483") >= kMargin ? 0 : 1);
        const double income = number(t, "fld_150");
        setNumber(summary, "field_taxrate", isZero(income) ? 0.0 : number(t, "fld_435") / income * 100.0);
        setNumber(summary, "fld_RRSP_Limit_NextYear", nextYearRrspLimit(*t));
    }

    setNumber(summary, "fld_CapitalLoss", 0.0);
    if (CTaxData_Form* sch3 = GetFormData(ENUMTYPE_FORM(kSch3), 0, false)) {
        if (CTaxData_Form* t1a = GetFormData(ENUMTYPE_FORM(kT1A), 0, false))
            copy(summary, "fld_CapitalLoss", t1a, "fld_CapLossFrwd");
        else if (number(sch3, "fld_19900") < kMargin)
            setNumber(summary, "fld_CapitalLoss", -number(sch3, "fld_19900"));
    }

    if (t) {
        const double own = summaryAdjustedNetIncome();
        const bool hasSpouse = t->HasSpouse();
        const double spouseIncome = hasSpouse ? t->m_wsSpouseInc.fld_SpouseIncomeLine236 + t->fld_spouse_RDSP_repayment
                                                    - t->fld_spouse_RDSP_income
                                              : 0.0;
        const double familyIncome = own + spouseIncome;

        for (const char* name : {"fld_GST_credit", "fld_TrilliumBenefit", "fld_ProvChildBenefit"})
            setNumber(summary, name, 0.0);
        GstCreditClaim::Side self{isBenefitEligible(spousePerson), number(summary, "fld_GST_switch") != 0,
                                  primarySide, own};
        GstCreditClaim::Side partner{spousePerson ? spousePerson->isBenefitEligible(this)
                                                  : !t->fld_bSpouseNonResident.isChecked(),
                                     spousePerson && number(spousePerson->GetFormData(ENUMTYPE_FORM(kT1KS), 0, false),
                                                            "fld_GST_switch") != 0,
                                     !primarySide, spouseIncome};
        bool claimed = false;
        const int children = dependants ? dependants->GetDepChildrenNumberForLine305() : 0;
        if (hasSpouse) {
            if (GstCreditClaim::claims(self, partner)) {
                const double credit = t->fld_bSpouseNonResident.isChecked()
                                          ? CalculateGSTCredit(own, false, spouseIncome, children > 0, children - 1)
                                          : CalculateGSTCredit(own, true, spouseIncome, false, children);
                setNumber(summary, "fld_GST_credit", credit);
                claimed = true;
            }
        } else if (self.eligible && !self.switchSet) {
            const int n = children + (dependants && dependants->GetDepOtherThanChildrenNumberForLine305() > 0 ? 1 : 0);
            setNumber(summary, "fld_GST_credit", CalculateGSTCredit(own, false, 0.0, n > 0, n - 1));
            claimed = true;
        }

        if (number(summary, "fld_CCTB_switch") != 0 || !dependants)
            setNumber(summary, "fld_CCTB", 0.0);
        else
            setNumber(summary, "fld_CCTB",
                      CalculateCCB2016(province, dependants->GetDepChildrenNumberBetweenAges(0, 5),
                                       dependants->GetDepChildrenNumberBetweenAges(6, 17),
                                       infirmUnder18(*dependants), familyIncome));

        setNumber(summary, "fld_cai_quarter", 0.0);
        if (t->isEligibleForCAI() && number(summary, "fld_CAI_switch") != 0) {
            TaxData_Benefit_CAI cai;
            cai.SetDepInfo(dependants);
            cai.m_province = t->getMainTaxProvince();
            cai.m_spouse = hasSpouse && !t->fld_bSpouseNonResident.isChecked();
            CTaxData_Form* sch5 = GetFormData(ENUMTYPE_FORM(kSch5), 0, false);
            cai.m_eligibleDependant = !cai.m_spouse && sch5 && number(sch5, "fld_idxDep") > 0;
            cai.fld_b6012 = cai.m_eligibleDependant;
            // The eligible dependant is one of the children when there are any; the count never goes below 0.
            cai.fld_6013 = std::max(0, caiChildren(dependants) - (cai.m_eligibleDependant ? 1 : 0));
            cai.fld_b6014 = province != kProvinceWithoutRuralSupplement && !t->fld_nCliActInc.isChecked() ? 1 : 0;
            cai.m_age = t->GetAge();
            cai.Calculate01();
            setNumber(summary, "fld_cai_quarter", cai.fld_cai);
        }
        provMgr.CalcBenefit(claimed, t, ProvinceHookForms::of(*this));
    }

    double moving = 0.0;
    for (STRUCT_FORMDATA_ITEM_2004* item : forms)
        if (item->type == kT1M)
            moving += std::max(0.0, number(item->data, "fld_net_move_exp") - number(item->data, "fld_allowable_move_exp"));
    setNumber(summary, "fld_T1M_CarryForward", moving);

    if (t) {
        for (const char* line : kCreditLines)
            copy(summary, QStringLiteral("fld_") + line, t, QStringLiteral("fld_") + line);
        copyPairs(summary, t, kOtherCredits);
    }
    for (const ScheduleBlock& block : kSchedules) {
        CTaxData_Form* form = GetFormData(ENUMTYPE_FORM(block.type), 0, false);
        for (const Pair& p : block.pairs) {
            if (form && *p.source)
                copy(summary, p.summary, form, p.source);
            else
                clear(summary, p.summary);
        }
    }
    if (!GetFormData(ENUMTYPE_FORM(kSch11), 0, false))
        for (const char* name : {"fld_320", "fld_321", "fld_322"})
            setNumber(summary, name, 0.0);
    setDate(summary, "fld_6655", GetFormData(ENUMTYPE_FORM(kT1A), 0, false) ? QDate::currentDate() : QDate());
    for (const char* name : kAlwaysZero)
        setNumber(summary, name, 0.0);
    for (const char* name : kAlwaysEmpty)
        setText(summary, name, QString());
    for (const char* name : kProvincialZero)
        setNumber(summary, name, 0.0);
    setNumber(summary, "fld_6326", -1);
    setText(summary, "fld_6327", QString());
    summary->Calculate();
}
