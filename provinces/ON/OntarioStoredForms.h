#pragma once
#include "ProvInterview.h"
#include "TaxDataForm.h"
#include <array>
#include <memory>
#include <vector>

// Form T1219-ON, Ontario minimum tax carryover: stored with the
// return and carried into the next year, without a page or filing output.
class CTaxData_T1219ON : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_ON_T1219;
    static constexpr int kFields = 80;
    CTaxData_T1219ON();
    CFloatField& amount(int index) { return *m_fields[size_t(index)]; }

private:
    std::array<std::unique_ptr<CFloatField>, kFields> m_fields;
};

// Form T1221, Ontario focused flow-through share resource expenses (form type
// 106): up to ten investments; the total is ON479 line 63220.
class CTaxData_T1221 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_ON_T1221;
    static constexpr int kRows = 10;
    CTaxData_T1221();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    int Calculate01();

    CStringField fld_name{"", 160};
    CStringField fld_SIN{"", 20};
    CStringField fld_address{"", 160};
    CStringField fld_year{"", 10};
    struct Row
    {
        CStringField id{"", 20};
        CFloatField expenses{0.0, 0};
    };
    Row rows[kRows];
    CFloatField fld_exp_total{0.0, 0};  // line 4
};

// The Ontario interview record (wizard type 6): six answers mirroring ON-BEN
// and ON479 entries. Its fields carry no names: it is not stored and the
// manager rebuilds it from the forms after every calculation.
class CWizData_Ontario : public ProvInterviewTable<CWizData_Ontario>
{
public:
    CWizData_Ontario();
    // The answers the return's forms hold as they stand; the manager copies
    // the separation (fld_wizSeparated) itself.
    static const std::vector<ProvInterviewAnswer<CWizData_Ontario>>& answers();
    long Calculate02() override;

    CBoolField fld_wizSeparated{0};
    CBoolField fld_wizApplyOEPTC{0};
    CFloatField fld_wizRentPaid{0.0, 0};
    CFloatField fld_wizPropertyTaxPaid{0.0, 0};
    CBoolField fld_wizStudentResidence{0};
    CFloatField fld_wizPoliticalContributions{0.0, 0};
};

// The Ontario child benefit estimate of the year for the return summary.
class OntarioChildBenefit
{
public:
    virtual ~OntarioChildBenefit() = default;
    double calc(int children, double adjustedFamilyIncome) const;
};
