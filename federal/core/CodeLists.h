#pragma once
#include "CString.h"
#include "Nationforms.h"
#include <QString>
#include <set>
#include <vector>

// Industry codes (NAICS) and the AgriStability code lists the statements check
// their entries against. The lists live for the whole run, filled on first use.

struct NATIONFORMS_EXPORT T1273CodeInfo
{
    const char* description;
    const char* code;
};

struct NATIONFORMS_EXPORT NaicsInfo
{
    int reserved;
    const char* code;
    const char* description;
};

constexpr int kT1273ProgramPaymentCount = 10;
constexpr int kT1273ExpenseCodeCount = 14;
constexpr int kBuiltInNaicsCount = 214;

NATIONFORMS_EXPORT extern const T1273CodeInfo g_T1273_ProgramPayment_List[kT1273ProgramPaymentCount];
NATIONFORMS_EXPORT extern const T1273CodeInfo g_T1273_ExpenseCode_List[kT1273ExpenseCodeCount];
// Industry codes accepted besides the 2022 list, older ones among them.
NATIONFORMS_EXPORT extern const NaicsInfo global_naics_info[kBuiltInNaicsCount];

// Sorted sets of distinct code texts.
NATIONFORMS_EXPORT extern std::set<CString> g_T1163_Commodity_List;
NATIONFORMS_EXPORT extern std::set<CString> g_T1273_Inventory_List;
NATIONFORMS_EXPORT extern bool bCAISListInited;
NATIONFORMS_EXPORT extern std::set<CString> s_industrycode_list;
NATIONFORMS_EXPORT extern bool s_industrycode_list_inited;

// Where the lists are read from; the library's resources unless changed.
NATIONFORMS_EXPORT extern const char* const kT1163CommodityListPath;    // ":/misc/section4.txt"
NATIONFORMS_EXPORT extern const char* const kT1273InventoryListPath;    // ":/misc/t1273-inv.txt"
NATIONFORMS_EXPORT extern const char* const kIndustryCodeListPath;      // ":/misc/NAICS-2022.txt"
NATIONFORMS_EXPORT void setCodeListPaths(const QString& commodity, const QString& inventory,
                                         const QString& industry);
NATIONFORMS_EXPORT void resetCodeListPaths();

NATIONFORMS_EXPORT void ReadT1163CommodityList();
NATIONFORMS_EXPORT void ReadT1273InventoryList();
NATIONFORMS_EXPORT void InitCAISList();

// An empty code is valid; otherwise a three-digit, zero-padded commodity code.
NATIONFORMS_EXPORT bool IsValidT1163CommodityOrProgramPaymentCode(CString& code);
NATIONFORMS_EXPORT bool IsValidT1273InventoryCode(CString& code);
NATIONFORMS_EXPORT bool IsValidT1273OtherInfoCode(CString& code);
// Six characters, in the built-in table or the 2022 list.
NATIONFORMS_EXPORT bool CheckNAICS(const char* code);

// The industry codes a statement may name, with their titles, in code order:
// the 2022 list ("code<tab>title" lines) and the built-in table's other codes.
struct IndustryCode
{
    QString code;
    QString title;
};
NATIONFORMS_EXPORT std::vector<IndustryCode> industryCodes();
