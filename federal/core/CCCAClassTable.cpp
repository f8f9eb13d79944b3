#include "CCCAClassTable.h"
#include "Money.h"
#include <cmath>

const double gb_static_CCA_table[kCCATableRows][2] = {
    {1, 4},     {2, 6},      {3, 5},     {4, 6},     {5, 10},    {6, 10},    {7, 15},
    {8, 20},    {8.1, 33.33}, {9, 25},   {10, 30},   {10.1, 30}, {11, 35},   {12, 100},
    {13, 0},    {14, 0},     {14.1, 5},  {15, 0},    {16, 40},   {17, 8},    {18, 60},
    {19, 20},   {20, 0},     {21, 0},    {22, 50},   {23, 100},  {24, 0},    {25, 100},
    {26, 5},    {27, 0},     {28, 30},   {29, 0},    {30, 40},   {31, 5},    {32, 10},
    {33, 15},   {34, 0},     {35, 7},    {36, 0},    {37, 15},   {38, 30},   {39, 25},
    {40, 30},   {41, 25},    {42, 12},   {43, 30},   {43.1, 30}, {43.2, 50}, {44, 25},
    {45, 45},   {46, 30},    {47, 8},    {48, 15},   {49, 8},    {50, 55},   {51, 6},
    {52, 100},  {53, 50},
};

namespace {
// Classes whose additions take the full rate in the year they are acquired.
const double kNoHalfYearRuleClasses[] = {12, 13, 14, 23, 24, 27, 34, 52};

bool sameClass(double a, double b)
{
    return std::fabs(a - b) < kMoneyMargin;
}

CFloatField amountField(int fileVersion)
{
    return CFloatField(0.0, 0, false, unsigned(fileVersion), 0);
}
}

CCCAClassTable::CCCAClassTable(int fileVersion)
    : m_classText(0, "", 10, unsigned(fileVersion)),
      m_amount{amountField(fileVersion), amountField(fileVersion), amountField(fileVersion),
               amountField(fileVersion), amountField(fileVersion), amountField(fileVersion),
               amountField(fileVersion), amountField(fileVersion), amountField(fileVersion)}
{
}

CCCAClassTable::~CCCAClassTable() = default;

double CCCAClassTable::GetCCARate(double classNumber)
{
    for (const auto& row : gb_static_CCA_table)
        if (sameClass(row[0], classNumber))
            return row[1];
    return 0.0;
}

bool CCCAClassTable::SetCCARate(double classNumber, bool userOverrides, double& rate)
{
    if (userOverrides)
        return false;
    const double tableRate = GetCCARate(classNumber);
    if (IsZeroAmount(tableRate))
        return false;
    rate = tableRate;
    return true;
}

bool CCCAClassTable::HasHalfYearRule(double classNumber)
{
    for (double c : kNoHalfYearRuleClasses)
        if (sameClass(c, classNumber))
            return false;
    return true;
}

void CCCAClassTable::Serialize(unsigned int version, MyDataStream& ar)
{
    m_classText.Serialize(version, ar);
    for (CFloatField& amount : m_amount)
        amount.Serialize(version, ar);
}

CCCAClassTable& CCCAClassTable::operator=(CCCAClassTable& other)
{
    m_classText = other.m_classText;
    return *this;
}

bool CCCAClassTable::operator!=(CCCAClassTable&)
{
    return false;
}
