#pragma once
#include "WSBaseData.h"

// The user's auto-fill choices, made on the options page of the auto-fill
// wizard for one run and never stored. fld_iFillOption: 0 apply everything,
// 1 only what the check boxes name, -1 no choice yet (the check boxes decide).
class DataAFR : public CWSBaseData
{
public:
    DataAFR();
    void Calculate() override {}

    bool allowInstalment() const;
    bool allowTuition() const;
    bool allowRRSPContribution() const;
    bool allowRRSPLimit() const;
    bool allowHBPLLP() const;
    // Whether downloaded slips of the type are applied; under "only the
    // following" false for every type no check box names (T5013, RRSP receipt).
    bool allowApplySlip(int slipType) const;

    // The check box's field of the slip type; null when no check box names it.
    const CBoolField* slipChoice(int slipType) const;

    CIntField fld_iFillOption{-1};
    CBoolField fld_bT4, fld_bT4A, fld_bT4AOAS, fld_bT4AP, fld_bT4E, fld_bT4FHSA, fld_bT4RIF, fld_bT1204, fld_bT3,
        fld_bT5, fld_bPRPP, fld_bRC62, fld_bRC210, fld_bT5007, fld_bT5008, fld_bTuition, fld_bT2202, fld_bMBSB,
        fld_bInstalment, fld_bRRSPLimit, fld_bT4RSP, fld_bRRSPContribution, fld_bHBPLLP;

private:
    bool allowed(const CBoolField& choice) const;
};
