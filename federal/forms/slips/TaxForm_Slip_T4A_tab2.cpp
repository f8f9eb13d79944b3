#include "TaxForm_Slip_T4A_tab2.h"

using namespace SlipLayout;

namespace {
// No top block: the first page holds the title and the delete button.
const Page kPage{
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    Badge::Framed,
    {
        cells({{"152", "SUBP qualified under\nIncome Tax Act", "box_152"},
               {"154", "Cash award or prize", "box_154"},
               {"156", "Bankruptcy settlement", "box_156"}}),
        cells({{"194", "PRPP payments", "box_194"},
               {"196", "Tuition assistance for\nadult basic education", "box_196"}}),
        cells({{"197", "Canada Emergency Response\nBenefit (CERB)", "box_197"},
               {"198", "Canada Emergency Student\nBenefit (CESB)", "box_198"},
               {"199", "Canada Emergency\nBenefit (CEB)", "box_199"}}),
        cells({{"200", "Prov. COVID-19 Financial\nAssistance", "box_200"},
               {"201", "Repayment to COVID-19 Benefit\n(Enter only the claim part)", "box_201"},
               {"202", "Canada Recovery Benefit", "box_202"}}),
        cells({{"203", "Canada Recovery\nSickness Benefit", "box_203"},
               {"204", "Canada Recovery\nCargiving Benefit", "box_204"},
               {"205", "One-time payment\nfor older seniors", "box_205"}}),
        cells({{"210", "Post-Doctoral\nFellowship income", "box_210"},
               {"211", "Canada Worker\nLockdown Benefit", "box_211"}}),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_T4A_tab2, kPage)
