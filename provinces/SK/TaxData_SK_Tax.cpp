#include "TaxData_SK_Tax.h"
#include "Checks.h"
#include "Dependants.h"
#include "Netfile.h"
#include "ProvChecks.h"
#include "SaskatchewanFigures.h"
#include <QMap>
#include <QRegularExpression>

// Its other dependants' medical worksheets are stored, not worked by this form.
TaxData_SK_Tax::TaxData_SK_Tax() : Prov428Form(kType, SaskatchewanFigures::kCredits, 0.0, 0.0, 0.0)
{
    registerFields();
}

// Registration order is the stream order of the stored form; each worksheet
// follows the line it feeds. Line 11 is worked again on every calculation and
// not stored.
void TaxData_SK_Tax::registerFields()
{
    addPartA();
    addFields({QL_FIELD(fld_bclaimspouseamount), QL_FIELD(fld_base_amount), QL_FIELD(fld_age_amount)});
    addWorksheet(fld_5808, "fld_5808");
    addSpouseAndDependantLines();
    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addField(fld_infirmdep_amount, "fld_infirmdep_amount");
    addWorksheetRow(fld_5820_dep, "fld_5820_dep");
    addFields({QL_FIELD(fld_6370), QL_FIELD(fld_6370_overwrite), QL_FIELD(fld_5821), QL_FIELD(fld_5822),
               QL_FIELD(fld_after_58220), QL_FIELD(fld_b4_58240)});
    addContributionLines();
    addFields({QL_FIELD(fld_ws_b58315), QL_FIELD(fld_58315), QL_FIELD(fld_ws_b58316), QL_FIELD(fld_58316),
               QL_FIELD(fld_ws_b58317), QL_FIELD(fld_58317), QL_FIELD(fld_58357), QL_FIELD(fld_after_58357),
               QL_FIELD(fld_b4_58360), QL_FIELD(fld_pension_inc), QL_FIELD(fld_caregiver)});
    addWorksheetRow(fld_5840_dep, "fld_5840_dep");
    addFields({QL_FIELD(fld_b4_58440), QL_FIELD(fld_disability)});
    addField(fld_disability_transfer, "fld_disability_transfer");
    addDisabilityWorksheets();
    addFields({QL_FIELD(fld_after_58480), QL_FIELD(fld_studentloan), QL_FIELD(fld_tuition),
               QL_FIELD(fld_spouse_transfer), QL_FIELD(fld_b4_med)});
    addMedicalLines();
    addMedicalWorksheets();
    addFields({QL_FIELD(fld_5876), QL_FIELD(fld_5880), QL_FIELD(fld_5884)});
    addDonationLines();
    addFields({QL_FIELD(fld_before_6355), QL_FIELD(fld_6355), QL_FIELD(fld_before_6151), QL_FIELD(fld_6151),
               QL_FIELD(fld_after_6151), QL_FIELD(fld_6150_1), QL_FIELD(fld_6152)});
    addWorksheet(fld_ws_6152, "fld_ws_6152");
    addFields({QL_FIELD(fld_427FromS1), QL_FIELD(fld_6154), QL_FIELD(fld_after_6154), QL_FIELD(fld_before_AMT),
               QL_FIELD(fld_fromT691), QL_FIELD(fld_minimum_tax), QL_FIELD(fld_after_t691),
               QL_FIELD(fld_t2203_sk_percent), QL_FIELD(fld_t2203_sk_53)});
    addMultipleJurisdictionLines(QL_FIELD(fld_t2203_not_sk_percent));
    addFields({QL_FIELD(fld_foreign_tax_credit), QL_FIELD(fld_after_T2036), QL_FIELD(fld_6368),
               QL_FIELD(fld_polcredit), QL_FIELD(fld_after_polcredit), QL_FIELD(fld_vc_sk), QL_FIELD(fld_vc_fed),
               QL_FIELD(fld_6374), QL_FIELD(fld_after_6374), QL_FIELD(fld_mineralcredit),
               QL_FIELD(fld_after_mineralcredit), QL_FIELD(fld_gradtuition_credit), QL_FIELD(fld_SK_tax)});
    for (int row = 0; row < kChartRows; ++row) {
        const QByteArray n = QByteArray::number(row + 1);
        addField(fld_chart[row].name, ("fld_childname_" + n).constData());
        addField(fld_chart[row].relation, ("fld_relation_" + n).constData());
        addField(fld_chart[row].date, ("fld_date_" + n).constData());
        addField(fld_chart[row].sin, ("fld_sin_" + n).constData());
    }
    addField(fld_spouseamt_a, "fld_spouseamt_a");
}

bool TaxData_SK_Tax::inSaskatchewan() const { return getMainTaxProvince() == PROV_SK; }

int TaxData_SK_Tax::CalculateMaxF6370() const
{
    const DependantInfoStruct* deps = GetDepInfo();
    if (!deps)
        return 0;
    int count = deps->GetDepNumberBetweenAges(0, SaskatchewanFigures::kDependentChildMaxAge);
    // The eligible dependant is claimed on line 16, not again as a child. A
    // number beyond the list names no one.
    const _OneDependantInfoStru* eligible = deps->dependant(fld_5816_dep.fld_depIndex);
    if (eligible && eligible->isInUse() && eligible->age() >= 0
        && eligible->age() <= SaskatchewanFigures::kDependentChildMaxAge)
        --count;
    return count;
}

void TaxData_SK_Tax::syncDepToF5821(const DependantInfoStruct* dependants)
{
    if (!dependants)
        return;
    // A social insurance number belongs to the child it was typed for: it
    // moves with the child and never stays beside another one.
    QMap<QPair<QString, QDate>, QString> sinOf;
    for (const ChartRow& r : fld_chart)
        if (!r.sin.str().isEmpty())
            sinOf.insert({r.name.str(), r.date.date()}, r.sin.str());
    int row = 0;
    for (int n = 1; n <= dependants->count() && row < kChartRows; ++n) {
        const _OneDependantInfoStru* d = dependants->dependant(n);
        CString line;
        if (!d->MakeComboBoxString(n, line) || d->age() < 0 || d->age() > SaskatchewanFigures::kDependentChildMaxAge)
            continue;
        ChartRow& r = fld_chart[row++];
        CString name;
        d->getName(name);
        r.name = name;
        r.relation = d->relationship >= 0 && d->relationship < globalRelationships.size()
                         ? globalRelationships.at(d->relationship)
                         : QString();
        r.date = d->birthDate;
        r.sin = sinOf.value({name, d->birthDate});
    }
    // Rows past the last child name no one.
    for (; row < kChartRows; ++row) {
        ChartRow& r = fld_chart[row];
        r.name = "";
        r.relation = "";
        r.date = QDate();
        r.sin = "";
    }
}

// ---- checks ----

int TaxData_SK_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    using ProvChecks::exceeds;
    using ProvChecks::nonZero;
    int added = 0;
    auto add = [&messages, &added](const char* text) {
        messages.push_back(CString(text));
        ++added;
    };
    if (int(nonZero(fld_58315)) + int(nonZero(fld_58316)) + int(nonZero(fld_58317)) >= 2)
        add("Field 58315/58316/58317 cannot be claimed at the same time.");
    if (fld_6370 > 0.0 && CalculateMaxF6370() < int(fld_6370.value()))
        add("Field 58209 is invalid. Please note that dependant children must not be over 18 years old and cannot be "
            "claimed in field 58160 for dependant amount.");
    if (m_facts.hasSpouse && fld_6370 >= ProvChecks::kMargin && exceeds(fld_t1_260, m_spouseTaxableIncome))
        add("Your spouse or common-law partner has less taxable income on line 26000 of T1; he or she should claim "
            "field 58210 in form SK Tax.");

    int infirm[3], caregivers[3];
    for (int i = 0; i < 3; ++i) {
        infirm[i] = fld_5820_dep[i].fld_depIndex;
        caregivers[i] = fld_5840_dep[i].fld_depIndex;
    }
    added += ProvChecks::checkSameDependantTwice(messages, infirm, 3,
                                                 "Same dependants were selected for field 58200 (Infirm dependant "
                                                 "amount).");
    added += ProvChecks::checkSameDependantTwice(messages, caregivers, 3,
                                                 "Same dependants were selected for field 58400 (caregiver amount).");
    // An infirm dependant is 18 or older and marked infirm; a caregiver dependant
    // is 18 or older and infirm, or a parent or grandparent (relationship 2 to 5)
    // of 65 or older.
    added += checkDependantRows(messages, infirm,
                                "Dependant %d for field 58200/58175 is not qualified for infirm dependant amount.",
                                [](const _OneDependantInfoStru& d) { return d.age() > 17 && d.IsInfirmOrDisabled(); });
    added += checkDependantRows(messages, caregivers,
                                "Dependant %d for field 58400 is not qualified for the caregiver amount.",
                                [](const _OneDependantInfoStru& d) {
                                    const bool seniorParent = d.relationship >= 2 && d.relationship <= 5 && d.age() > 64;
                                    return d.age() >= 18 && (d.IsInfirmOrDisabled() || seniorParent);
                                });
    // A social insurance number in the chart must be one; the message never
    // repeats the number.
    static const QRegularExpression separators(QStringLiteral("[\\s-]"));
    for (int row = 0; row < kChartRows; ++row) {
        QString sin = fld_chart[row].sin.str();
        sin.remove(separators);
        if (!sin.isEmpty() && !CheckSIN(sin))
            add(qPrintable(QString::asprintf(
                "The social insurance number of child %d in the chart on page 3 of SK428 is not valid.", row + 1)));
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (infirm[i] > 0 && infirm[i] == caregivers[j]) {
                add("Field 58200 and 58400 cannot claim same dependant.");
                return added;
            }
    return added;
}

// Each row naming a dependant who does not qualify (or one no longer in the
// list) gets the text with its row number.
int TaxData_SK_Tax::checkDependantRows(std::list<CString>& messages, const int* ids, const char* text,
                                       bool (*qualifies)(const _OneDependantInfoStru&)) const
{
    const DependantInfoStruct* deps = GetDepInfo();
    int added = 0;
    for (int row = 0; row < 3; ++row) {
        if (ids[row] <= 0)
            continue;
        const _OneDependantInfoStru* d = deps ? deps->dependant(ids[row]) : nullptr;
        if (d && qualifies(*d))
            continue;
        messages.push_back(CString(QString::asprintf(text, row + 1)));
        ++added;
    }
    return added;
}

// ---- filing ----

void TaxData_SK_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines out{block};
    writePersonalAmounts(out);
    out.D(58200, fld_infirmdep_amount);
    out.D(58210, fld_5821);
    if (fld_6370 >= ProvChecks::kMargin)
        out.S(58209, CString(QString::asprintf("%02d", int(fld_6370.value()))), 2);
    out.D(58220, fld_5822);
    writeContributions(out);
    out.D(58315, fld_58315);
    out.D(58316, fld_58316);
    out.D(58317, fld_58317);
    out.D(58357, fld_58357);
    out.D(58360, fld_pension_inc);
    out.D(58400, fld_caregiver);
    writeDisabilityToTuition(out);
    writeCommonLines(out, 58640, 61500);
    out.C(61499, fld_6355);
    writeCommonLines(out, 61510, 61540);
    out.D(63554, fld_6368);
    out.C(63557, fld_6374);
    out.C(63640, fld_gradtuition_credit);
}
