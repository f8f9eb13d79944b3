#include "TaxForm_T2125_New_tab5.h"
#include "DoubleLineEdit.h"
#include "Money.h"
#include "TaxData_T2125_New.h"
#include "UnderlineLabel.h"
#include "cca/CcaAreas.h"
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const char* const kContext = "TaxForm_T2125_New_tab5";

const std::vector<CcaGrid::Area>& detailAreas()
{
    static const std::vector<CcaGrid::Area> areas = {
        CcaAreas::details("c", QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "Area C - Details of building additions in the year"),
                          QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "Total building additions in the year - 9927"),
                          "fld_9927"),
        CcaAreas::details("d", QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "Area D - Details of equipment disposition in the year"),
                          QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "Total equipment dispositions in the year - 9926"),
                          "fld_9926"),
        CcaAreas::details("e", QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "Area E - Details of building disposition in the year"),
                          QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "Total building dispositions in the year - 9928"),
                          "fld_9928"),
    };
    return areas;
}

QLabel* heading(QWidget* page, const QString& text, int points)
{
    auto* l = new QLabel(text, page);
    QFont bold = l->font();
    bold.setPointSize(points);
    bold.setBold(true);
    l->setFont(bold);
    return l;
}

QString tr5(const char* text) { return QCoreApplication::translate(kContext, text); }
} // namespace

TaxForm_T2125_New_tab5::TaxForm_T2125_New_tab5(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T2125_New_tab5"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    for (const CcaGrid::Area& area : detailAreas())
        CcaGrid::addArea(*this, *layout, area);
    addLand(*layout);
    addAgreementQuestion(*layout);
    CcaGrid::addArea(*this, *layout, CcaAreas::agreement());
    layout->addStretch(1);
}

// Area F: two lines of land additions and dispositions.
void TaxForm_T2125_New_tab5::addLand(QVBoxLayout& layout)
{
    auto* grid = new QGridLayout;
    grid->addItem(new QSpacerItem(1, 28, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0);
    grid->addWidget(heading(this, tr5("Area F - Details of land addition and disposition in the year"), 12), 1, 1, 1, 3);
    const struct { const char* caption; const char* line; const char* field; } lines[] = {
        {QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "Total cost of all land additions in the year"), "9923", "fld_9923"},
        {QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "Total proceeds from all land dispositions in the year"), "9924",
         "fld_9924"},
    };
    int row = 2;
    for (const auto& l : lines) {
        grid->addWidget(new UnderlineLabel(tr5(l.caption), this), row, 1);
        auto* code = new QLabel(QLatin1String(l.line), this);
        code->setStyleSheet(QStringLiteral("background: black; color: white"));
        code->setAlignment(Qt::AlignLeft | Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(code, row, 2);
        auto* amount = new DoubleLineEdit(this);
        amount->setObjectName(QLatin1String(l.field));
        amount->setMinimumSize(116, 25);
        grid->addWidget(amount, row++, 3);
    }
    grid->setColumnMinimumWidth(1, 420);
    grid->setColumnStretch(4, 1);
    layout.addLayout(grid);
}

// Whether the business is associated with others under the agreement ("Yes" 0, "No" 1).
void TaxForm_T2125_New_tab5::addAgreementQuestion(QVBoxLayout& layout)
{
    auto* grid = new QGridLayout;
    grid->addItem(new QSpacerItem(1, 28, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0);
    grid->addWidget(heading(this, tr5("Agreement between associated eligible persons or partnerships (EPOPs)"), 12), 1, 1,
                    1, 2);
    auto* question = new QLabel(tr5("Are you associated in the tax year with one or more EPOPs with which you have "
                                    "entered into an agreement under subsection 1104(3.3) of the Regulations?"),
                                this);
    question->setWordWrap(true);
    grid->addWidget(question, 2, 1);
    auto* answers = new QHBoxLayout;
    const char* texts[] = {QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "Yes"),
                           QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "No")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(tr5(texts[i]), this);
        b->setObjectName(QStringLiteral("fld_elect_105_%1").arg(i));
        b->setFocusPolicy(Qt::StrongFocus);
        answers->addWidget(b);
    }
    grid->addLayout(answers, 2, 2, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    layout.addLayout(grid);
}

void TaxForm_T2125_New_tab5::AssociateFormData()
{
    if (!formAs<TaxData_T2125_New>())
        return;
    BaseTaxPage::AssociateFormData();
    for (const CcaGrid::Area& area : detailAreas())
        CcaGrid::markCalculated(*this, area);
    CcaGrid::markCalculated(*this, CcaAreas::agreement());
}

bool TaxForm_T2125_New_tab5::inUse() const
{
    auto* s = formAs<TaxData_T2125_New>();
    if (!s)
        return false;
    if (s->fld_elect_105 >= 0 || IsNonZeroAmount(s->fld_9923) || IsNonZeroAmount(s->fld_9924))
        return true;
    for (const TaxData_T2125_New::DetailArea* area : {&s->m_areaC, &s->m_areaD, &s->m_areaE})
        for (const CcaDetailRow& r : area->rows)
            if (IsNonZeroAmount(r.classNumber) || IsNonZeroAmount(r.amount) || IsNonZeroAmount(r.personalPart)
                || !r.details.str().isEmpty())
                return true;
    for (const TaxData_T2125_New::EpopRow& e : s->m_epops)
        if (IsNonZeroAmount(e.percent) || !e.name.str().isEmpty())
            return true;
    return false;
}
