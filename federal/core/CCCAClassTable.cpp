#include "CCCAClassTable.h"
#include "Money.h"
#include <cmath>

// The classes of Schedule II of the Income Tax Regulations in 2024. There is no
// class 8.1: a statement row stored with it keeps the rate it holds, as for any
// class the table has no rate for.
const CCAClassRate gb_static_CCA_table[60] = {
    {1, 4},     {2, 6},     {3, 5},     {4, 6},     {5, 10},    {6, 10},    {7, 15},
    {8, 20},    {9, 25},    {10, 30},   {10.1, 30}, {11, 35},   {12, 100},
    {13, 0},    {14, 0},    {14.1, 5},  {15, 0},    {16, 40},   {17, 8},    {18, 60},
    {19, 20},   {20, 0},    {21, 0},    {22, 50},   {23, 100},  {24, 0},    {25, 100},
    {26, 5},    {27, 0},    {28, 30},   {29, 0},    {30, 40},   {31, 5},    {32, 10},
    {33, 15},   {34, 0},    {35, 7},    {36, 0},    {37, 15},   {38, 30},   {39, 25},
    {40, 30},   {41, 25},   {42, 12},   {43, 30},   {43.1, 30}, {43.2, 50}, {44, 25},
    {45, 45},   {46, 30},   {47, 8},    {48, 15},   {49, 8},    {50, 55},   {51, 6},
    {52, 100},  {53, 50},
    // Zero-emission vehicles: passenger vehicles (54, with a cost limit per
    // vehicle before tax), other motor vehicles (55) and other zero-emission
    // automotive equipment (56).
    {54, 30},   {55, 40},   {56, 30},
};

namespace {
bool sameClass(double a, double b) { return std::fabs(a - b) < kMoneyMargin; }
}

double CCCAClassTable::GetCCARate(double classNumber)
{
    for (const CCAClassRate& row : gb_static_CCA_table)
        if (sameClass(row.classNumber, classNumber))
            return row.ratePercent;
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

// Classes whose additions the half-year rule of Regulation 1100(2) leaves whole
// (the business and professional income guide T4002, 2024, lists 13, 14, 15,
// 23, 24, 27, 29, 34 and 52; most of class 12).
bool CCCAClassTable::HasHalfYearRule(double classNumber)
{
    static const double exempt[] = {12, 13, 14, 15, 23, 24, 27, 29, 34, 52};
    for (double c : exempt)
        if (sameClass(c, classNumber))
            return false;
    return true;
}

CCCAClassTable::CCCAClassTable(int fileVersion)
    : classText(0, "", 10, static_cast<unsigned>(fileVersion)),
      amount{{0.0, 0, false, static_cast<unsigned>(fileVersion), 0},
             {0.0, 0, false, static_cast<unsigned>(fileVersion), 0},
             {0.0, 0, false, static_cast<unsigned>(fileVersion), 0},
             {0.0, 0, false, static_cast<unsigned>(fileVersion), 0},
             {0.0, 0, false, static_cast<unsigned>(fileVersion), 0},
             {0.0, 0, false, static_cast<unsigned>(fileVersion), 0},
             {0.0, 0, false, static_cast<unsigned>(fileVersion), 0},
             {0.0, 0, false, static_cast<unsigned>(fileVersion), 0},
             {0.0, 0, false, static_cast<unsigned>(fileVersion), 0}}
{
    m_fields.add(classText, QStringLiteral("class"));
    for (int i = 0; i < kAmounts; ++i)
        m_fields.add(amount[i], QStringLiteral("amount%1").arg(i + 1));
}

void CCCAClassTable::Serialize(unsigned version, MyDataStream& ar)
{
    m_fields.serialize(version, ar);
}

CCCAClassTable& CCCAClassTable::operator=(CCCAClassTable& other)
{
    if (&other != this)
        m_fields.copyFrom(other.m_fields);
    return *this;
}

bool CCCAClassTable::operator!=(CCCAClassTable& other)
{
    return m_fields.differs(other.m_fields);
}
