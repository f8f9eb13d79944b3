#include "CppEiPageFigures.h"
#include "FederalFigures.h"
#include "PageFigures.h"

void fillCppEiPageFigures(QWidget* page)
{
    using namespace FederalFigures::CppEi;
    const double secondAdditionalMax = kSecondAdditionalRate * kSecondAdditionalBand;
    fillPageFigures(page, {{"ympe", kYmpe},
                           {"yampe", kYampe},
                           {"baseEarningsCeiling", kBaseEarningsCeiling},
                           {"cppBaseRate", kCppBaseRate},
                           {"cppBaseMax", kCppBaseMaximum},
                           {"cppBaseShare", kCppBaseShareOnForm},
                           {"qppBaseRate", kQppBaseRate},
                           {"qppBaseMax", kQppBaseMaximum},
                           {"qppBaseShare", kQppBaseRate / kQppEmployeeRate},
                           {"firstAdditionalRate", kFirstAdditionalRate},
                           {"firstAdditionalMax", kFirstAdditionalMaximum},
                           {"secondAdditionalRate", kSecondAdditionalRate},
                           {"secondAdditionalMax", secondAdditionalMax},
                           {"enhancedMax", kFirstAdditionalMaximum + secondAdditionalMax},
                           {"selfBaseRate", 2.0 * kCppBaseRate},
                           {"selfBaseMax", kSelfEmployedBaseMaximum},
                           {"selfFirstRate", 2.0 * kFirstAdditionalRate},
                           {"selfFirstMax", kSelfEmployedFirstMaximum},
                           {"selfSecondRate", 2.0 * kSecondAdditionalRate},
                           {"selfSecondMax", kSelfEmployedSecondMaximum},
                           {"maxInsurable", kMaxInsurableEarnings},
                           {"eiRate", kEiRate},
                           {"eiRateQuebec", kEiRateQuebec},
                           {"eiMax", kEiMaximum},
                           {"eiMaxQuebec", kEiMaximumQuebec},
                           {"eiRefundThreshold", kEiRefundThreshold}});
}
