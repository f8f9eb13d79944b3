#pragma once

// Numeric types of the data objects, stored in the return file and shared by
// every deliverable. Each form or slip adds its named value here when it arrives.

// The kind of a data object and of a form-tree entry.
enum ENUMTYPE_FROM : int {
    FROM_FORM = 0,
    FROM_SLIP = 1,
    FROM_TAXWIZARD = 2,
    FROM_NOTE = 3,
    FROM_RESULT = 99,
    FROM_NONE = -1,
};

enum ENUMTYPE_FORM : int {
    FORM_NONE = 0,
    FORM_T1 = 1,
    FORM_SCH2 = 3,
    FORM_SCH3 = 4,
    FORM_SCH5 = 6,
    FORM_SCH7 = 7,
    FORM_SCH8_FORMER = 8,
    FORM_SCH10 = 10,
    FORM_SCH11 = 11,
    FORM_T776 = 12,
    FORM_T778 = 13,
    FORM_T929 = 14,
    FORM_T2038IND = 20,
    FORM_T2204 = 23,
    FORM_T691 = 31,
    FORM_GST370 = 28,
    FORM_T657 = 40,
    FORM_T2222 = 49,
    FORM_T1A = 39,
    FORM_T2121 = 51,
    FORM_T1DD = 52,
    FORM_CPT20 = 57,
    FORM_YT_FIRST_NATIONS = 85,
    FORM_T1219 = 89,
    FORM_T1KS = 93,  // the return summary; 159 its re-filed copy, 165 last year's
    FORM_T1M = 102,
    FORM_T1223 = 103,
    FORM_T1229 = 107,
    FORM_T1032 = 118,
    FORM_SCH6 = 119,
    FORM_T2125 = 125,
    FORM_T2125_COMMISSION = 131,
    FORM_SCH12 = 133,
    FORM_SCH13 = 139,
    FORM_RC381 = 148,
    FORM_RC383 = 149,
    FORM_SCH8 = 150,
    FORM_T1KS_REFILED = 159,
    FORM_T1KS_LASTYEAR = 165,
    FORM_CLIMATE_ACTION = 166,
    FORM_T2043 = 193,
    FORM_UNUSED = 200,
    FORM_SCH15 = 205,
    FORM_WS_D1 = 210,
};

enum ENUMTYPE_SLIP : int {
    SLIP_NONE = 0,
    SLIP_T4 = 1,
    SLIP_T4A = 2,
    SLIP_T4AP = 3,
    SLIP_T4RSP = 4,
    SLIP_T4E = 5,
    SLIP_T4AOAS = 6,
    SLIP_T4RIF = 7,
    SLIP_T5 = 8,
    SLIP_T3 = 9,
    SLIP_T5003 = 10,
    SLIP_T5007 = 11,
    SLIP_T4PS = 14,
    SLIP_T4ARCA = 15,
    SLIP_T5006 = 16,
    SLIP_RC62 = 17,
    SLIP_RC210 = 18,
    SLIP_MBSHELTERASSIST = 21,
    SLIP_PRPP = 22,
    SLIP_T1204 = 23,
    SLIP_NR4 = 24,
    SLIP_T2202 = 25,
    SLIP_T4FHSA = 26,
};

enum ENUMTYPE_TAXWIZARD : int {
    TAXWIZARD_NONE = 0,
    TAXWIZARD_GENERAL = 1,
    TAXWIZARD_LASTYEAR = 2,
    TAXWIZARD_DEPENDANT = 3,
    TAXWIZARD_MEDEXP = 4,
    TAXWIZARD_RRSP = 5,
    TAXWIZARD_PROVINCIAL = 6,
};

// Province numbers; 0 is none.
enum ENUMTYPE_PROVINCE : int {
    PROV_NONE = 0,
    PROV_AB = 1,
    PROV_BC = 2,
    PROV_MB = 3,
    PROV_NB = 4,
    PROV_NL = 5,
    PROV_NS = 6,
    PROV_NT = 7,
    PROV_NU = 8,
    PROV_ON = 9,
    PROV_PE = 10,
    PROV_QC = 11,
    PROV_SK = 12,
    PROV_YT = 13,
};
constexpr int kProvinceCount = 13;
