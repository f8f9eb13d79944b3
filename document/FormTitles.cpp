// What each form is, in the words of its printed title, for the lists in
// which the user picks a form. Forms not listed show their number alone; a
// plug-in's forms are described by the plug-in (FormCatalog::formSubject).
#include "FormCatalog.h"
#include <QHash>

namespace {
// Gives the subject table through a function, so the hash is built at the first look-up and not at
// program start. The key is the form type number and the value is a plain string literal, which
// lives as long as the program, so a pointer taken from the table never has to be freed. The order
// of the entries has no effect on a look-up: 45 stands last and is found like 3.
const QHash<int, const char*>& formSubjects()
{
    // A local static is built once, even when two threads ask first at the same moment. Each
    // number belongs here once, since the hash keeps a single title per key. The titles are later
    // read as Latin-1, so keep to plain characters: a typographic apostrophe or dash saved as
    // UTF-8 would show as several wrong characters.
    static const QHash<int, const char*> subjects = {
        {3, "Federal Amounts Transferred From Your Spouse or Common-Law Partner"},
        {4, "Capital Gains (or Losses)"},
        {6, "Amounts for Spouse or Common-Law Partner and Dependants"},
        {7, "RRSP, PRPP and SPP Unused Contributions, Transfers, and HBP or LLP Activities"},
        {8, "Canada Pension Plan Contributions and Overpayment"},
        {9, "Donations and Gifts"},
        {10, "Employment Insurance Premiums on Self-Employment and Other Eligible Earnings"},
        {11, "Federal Tuition, Education, and Textbook Amounts and Canada Training Credit"},
        {12, "Statement of Real Estate Rentals"},
        {13, "Child Care Expenses Deduction"},
        {14, "Disability Supports Deduction"},
        {15, "AgriStability and AgriInvest Programs Information and Statement of Farming Activities"},
        {17, "Additional Tax on Accumulated Income Payments from RESPs"},
        {18, "Statement of Deferred Security Options Benefits"},
        {20, "Investment Tax Credit (Individuals)"},
        {21, "Statement of Farming Activities"},
        {23, "Employee Overpayment of Employment Insurance Premiums"},
        {28, "Employee and Partner GST/HST Rebate Application"},
        {29, "Tax on Split Income"},
        {30, "Overseas Employment Tax Credit"},
        {31, "Alternative Minimum Tax"},
        {32, "Calculation of Cumulative Net Investment Loss"},
        {35, "Federal Foreign Tax Credits"},
        {37, "Summary of Reserves on Dispositions of Capital Property"},
        {38, "Partnership Income Summary"},
        {39, "Request for Loss Carryback"},
        {40, "Calculation of Capital Gains Deduction"},
        {49, "Northern Residents Deductions"},
        {51, "Statement of Fishing Activities"},
        {52, "Direct Deposit Request"},
        {53, "Discounting Disclosure Statement"},
        {55, "Claim for Tax Shelter Loss or Deduction"},
        {57, "Election to Pay Canada Pension Plan Contributions"},
        {59, "Statement of Employment Expenses"},
        {89, "Provincial and Territorial Alternative Minimum Tax"},
        {92, "Claim for Meals and Lodging Expenses"},
        {96, "Information Return for Electronic Filing of an Individual's Return"},
        {101, "Foreign Income Verification Statement"},
        {102, "Moving Expenses Deduction"},
        {103, "Clergy Residence Deduction"},
        {105, "Deduction for Refund of Unused RRSP, PRPP and SPP Contributions"},
        {107, "Statement of Exploration and Development Expenses and Depletion Allowance"},
        {113, "Capital Gains on Gifts of Certain Capital Property"},
        {116, "T1 Adjustment Request"},
        {117, "Authorizing or Cancelling a Representative"},
        {118, "Joint Election to Split Pension Income"},
        {119, "Canada Workers Benefit"},
        {124, "Amounts from a Spousal or Common-Law Partner RRSP, RRIF or SPP to Include in Income"},
        {125, "Statement of Business or Professional Activities"},
        {131, "Statement of Business or Professional Activities (commission income)"},
        {136, "Employee Contributions to a United States Retirement Plan - Temporary Assignments"},
        {137, "Employee Contributions to a United States Retirement Plan - Cross-Border Commuters"},
        {138, "Employee Contributions to a Foreign Pension Plan or Social Security Arrangement"},
        {139, "Employment Insurance Maternity and Parental Benefits"},
        {145, "Tax on Excess Employees Profit Sharing Plan Amounts"},
        {147, "Designation of a Property as a Principal Residence by an Individual"},
        {148, "Inter-provincial Calculation for CPP and QPP Contributions and Overpayments"},
        {150, "CPP Contributions on Self-Employment and Other Earnings"},
        {160, "Designation of a Principal Residence by the Legal Representative of a Deceased Individual"},
        {171, "Income Exempt from Tax under the Indian Act"},
        {179, "Statement of Employment Expenses for Working at Home"},
        {193, "Return of Fuel Charge Proceeds to Farmers Tax Credit"},
        {205, "FHSA Contributions, Transfers and Activities"},
        {207, "Information About Your Residency Status"},
        {213, "Statement of Qualifying Retroactive Lump-Sum Payment"},
        {133, "Multigenerational Home Renovation Tax Credit"},
        {157, "Home Accessibility Expenses"},
        {209, "Instalment Payments"},
        {45, "Alberta Tax"},
    };
    // The reference stays valid after the return because the hash is static, so callers look up
    // without copying the table.
    return subjects;
}
} // namespace

namespace FormCatalog {

// Builds the list text from the form's number, " - " and a subject. The plug-in's subject is taken
// before the table's, so where both have one, as could happen for 45, the plug-in's words are
// shown. For type 13 with no plug-in subject the result is the number followed by " - Child Care
// Expenses Deduction".
CString formListTitle(int formType)
{
    // A provincial form's subject comes from its plug-in.
    const CString provincial = formSubject(formType);
    // The default makes an unlisted type come back as null, which the last line tests, and the
    // look-up adds nothing to the table. For type 5, which has no entry, this is null.
    const char* subject = formSubjects().value(formType, nullptr);
    // Every outcome starts with this text, so a form without any subject still has something to
    // show in the list.
    const CString number = formTitle(formType);
    if (!provincial.isEmpty())
        return CString(number + QStringLiteral(" - ") + provincial);
    // Reached only when the plug-in gave no subject. The joined text is made a CString explicitly
    // so that both arms of the choice have the same type.
    return subject ? CString(number + QStringLiteral(" - ") + QLatin1String(subject)) : number;
}

} // namespace FormCatalog
