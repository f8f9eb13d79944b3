/*
 * Keeps the auto-fill choices as named fields and answers, for one kind of data at a time, whether
 * it may be applied. Slips are asked about by type number, which is first mapped to a check box,
 * while the other kinds have a question of their own. Both routes let option 0 override the check
 * boxes, and any other value, -1 included, leaves the decision to them.
 */
#include "DataAFR.h"
#include "TaxTypes.h"

namespace {

constexpr int kSlipT5008 = 19; // dispositions: Schedule 3's extra share rows

} // namespace

DataAFR::DataAFR()
{
    addField(fld_iFillOption, "fld_iFillOption");
    addField(fld_bT4, "fld_bT4");
    addField(fld_bT4A, "fld_bT4A");
    addField(fld_bT4AOAS, "fld_bT4AOAS");
    addField(fld_bT4AP, "fld_bT4AP");
    addField(fld_bT4E, "fld_bT4E");
    addField(fld_bT4FHSA, "fld_bT4FHSA");
    addField(fld_bT4RIF, "fld_bT4RIF");
    addField(fld_bT1204, "fld_bT1204");
    addField(fld_bT3, "fld_bT3");
    addField(fld_bT5, "fld_bT5");
    addField(fld_bPRPP, "fld_bPRPP");
    addField(fld_bRC62, "fld_bRC62");
    addField(fld_bRC210, "fld_bRC210");
    addField(fld_bT5007, "fld_bT5007");
    addField(fld_bT5008, "fld_bT5008");
    addField(fld_bTuition, "fld_bTuition");
    addField(fld_bT2202, "fld_bT2202");
    addField(fld_bMBSB, "fld_bMBSB");
    addField(fld_bInstalment, "fld_bInstalment");
    addField(fld_bRRSPLimit, "fld_bRRSPLimit");
    addField(fld_bT4RSP, "fld_bT4RSP");
    addField(fld_bRRSPContribution, "fld_bRRSPContribution");
    addField(fld_bHBPLLP, "fld_bHBPLLP");
}

// With option 0 an unticked box still gives true; with option 1 or -1 the result is just the state
// of the box.
bool DataAFR::allowed(const CBoolField& choice) const
{
    return fld_iFillOption.value() == 0 || choice.isChecked();
}

bool DataAFR::allowInstalment() const { return allowed(fld_bInstalment); }
bool DataAFR::allowTuition() const { return allowed(fld_bTuition); }
bool DataAFR::allowRRSPContribution() const { return allowed(fld_bRRSPContribution); }
bool DataAFR::allowRRSPLimit() const { return allowed(fld_bRRSPLimit); }
bool DataAFR::allowHBPLLP() const { return allowed(fld_bHBPLLP); }

// The pointer refers to a member of this object, so it is valid only as long as the object lives
// and must not be deleted. Five check boxes never come back from here, because they stand for no
// slip type: tuition, instalments, RRSP limit, RRSP contributions and HBP/LLP.
const CBoolField* DataAFR::slipChoice(int slipType) const
{
    switch (slipType) {
    case SLIP_T4: return &fld_bT4;
    case SLIP_T4A: return &fld_bT4A;
    case SLIP_T4AP: return &fld_bT4AP;
    case SLIP_T4RSP: return &fld_bT4RSP;
    case SLIP_T4E: return &fld_bT4E;
    case SLIP_T4AOAS: return &fld_bT4AOAS;
    case SLIP_T4RIF: return &fld_bT4RIF;
    case SLIP_T5: return &fld_bT5;
    case SLIP_T3: return &fld_bT3;
    case SLIP_T5007: return &fld_bT5007;
    case SLIP_RC62: return &fld_bRC62;
    case SLIP_RC210: return &fld_bRC210;
    case kSlipT5008: return &fld_bT5008;
    case SLIP_MBSHELTERASSIST: return &fld_bMBSB;
    case SLIP_PRPP: return &fld_bPRPP;
    case SLIP_T1204: return &fld_bT1204;
    case SLIP_T2202: return &fld_bT2202;
    case SLIP_T4FHSA: return &fld_bT4FHSA;
    default: return nullptr;
    }
}

bool DataAFR::allowApplySlip(int slipType) const
{
    // This test has to come before the lookup: a type without a check box gives null below and
    // would otherwise be refused even when everything is to be applied. Under option 1 that same
    // null means false.
    if (fld_iFillOption.value() == 0)
        return true;
    const CBoolField* choice = slipChoice(slipType);
    return choice && choice->isChecked();
}
