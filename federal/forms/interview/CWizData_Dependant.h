#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"
#include <array>

// The dependants interview: up to twelve dependants (the spouse aside), nine
// answers each. It edits the family's dependant list, into which the return
// document copies it after an edit and from which it refills it after every
// calculation; the forms read the list only.
class NATIONFORMS_EXPORT CWizData_Dependant : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kEntries = 12;

    struct Entry
    {
        CStringField firstName{0, "", 80};
        CStringField lastName{0, "", 80};
        CIntField relation{0, 0, 1};
        CDateField birthDate{0, 0};
        CFloatField netIncome{0.0, 0};
        CIntField infirm{0, 0, 1};  // 0: not infirm
        CStringField infirmNature{0, "", 80};
        CStringField address{0, "", 160};
        CIntField province{0, 0, 1};
    };

    CWizData_Dependant();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Negative net incomes are 0.
    long Calculate02() override;

    // Entry n, 1 to 12.
    Entry& entry(int n) { return m_entries[size_t(n - 1)]; }

private:
    std::array<Entry, kEntries> m_entries;
};
