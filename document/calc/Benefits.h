#pragma once

// 2024 Canada child benefit with the child disability benefit, per year.
// The province is not used; income is the adjusted family net income.
double CalculateCCB2016(int province, int childrenUnder6, int children6To17, int disabledChildren,
                        double income);
// 2024 GST/HST credit, per year. childCount is the number of children (less
// one for a single parent, whose first child counts as a spouse).
double CalculateGSTCredit(double income, bool hasSpouse, double spouseIncome, bool hasChildren,
                          int childCount);
