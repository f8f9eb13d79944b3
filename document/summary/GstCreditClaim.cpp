#include "GstCreditClaim.h"

bool GstCreditClaim::claims(const Side& self, const Side& partner)
{
    if (!self.eligible)
        return false;
    if (!partner.eligible)
        return !self.switchSet;
    // The lower income claims; on equal incomes the primary person counts as
    // the lower. The higher income claims only when its return asks for the
    // credit, and then the lower one does not: never both.
    const bool lower = self.adjustedNetIncome < partner.adjustedNetIncome
                       || (self.adjustedNetIncome == partner.adjustedNetIncome && self.primary);
    return lower ? !self.switchSet && !partner.switchSet : self.switchSet;
}
