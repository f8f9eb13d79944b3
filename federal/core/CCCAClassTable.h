#pragma once
#include "Fields.h"
#include "Nationforms.h"

class MyDataStream;

// Capital cost allowance classes and their rates in percent, {class, rate}.
// Sub-classes are decimals (8.1, 10.1, 14.1, 43.1, 43.2); a rate of 0 means the
// class has no fixed rate and the user's entry stands.
constexpr int kCCATableRows = 58;
NATIONFORMS_EXPORT extern const double gb_static_CCA_table[kCCATableRows][2];

// The class lookups of the CCA schedules, and a small record (class text and
// nine amounts) a statement can allocate for extra CCA rows.
class NATIONFORMS_EXPORT CCCAClassTable
{
public:
    explicit CCCAClassTable(int fileVersion);
    virtual ~CCCAClassTable();

    // Rate of the first table row within the money margin of the class; 0 when none.
    static double GetCCARate(double classNumber);
    // Fills rate from the table unless the user overrides it or the class has no
    // fixed rate; true only when rate was written.
    static bool SetCCARate(double classNumber, bool userOverrides, double& rate);
    // False for the classes exempt from the half-year rule, true for every other number.
    static bool HasHalfYearRule(double classNumber);

    void Serialize(unsigned int version, MyDataStream& ar);
    // Copies the class text only; the amounts are per statement.
    CCCAClassTable& operator=(CCCAClassTable& other);
    bool operator!=(CCCAClassTable& other);
    void Calculate(bool) {}

    CStringField m_classText;
    CFloatField m_amount[9];

    CCCAClassTable(const CCCAClassTable&) = delete;
};
