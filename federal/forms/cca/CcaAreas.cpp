#include "CcaAreas.h"
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "UnderlineLabel.h"
#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QtGlobal>
#include <deque>
#include <string>

using CcaGrid::Area;
using CcaGrid::Column;
using CcaGrid::Entry;
using CcaGrid::Total;

namespace CcaAreas {

namespace {
const char* const kOpens = QT_TRANSLATE_NOOP("CcaGrid", "Tick to enter the amount yourself.");

QString tr(const BaseTaxPage& page, const char* text)
{
    return QCoreApplication::translate(page.metaObject()->className(), text);
}

QLabel* heading(BaseTaxPage& page, const char* text)
{
    auto* l = new QLabel(tr(page, text), &page);
    QFont bold = l->font();
    bold.setPointSize(12);
    bold.setBold(true);
    l->setFont(bold);
    return l;
}
} // namespace

const Area& classes()
{
    static const Area area{
        QT_TR_NOOP("Area A - Calculation of capital cost allowance (CCA) claim"),
        18,
        true,
        {
            {
                {"1", QT_TR_NOOP("Class number"), "fld_a_1_", Entry::ClassNumber},
                {"2", QT_TR_NOOP("UCC at start of the year"), "fld_a_UCC1_"},
                {"3", QT_TR_NOOP("Cost of addition"), "fld_a_Add_", Entry::Amount,
                 QT_TR_NOOP("A zero-emission passenger vehicle (class 54) counts at most {zeroEmissionLimit} plus tax per "
                            "vehicle: enter that capped cost.")},
                {"4", QT_TR_NOOP("Cost of addition from col.3 that are DIEPs"), "fld_a_AddDiep_", Entry::Amount,
                 QT_TR_NOOP("Designated immediate expensing property; at most column 3.")},
                {"5", QT_TR_NOOP("Proceeds of dispositions"), "fld_a_Disp_"},
                {"6", QT_TR_NOOP("Disposition that are DIEPs"), "fld_a_DispDiep_", Entry::Amount,
                 QT_TR_NOOP("At most column 5.")},
            },
            {
                {"7", QT_TR_NOOP("UCC after addition and dispositions"), "fld_a_UCC2_", Entry::Calculated,
                 QT_TR_NOOP("Column 2 plus column 3 minus column 5.")},
                {"8", QT_TR_NOOP("UCC of DIEP (col4 - col6)"), "fld_a_UCCDiep_", Entry::Calculated,
                 QT_TR_NOOP("Column 4 minus column 6, not below 0.")},
                {"9", QT_TR_NOOP("Immediate expensing amount for DIEPs"), "fld_a_ImmExpDiep_", Entry::Amount,
                 QT_TR_NOOP("At most column 8; not for classes 1 to 6, 14.1, 17, 47, 49 and 51.")},
                {"10", QT_TR_NOOP("Cost of remaining addition after immediate expensing"),
                 "fld_a_AddAfterImmExpDiep_", Entry::Calculated, QT_TR_NOOP("Column 3 minus column 9.")},
                {"11", QT_TR_NOOP("Cost of remaining additions from col 10 that are AIIPs or ZEVs"),
                 "fld_a_AdditionAIIP_", Entry::Amount,
                 QT_TR_NOOP("At most column 10. For accelerated investment incentive property available for use "
                            "in {taxYear} the half-year rule does not apply to the cost entered here.")},
                {"12", QT_TR_NOOP("Remaining UCC after immediate expensing (col.7 -col.9)"), "fld_a_UCCAfterDiep_",
                 Entry::Calculated, QT_TR_NOOP("Column 7 minus column 9, not below 0.")},
            },
            {
                {"13", QT_TR_NOOP("Proceeds to reduce additions of AIIPs and ZEVs"), "fld_a_DispReduceAIIP_",
                 Entry::Calculated, QT_TR_NOOP("Column 5 minus column 10 plus column 11, not below 0.")},
                {"14", QT_TR_NOOP("Adjustment for AIIPs and ZEVs"), "fld_a_AdjAIIP_", Entry::Amount,
                 QT_TR_NOOP("Column 11 minus column 13, times the factor of {taxYear}: 0 for most property, 1.5 for "
                            "classes 54 and 56, 0.875 for class 55; see the guide for classes 43.1, 43.2 and "
                            "53.")},
                {"15", QT_TR_NOOP("Half Year Rule Adjustment"), "fld_a_AdjHalfY_", Entry::Calculated,
                 QT_TR_NOOP("Half of column 10 minus columns 11 and 5, for a class under the half-year rule."),
                 "fld_ws_bHalfY_overwrite_",
                 QT_TR_NOOP("Tick to reverse the class's half-year rule for this row.")},
                {"16", QT_TR_NOOP("Base Amount for CCA (col.12+col.14-col.15)"), "fld_a_BaseAmt_", Entry::Calculated,
                 QT_TR_NOOP("Column 12 plus column 14 minus column 15.")},
                {"17", QT_TR_NOOP("CCA Rate (%)"), "fld_a_Rate_", Entry::Overridable,
                 QT_TR_NOOP("The rate of the class; tick the box before it to enter another (at most 100)."),
                 "fld_ws_rate_overwrite_", kOpens, 0, true},
                {"18", QT_TR_NOOP("CCA claim for the year"), "fld_a_Claim_", Entry::Overridable,
                 QT_TR_NOOP("Column 16 times column 17, plus column 9; tick the box before it to claim less."),
                 "fld_ws_claim_overwrite_", kOpens},
                {"19", QT_TR_NOOP("UCC at end of the year"), "fld_a_End_", Entry::Calculated,
                 QT_TR_NOOP("Column 7 minus column 18.")},
            },
        },
        {
            {QT_TR_NOOP("Total immediate expensing claim for the year: Total of column 9"), "fld_total_immExp", "9",
             true, QT_TR_NOOP("The total of column 9.")},
            {QT_TR_NOOP("Any personal part and any CCA for business-use-of-home expenses"), "fld_cca_usehome", "18",
             false, QT_TR_NOOP("At most the total of column 18.")},
            {QT_TR_NOOP("Total CCA claim (minus personal part) for the year"), "fld_a_cca", "18", true,
             QT_TR_NOOP("The total of column 18 minus the personal and home-use part."), true},
        },
    };
    return area;
}

const Area& classesWithNoPropertyLeft()
{
    static const Area area = [] {
        Area a = classes();
        Column& ucc = a.bands[1][0];  // column 7
        ucc.overrideStem = "fld_ws_noPropertyLeft_";
        ucc.overrideTitle = QT_TR_NOOP("No property left");
        ucc.overrideHint = QT_TR_NOOP("Tick when no property is left in the class at the end of the year: a "
                                      "positive column 7 is then deducted as a terminal loss with the other "
                                      "expenses (line 9270).");
        return a;
    }();
    return area;
}

Area details(const char* letter, const char* heading, const char* totalCaption, const char* totalField, int rows,
             const DetailTitles& titles)
{
    // The tables hold names as text; each stem is kept for the whole run.
    static std::deque<std::string> stems;
    auto stem = [letter](int column) -> const char* {
        const std::string name = std::string("fld_") + letter + "_" + std::to_string(column) + "_";
        for (const std::string& s : stems)
            if (s == name)
                return s.c_str();
        stems.push_back(name);
        return stems.back().c_str();
    };
    return Area{
        heading,
        rows,
        false,
        {{
            {"1", QT_TR_NOOP("Class number"), stem(1), Entry::ClassNumber},
            {"2", QT_TR_NOOP("Property details"), stem(2), Entry::Text, nullptr, nullptr, nullptr, 80},
            {"3", titles.amount, stem(3)},
            {"4", titles.personal, stem(4)},
            {"5", titles.part, stem(5), Entry::Calculated, QT_TR_NOOP("Column 3 minus column 4.")},
        }},
        {{totalCaption, totalField, "5", true, QT_TR_NOOP("The total of column 5."), true}},
    };
}

const Area& agreement()
{
    static const Area area{
        nullptr,
        8,
        true,
        {{
            {nullptr, QT_TR_NOOP("Name of EPOP"), "fld_epop_name_", Entry::Text, nullptr, nullptr, nullptr, 80},
            {nullptr, QT_TR_NOOP("Identification number"), "fld_epop_id_", Entry::Text, nullptr, nullptr, nullptr, 20},
            {nullptr, QT_TR_NOOP("Percentage assigned (%)"), "fld_epop_pcnt_", Entry::Percent},
        }},
        {
            {QT_TR_NOOP("Total"), "fld_epop_pcnt_total", "Percentage assigned (%)", true,
             QT_TR_NOOP("The total of the percentages assigned."), false, Entry::Percent},
            {QT_TR_NOOP("Immediate expensing limit allocated to you"), "fld_epop_limit", "Percentage assigned (%)",
             true, QT_TR_NOOP("1,500,000, or your percentage of it (row 1) when you are associated under an agreement.")},
        },
    };
    return area;
}

namespace {
void addLand(BaseTaxPage& page, QBoxLayout& layout)
{
    auto* grid = new QGridLayout;
    grid->addItem(new QSpacerItem(1, 28, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0);
    grid->addWidget(heading(page, QT_TR_NOOP("Area F - Details of land addition and disposition in the year")), 1, 1, 1,
                    3);
    const struct { const char* caption; const char* line; const char* field; } lines[] = {
        {QT_TR_NOOP("Total cost of all land additions in the year"), "9923", "fld_9923"},
        {QT_TR_NOOP("Total proceeds from all land dispositions in the year"), "9924", "fld_9924"},
    };
    int row = 2;
    for (const auto& l : lines) {
        grid->addWidget(new UnderlineLabel(tr(page, l.caption), &page), row, 1);
        auto* code = new QLabel(QLatin1String(l.line), &page);
        code->setStyleSheet(QStringLiteral("background: black; color: white"));
        code->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(code, row, 2);
        auto* amount = new DoubleLineEdit(&page);
        amount->setObjectName(QLatin1String(l.field));
        amount->setMinimumSize(116, 25);
        grid->addWidget(amount, row++, 3);
    }
    grid->setColumnMinimumWidth(1, 420);
    grid->setColumnStretch(4, 1);
    layout.addLayout(grid);
}

void addAgreementQuestion(BaseTaxPage& page, QBoxLayout& layout)
{
    auto* grid = new QGridLayout;
    grid->addItem(new QSpacerItem(1, 28, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0);
    grid->addWidget(heading(page, QT_TR_NOOP("Agreement between associated eligible persons or partnerships (EPOPs)")),
                    1, 1, 1, 2);
    auto* question = new QLabel(tr(page, QT_TR_NOOP("Are you associated in the tax year with one or more EPOPs with "
                                                    "which you have entered into an agreement under subsection "
                                                    "1104(3.3) of the Regulations?")),
                                &page);
    question->setWordWrap(true);
    grid->addWidget(question, 2, 1);
    auto* answers = new QHBoxLayout;
    const char* texts[] = {QT_TR_NOOP("Yes"), QT_TR_NOOP("No")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(tr(page, texts[i]), &page);
        b->setObjectName(QStringLiteral("fld_elect_105_%1").arg(i));
        b->setFocusPolicy(Qt::StrongFocus);
        answers->addWidget(b);
    }
    grid->addLayout(answers, 2, 2, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    layout.addLayout(grid);
}
} // namespace

void addDetailsToAgreement(BaseTaxPage& page, QBoxLayout& layout, const std::vector<CcaGrid::Area>& details)
{
    for (const CcaGrid::Area& area : details)
        CcaGrid::addArea(page, layout, area);
    addLand(page, layout);
    addAgreementQuestion(page, layout);
    CcaGrid::addArea(page, layout, agreement());
}

void markDetailsToAgreement(BaseTaxPage& page, const std::vector<CcaGrid::Area>& details)
{
    for (const CcaGrid::Area& area : details)
        CcaGrid::markCalculated(page, area);
    CcaGrid::markCalculated(page, agreement());
    // The limit prints with an immediate expensing claim or an agreement's shares, not on every schedule.
    QStringList claims{QStringLiteral("fld_total_immExp")};
    for (int row = 1; row <= classes().rows; ++row)
        claims << QStringLiteral("fld_a_ImmExpDiep_%1").arg(row);
    for (int row = 1; row <= agreement().rows; ++row)
        claims << QStringLiteral("fld_epop_name_%1").arg(row) << QStringLiteral("fld_epop_pcnt_%1").arg(row);
    page.printOnlyWith(QStringLiteral("fld_epop_limit"), claims);
}

} // namespace CcaAreas
