#include "TaxData_SK_Credit.h"
#include "DateUtil.h"
#include "Dependants.h"
#include "Netfile.h"
#include "ProvChecks.h"
#include "SaskatchewanFigures.h"
#include <algorithm>

using namespace SaskatchewanFigures;
using ProvField::atLeastZero;

TaxData_SK_Credit::TaxData_SK_Credit() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    for (const ProvFamilyIncome::NamedLine& line : familyIncomeLines())
        addField(line.field, line.name);
    addFields({QL_FIELD(fld_5980), QL_FIELD(fld_credit)});
    for (int i = 0; i < kChildren; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        Child& c = fld_child[i];
        addField(c.idx, ("fld_idx_child_" + n).constData());
        addField(c.name, ("fld_name_child_" + n).constData());
        addField(c.birthDate, ("fld_bod_child_" + n).constData());
        addField(c.paid, ("fld_activeexp_child_" + n).constData());
        addField(c.reimbursement, ("fld_reimbursement_" + n).constData());
        addField(c.claim, ("fld_claim_child_" + n).constData());
    }
    addField(fld_total_active_benefit, "fld_total_active_benefit");
}

const _OneDependantInfoStru* TaxData_SK_Credit::dependantOf(const Child& child) const
{
    const DependantInfoStruct* deps = GetDepInfo();
    const _OneDependantInfoStru* d = deps && child.idx > 0 ? deps->dependant(child.idx) : nullptr;
    return d && d->isInUse() ? d : nullptr;
}

void TaxData_SK_Credit::SyncDependantInfo()
{
    for (Child& c : fld_child) {
        if (const _OneDependantInfoStru* d = dependantOf(c)) {
            CString name;
            d->getName(name);
            c.name = name;
            c.birthDate = d->birthDate;
        } else if (c.idx != 0 && GetDepInfo()) {
            // The dependant was deleted: the row names no one, rather than
            // whoever takes that place in the list later.
            c.idx = 0;
            c.name = "";
            c.birthDate = QDate();
        }
    }
}

bool TaxData_SK_Credit::chosenEarlier(int row) const
{
    const int idx = fld_child[row].idx;
    for (int i = 0; idx > 0 && i < row; ++i)
        if (fld_child[i].idx == idx)
            return true;
    return false;
}

int TaxData_SK_Credit::Calculate01()
{
    SyncDependantInfo();
    workOutFamilyIncome();                                                        // lines 3, 5 and 6
    double total = 0.0;
    for (int i = 0; i < kChildren; ++i) {
        Child& c = fld_child[i];
        const _OneDependantInfoStru* d = dependantOf(c);
        const double cap = d && d->IsDisabled() ? kActiveFamiliesDisabledMax : kActiveFamiliesMax;
        // A child claimed on an earlier row is not claimed again.
        c.claim = chosenEarlier(i) ? 0.0 : std::min(cap, atLeastZero(c.paid - c.reimbursement));
        total += c.claim;
    }
    fld_total_active_benefit = total;
    if (ProvChecks::exceeds(fld_adjusted_family_income, kActiveFamiliesIncomeLimit))
        fld_total_active_benefit = 0.0;
    fld_5980 = fld_total_active_benefit.value();                                  // line 7
    fld_credit = fld_5980.value();
    return 0;
}

int TaxData_SK_Credit::Validate(unsigned char, std::list<CString>& messages)
{
    int added = 0;
    for (int i = 0; i < kChildren; ++i)
        if (chosenEarlier(i)) {
            messages.push_back(CString(QString::asprintf(
                "The child of row %d of the active families benefit is chosen on an earlier row as well.", i + 1)));
            ++added;
        }
    for (const Child& c : fld_child) {
        if (ProvChecks::isZero(c.claim))
            continue;
        const int age = GetAge(c.birthDate.date(), 2024);
        if (age < 0 || age > kActiveFamiliesMaxAge) {
            messages.push_back(CString("Child's age must be 18 or younger in the tax year to claim active family benefit."));
            ++added;
        }
    }
    return added;
}

void TaxData_SK_Credit::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLARCENT_VALUE_Func(59800, fld_5980, block);
}
