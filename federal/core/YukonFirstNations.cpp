#include "YukonFirstNations.h"

namespace {
constexpr double kAbatement = 0.95;
}

const FirstNationInfo g_FirstNationInfo[] = {
    {"", "", 0.0},
    {"Carcross/Tagish", "11001", kAbatement},
    {"Champagne and Aishihik", "11002", kAbatement},
    {"Kluane", "11003", kAbatement},
    {"Kwanlin Dun", "11004", kAbatement},
    {"Little Salmon/Carmacks", "11006", kAbatement},
    {"Nacho Nyak Dun", "11007", kAbatement},
    {"Selkirk", "11009", kAbatement},
    {"Ta'an Kw\xC3\xA4" "ch'\xC3\xA4" "n", "11010", kAbatement},
    {"Teslin Tlingit", "11011", kAbatement},
    {"Tr'ond\xC3\xAB" "k Hw\xC3\xAB" "ch'in", "11012", kAbatement},
    {"Vuntut Gwitchin", "11013", kAbatement},
};

const int g_FirstNationTotal = int(sizeof(g_FirstNationInfo) / sizeof(g_FirstNationInfo[0]));
