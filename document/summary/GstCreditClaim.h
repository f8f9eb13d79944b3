#pragma once

// Which spouse of a couple claims the GST/HST credit: exactly one of them.
namespace GstCreditClaim {

struct Side
{
    bool eligible = false;
    bool switchSet = false;  // the return asks to move the credit to the other spouse's side
    bool primary = false;    // the primary person of the return
    double adjustedNetIncome = 0.0;
};

// Whether `self` claims the credit, `partner` being the other spouse (whose
// eligibility alone matters when it has no return of its own).
bool claims(const Side& self, const Side& partner);

} // namespace GstCreditClaim
