// The document's entry points of the filing output; the work is in filing/.
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "ReturnFiling.h"
#include "ReturnXml.h"

void IndividualTaxData::CreateElectronicFile(CString& xml, unsigned char flags)
{
    ReturnXml(*this).build(xml, flags);
}

void IndividualTaxData::WriteNetfileFreeFormatData(unsigned char flags, NetfileGenObjParamStru& block)
{
    ReturnFiling(*this).writeFreeFormatData(flags, block);
}

void CFamilyTaxData::CreateElectronicFile(CString& xml, unsigned char flags)
{
    if (IndividualTaxData* person = getCurIndvTaxData())
        person->CreateElectronicFile(xml, flags);
}
