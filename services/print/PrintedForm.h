#pragma once
#include <QString>
#include <memory>
#include <vector>

class CTaxData_Form;

// One printed line of a form: its number as the form prints it ("10100",
// "23"), its caption and its value, formatted as the form's page shows them.
struct PrintedLine
{
    QString number;
    QString caption;
    QString value;
    bool sin = false;  // a social insurance number: the engine masks it unless asked not to
};

// The lines of one page of a form (a form without pages has one, untitled).
struct PrintedSection
{
    QString title;
    std::vector<PrintedLine> lines;
};

// The page tables read so far, by kind of form (its class, type, tax province,
// number of fields and page layout key): a form whose pages lay out alike for
// every form of the kind (no page sets the property "layoutFollowsValues", a
// page out of use only in a form with a layout key) prints from the tables of
// the first form of its kind, with no page built. Every print
// shares the program's tables, so such a kind's pages are built once while
// the program runs.
class PrintedFormTables
{
public:
    PrintedFormTables();
    ~PrintedFormTables();
    PrintedFormTables(const PrintedFormTables&) = delete;
    PrintedFormTables& operator=(const PrintedFormTables&) = delete;

    // The tables every print shares.
    static PrintedFormTables& shared();
    // Forgets every table (a test that changes what a kind's pages are).
    void clear();
    // Whether a form of this kind prints from the tables.
    bool holds(const CTaxData_Form& form) const;
    // How many pages the prints with these tables have built.
    int pagesBuilt() const;

private:
    friend struct PrintedForm;
    struct Kinds;
    std::unique_ptr<Kinds> m_kinds;
};

// A form as the client sees it on paper: its title and its filled lines in
// page order. Blank lines (no amount, no answer) are left out.
struct PrintedForm
{
    QString title;
    std::vector<PrintedSection> sections;

    // Read from the form's pages, which give captions, line numbers and the
    // shown values; a form without pages, or a program without widgets, gives
    // its numbered lines with their values formatted by kind.
    // With tables, a form of a kind read before is filled from its kind's
    // tables, and a form of a new kind leaves its tables there.
    static PrintedForm of(CTaxData_Form& form, PrintedFormTables* tables = nullptr);
};
