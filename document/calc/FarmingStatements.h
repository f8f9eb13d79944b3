#pragma once

class IndividualTaxData;
class TaxData_T1New;

// Step 1: the T1163 and then the T2042 statements into line 14099 of the T1, the farming count,
// the net farming total (before the restricted farm loss) and the supporting
// totals the return files.
void calcFarmingStatements(IndividualTaxData& person, TaxData_T1New& t1);
