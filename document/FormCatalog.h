#pragma once
#include "CString.h"
#include "TaxTypes.h"
#include <vector>

struct ProvincialFormInfo;

// What the return document needs to know about form and slip types: which may
// occur several times, which spouses can share, which belong to a province,
// which forms a province creates by default, and where its plug-in lives.
// The provinces' own forms are learned from each plug-in when it is loaded.
namespace FormCatalog {

struct ProvinceFormRow
{
    int type;
    bool createdByDefault;
    bool addable;
    bool usesDependants;
    int federalTwin;
    CString title;
    CString subject;
};

// Takes the province's forms as its plug-in describes them (replacing what was
// learned before); the rows are kept after the plug-in is unloaded.
void learnProvinceForms(int province, const std::vector<ProvincialFormInfo>& forms);

bool isMultipleForm(int formType);
bool isFormSharable(int formType);
bool isSlipSharable(int slipType);
// Forms filed as selected financial data: the income statements and the
// employment-expense forms.
bool isSFDForm(int formType);
// The self-employment statements (statementForms).
bool isSelfEmploymentStatement(int formType);
bool formUsesDependants(int formType);
bool isFormExpired(int formType, int province);
// The province a provincial form type belongs to; 0 for federal types.
int formProvince(int formType);
// The province's own forms in type order, as its plug-in described them; before
// the plug-in is loaded, only its form 428 (created by default) and its schedules
// 2 and 11. Empty for 0, Quebec and unknown numbers.
const std::vector<ProvinceFormRow>& provinceForms(int province);
// The provincial twins of federal Schedules 2 and 11; 0 where there is none.
int provincialSchedule2(int province);
int provincialSchedule11(int province);
// Whether the interview of that wizard type (1 to 6) is created with every return.
bool wizardCreatedByDefault(int wizardType);

bool isValidProvince(int province);
// Provinces that have a plug-in: every province and territory but Quebec.
bool isProvinceSupported(int province);
CString provinceName(int province);
CString provinceCode(int province);
// Base name of the province's plug-in library ("ProvON"); empty without one.
CString pluginBaseName(int province);
// The platform's file name of a library with that base name ("libProvON.so").
CString osLibraryFileName(const CString& baseName);

CString formTitle(int formType);
// The federal form the program titles so ("Schedule 3", "T1212"); 0 when none is.
int federalFormTitled(const QString& title);
// What a provincial form is, as its plug-in says; empty when not told.
CString formSubject(int formType);
CString slipTitle(int slipType);
// The form's number and what it is ("T778 - Child Care Expenses Deduction"),
// for the lists the user picks a form from; the number alone when unknown.
CString formListTitle(int formType);
// Federal types the user may add by hand, and the statement forms.
const std::vector<int>& addableFederalForms();
const std::vector<int>& statementForms();

} // namespace FormCatalog
