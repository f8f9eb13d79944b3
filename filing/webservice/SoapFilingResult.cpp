/*
 * Starts a record at "-100" and tests a result code by its leading three characters.
 */
#include "SoapFilingResult.h"
#include "DateUtil.h"

SoapFilingResult::SoapFilingResult(int type) : formType(type), resultCode("-100"), createdTime(GetCurTime()) {}

bool SoapFilingResult::isError184() const
{
    return resultCode.GetLength() >= 3 && resultCode.startsWith(QLatin1String("184"));
}
