#pragma once

class IndividualTaxData;
class TaxData_T1New;

// Step 1: the T2121 statements into the fishing lines of the T1 (14299,
// 14300), the fishing count and the supporting totals the return files.
void calcFishingStatements(IndividualTaxData& person, TaxData_T1New& t1);

// The net fishing income of the statements for which a T4 slip was issued:
// insurable employment, which Schedule 13 leaves out of self-employment.
double t4FishingIncome(const IndividualTaxData& person);
