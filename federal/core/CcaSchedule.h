#pragma once
#include "CString.h"
#include "Fields.h"
#include "Money.h"
#include "Nationforms.h"
#include <QByteArray>
#include <list>
#include <utility>
#include <vector>

// The capital cost allowance schedule that every self-employment statement
// carries: Area A (one row per CCA class), the detail areas of additions and
// dispositions, and the total claim. The statements own the fields (each
// registers them under its own persistent names, in its own stream order);
// the rules live here once.

// The file version from which the class rows carry their "no property left" switch.
constexpr unsigned kCcaNoPropertyLeftVersion = 66098;

// A field of a schedule row and the stem of its persistent name, to which
// the statement appends the row number.
struct CcaNamedField
{
    CField* field;
    const char* stem;
};

// One class row of Area A, columns 1 to 19 and the three "entered by hand" switches.
struct NATIONFORMS_EXPORT CcaClassRow
{
    // Columns 1 to 10, and columns 11 to 19 with the switches, as the
    // statements name and store them (all rows' first part comes first).
    std::vector<CcaNamedField> firstPart();
    std::vector<CcaNamedField> secondPart();

    CNumberField classNumber{true, 0.0, 0, false, 1, 0, kFirstFileVersion};  // column 1
    CFloatField uccStart{0.0, 0};                  // column 2
    CFloatField additions{0.0, 0};                 // column 3
    CFloatField additionsDiep{0.0, 0};             // column 4
    CFloatField dispositions{0.0, 0};              // column 5
    CFloatField dispositionsDiep{0.0, 0};          // column 6
    CFloatField uccAfterChanges{0.0, 0};           // column 7
    CFloatField uccDiep{0.0, 0};                   // column 8
    CFloatField immediateExpensing{0.0, 0};        // column 9
    CFloatField additionsAfterExpensing{0.0, 0};   // column 10
    CFloatField additionsAiip{0.0, 0};             // column 11
    CFloatField uccAfterExpensing{0.0, 0};         // column 12
    CFloatField proceedsReducingAiip{0.0, 0};      // column 13
    CFloatField aiipAdjustment{0.0, 0};            // column 14
    CBoolField halfYearOverride{0, 0};             // inverts the class's half-year rule
    CFloatField halfYearAdjustment{0.0, 0};        // column 15
    CFloatField baseAmount{0.0, 0};                // column 16
    CBoolField rateOverride{0, 0};                 // the entered rate stays
    CPercentField rate{0.0, 0, false, kFirstFileVersion};  // column 17
    CBoolField claimOverride{0, 0};                // the entered claim stays, up to the maximum
    CFloatField claim{0.0, 0};                     // column 18
    CFloatField uccEnd{0.0, 0};                    // column 19
    // No property is left in the class at the end of the year.
    CBoolField noPropertyLeft{0, 0, 0, 0, kCcaNoPropertyLeftVersion};
    // Not stored: a class whose UCC after additions and dispositions is negative
    // has that amount recaptured into income (the statement's other income); a
    // class with a positive UCC and no property left deducts it as a terminal
    // loss (the statement's other expenses).
    CFloatField recapture{0.0, 0};
    CFloatField terminalLoss{0.0, 0};
};

// One row of a detail area (B to E): class, property details, total cost or
// proceeds, personal part, business part.
struct NATIONFORMS_EXPORT CcaDetailRow
{
    // The five columns under the area's stems ("fld_b_1_" to "fld_b_5_" for Area B).
    std::vector<std::pair<CField*, QByteArray>> namedFields(const char* area);

    CNumberField classNumber{0.0, 0};  // column 1
    CStringField details{0, "", 80, kFirstFileVersion};  // column 2
    CFloatField amount{0.0, 0};        // column 3
    CFloatField personalPart{0.0, 0};  // column 4
    CFloatField businessPart{0.0, 0};  // column 5

    // Any of the preparer's columns (1 to 4) holds an entry.
    bool isEntered() const;
};

// One row of the agreement between associated eligible persons or
// partnerships (EPOPs): who shares the immediate expensing limit, and how much.
struct NATIONFORMS_EXPORT CcaEpopRow
{
    CStringField name{0, "", 80, kFirstFileVersion};
    CStringField id{0, "", 20, kFirstFileVersion};
    CPercentField percent{0.0, 0, false, kFirstFileVersion};

    // The row names a person or partnership, or assigns a percentage.
    bool isEntered() const;
};

// A property acquired before 1972 (Part XVII of the farming statements),
// written off at its own rate.
struct NATIONFORMS_EXPORT CcaOldProperty
{
    // The stems of the persistent names, to which the statement appends the row number.
    struct Stems
    {
        const char* year;
        const char* kind;
        const char* dispositionMonth;
        const char* cost;
        const char* rate;
        const char* allowance;
        const char* earlierAllowance;
    };

    CStringField year{0, "", 4, kFirstFileVersion};
    CStringField kind{0, "", 80, kFirstFileVersion};
    CStringField dispositionMonth{0, "", 3, kFirstFileVersion};
    CFloatField cost{0.0, 0};
    CPercentField rate{0.0, 0, false, kFirstFileVersion};
    CFloatField allowance{0.0, 0};        // this year
    CFloatField earlierAllowance{0.0, 0}; // the years before
};

// What a class row carries into the new year.
struct CcaCarriedClass
{
    double classNumber;
    double rate;
    int rateOverride;
    double closingUcc;
};

// A field of the schedule with its persistent name.
using CcaStoredField = std::pair<CField*, QByteArray>;

namespace CcaSchedule {
// Area A as the statements store it: columns 1 to 10 of every row, the
// total of column 9, then columns 11 to 19 of every row.
NATIONFORMS_EXPORT std::vector<CcaStoredField> areaAFields(CcaClassRow* rows, int count, CFloatField& immediateExpensingTotal);
// A detail area's rows ("b" for Area B), row by row.
NATIONFORMS_EXPORT std::vector<CcaStoredField> detailAreaFields(CcaDetailRow* rows, int count, const char* area);
// The properties acquired before 1972 under the statement's stems, row by row.
NATIONFORMS_EXPORT std::vector<CcaStoredField> oldPropertyFields(CcaOldProperty* rows, int count,
                                                                 const CcaOldProperty::Stems& stems);
// The agreement's rows ("fld_epop_name_1", "fld_epop_id_1", "fld_epop_pcnt_1", ...), row by row.
NATIONFORMS_EXPORT std::vector<CcaStoredField> epopFields(CcaEpopRow* rows, int count);

// Columns 4 to 19 of one class row, from its entries and the class table.
NATIONFORMS_EXPORT void calculateRow(CcaClassRow& row);
// Column 5 of each detail row; returns the area's total.
NATIONFORMS_EXPORT double detailAreaTotal(CcaDetailRow* rows, int count);
// This year's allowance of each property acquired before 1972; returns their total.
NATIONFORMS_EXPORT double oldPropertyAllowance(CcaOldProperty* rows, int count);
// The total claim of column 18, less the personal part and home-use CCA (not
// below 0, not above the total claim); the caller's line takes it.
NATIONFORMS_EXPORT double claimLessPersonalPart(const CcaClassRow* rows, int count, CFloatField& personalPart);
// The recapture, and the terminal loss, of every class of the schedule.
NATIONFORMS_EXPORT double totalRecapture(const CcaClassRow* rows, int count);
NATIONFORMS_EXPORT double totalTerminalLoss(const CcaClassRow* rows, int count);

// Immediate expensing of an individual's property available for use before
// 2025: at most 1,500,000 a year, shared by agreement among associated
// eligible persons or partnerships (then the percentage assigned of it).
constexpr double kImmediateExpensingLimit = 1500000.0;
NATIONFORMS_EXPORT double immediateExpensingLimit(bool agreement, double assignedPercent);
// The total of column 9.
NATIONFORMS_EXPORT double totalImmediateExpensing(const CcaClassRow* rows, int count);
// The classes the measure leaves out: 1 to 6, 14.1, 17, 47, 49 and 51.
NATIONFORMS_EXPORT bool excludedFromImmediateExpensing(double classNumber);
NATIONFORMS_EXPORT double epopPercentTotal(const CcaEpopRow* rows, int count);
// Immediate expensing above the limit, or claimed on an excluded class: one
// message each.
NATIONFORMS_EXPORT void checkImmediateExpensing(const CcaClassRow* rows, int count, double limit,
                                                std::list<CString>& messages);

// The classes of the schedule as the new year opens them: each keeps its
// number, rate and rate switch and opens with last year's closing UCC,
// whatever else of last year the new return keeps.
NATIONFORMS_EXPORT std::vector<CcaCarriedClass> carriedClasses(const CcaClassRow* rows, int count);
NATIONFORMS_EXPORT void openNewYear(CcaClassRow* rows, const std::vector<CcaCarriedClass>& carried);

// The names under which earlier files stored four columns of Area A, row by
// row: (current name, old name).
NATIONFORMS_EXPORT std::vector<std::pair<QByteArray, QByteArray>> areaAOldNames(int rows);
} // namespace CcaSchedule

// A detail area (B to E) of additions or dispositions: its rows and the total
// of their business parts, which carries the area's line (9925 to 9928).
template <int Rows>
struct CcaDetailArea
{
    static constexpr int kRows = Rows;
    CcaDetailRow rows[Rows];
    CFloatField total;

    explicit CcaDetailArea(int line) : total{false, 0.0, line, true, 0, 0, kFirstFileVersion} {}

    // The rows under the area's stems ("b" for Area B), then the total as
    // "fld_" and its line ("9925").
    std::vector<CcaStoredField> storedFields(const char* area, const char* line)
    {
        std::vector<CcaStoredField> fields = CcaSchedule::detailAreaFields(rows, Rows, area);
        fields.emplace_back(&total, QByteArray("fld_") + line);
        return fields;
    }
    // Column 5 of each row, then the total.
    void calculate() { total = CcaSchedule::detailAreaTotal(rows, Rows); }
    // A row of the area holds an entry.
    bool isFilled() const
    {
        for (const CcaDetailRow& r : rows)
            if (r.isEntered())
                return true;
        return false;
    }
    // A row from row index `first` on names a class.
    bool namesClassFrom(int first) const
    {
        for (int i = first; i < Rows; ++i)
            if (IsNonZeroAmount(rows[i].classNumber))
                return true;
        return false;
    }
};

// A detail area whose total the print shows a second time, from a copy of its own.
template <int Rows>
struct CcaPrintedDetailArea : CcaDetailArea<Rows>
{
    CFloatField printCopy;

    explicit CcaPrintedDetailArea(int line, unsigned printCopyVersion = kFirstFileVersion)
        : CcaDetailArea<Rows>(line), printCopy{false, 0.0, 0, true, 0, 0, printCopyVersion}
    {
    }

    // The area's rows and total, then the copy as "fld_9925_forprint".
    std::vector<CcaStoredField> storedFields(const char* area, const char* line)
    {
        std::vector<CcaStoredField> fields = CcaDetailArea<Rows>::storedFields(area, line);
        fields.emplace_back(&printCopy, QByteArray("fld_") + line + "_forprint");
        return fields;
    }
    // Column 5 of each row, the total and its copy.
    void calculate()
    {
        CcaDetailArea<Rows>::calculate();
        printCopy = this->total.value();
    }
};
