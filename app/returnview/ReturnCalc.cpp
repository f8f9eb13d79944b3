#include "ReturnCalc.h"
#include "AppServices.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include "validation/ValidationRecord.h"
#include <utility>

namespace ReturnCalc {

void maskAccessCodes(const CFamilyTaxData& family)
{
    for (IndividualTaxData* person : {family.primary(), family.spouse()})
        if (const TaxData_T1New* t1 = person ? person->t1() : nullptr)
            AppServices::addLogSecret(t1->fld_nac.str());
}

int calculate(CFamilyTaxData& family, int kind, CTaxData_Form* changed)
{
    // Opening a return and every edit (the code is stored before) come here,
    // before anything is filed or logged.
    maskAccessCodes(family);
    return family.Calculate(ENUMTYPE_FROM(kind), changed);
}

int validatePerson(CFamilyTaxData& family, unsigned char flags, bool spouse, bool withCouple,
                   std::list<ValidationGroup>& groups, QString& personName)
{
    ValidateRecordList records;
    CString name;
    const long count = family.ValidateTaxReturn(flags, records, name, spouse, withCouple);
    if (spouse && !family.IsCoupledReturn())
        return 0;
    personName = name;
    for (const _STRUCT_FORM_VALIDATE_INFO* r : records) {
        ValidationGroup g;
        g.kind = r->kind;
        g.type = r->type;
        g.id = r->id;
        for (const CString& m : r->messages)
            g.messages << m;
        groups.push_back(std::move(g));
    }
    freeValidateRecords(records);
    return int(count);
}

} // namespace ReturnCalc
