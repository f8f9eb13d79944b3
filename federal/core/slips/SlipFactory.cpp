#include "SlipFactory.h"
#include "CSlipData_T4AOAS.h"
#include "CSlipData_T5003.h"
#include "CSlipData_T5007.h"
#include "SmallSlips.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4ARCA.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T4FHSA.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T4RIF.h"
#include "TaxData_Slip_T4RSP.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5006.h"
#include "t5013/TaxData_Slip_T5013.h"
#include <memory>

const std::vector<ENUMTYPE_SLIP>& FederalSlipTypes()
{
    static const std::vector<ENUMTYPE_SLIP> types = {
        SLIP_T4,    SLIP_T4A,   SLIP_T4AP,  SLIP_T4RSP, SLIP_T4E,    SLIP_T4AOAS,
        SLIP_T4RIF, SLIP_T5,    SLIP_T3,    SLIP_T5003, SLIP_T5007,  SLIP_T4PS,
        SLIP_T4ARCA, SLIP_T5006, SLIP_RC62, SLIP_RC210, SLIP_MBSHELTERASSIST,
        SLIP_PRPP,  SLIP_T1204, SLIP_NR4,   SLIP_T2202, SLIP_T4FHSA, TaxData_Slip_T5013::kType};
    return types;
}

CTaxData_Form* NewSlipData(int slipType)
{
    switch (slipType) {
    case SLIP_T4: return new TaxData_Slip_T4;
    case SLIP_T4A: return new TaxData_Slip_T4A;
    case SLIP_T4AP: return new TaxData_Slip_T4AP;
    case SLIP_T4RSP: return new TaxData_Slip_T4RSP;
    case SLIP_T4E: return new TaxData_Slip_T4E;
    case SLIP_T4AOAS: return new CSlipData_T4AOAS;
    case SLIP_T4RIF: return new TaxData_Slip_T4RIF;
    case SLIP_T5: return new TaxData_Slip_T5;
    case SLIP_T3: return new TaxData_Slip_T3;
    case SLIP_T5003: return new CSlipData_T5003;
    case SLIP_T5007: return new CSlipData_T5007;
    case SLIP_T4PS: return new TaxData_Slip_T4PS;
    case SLIP_T4ARCA: return new TaxData_Slip_T4ARCA;
    case SLIP_T5006: return new TaxData_Slip_T5006;
    case SLIP_RC62: return new TaxData_Slip_RC62;
    case SLIP_RC210: return new TaxData_Slip_RC210;
    case SLIP_MBSHELTERASSIST: return new TaxData_Slip_MBShelterAssist;
    case SLIP_PRPP: return new TaxData_Slip_PRPP;
    case SLIP_T1204: return new TaxData_Slip_T1204;
    case SLIP_NR4: return new TaxData_Slip_NR4;
    case SLIP_T2202: return new TaxData_Slip_T2202;
    case SLIP_T4FHSA: return new TaxData_Slip_T4FHSA;
    case TaxData_Slip_T5013::kType: return new TaxData_Slip_T5013;
    default: return nullptr;
    }
}

bool CanCreateSlip(int slipType)
{
    return std::unique_ptr<CTaxData_Form>(NewSlipData(slipType)) != nullptr;
}
