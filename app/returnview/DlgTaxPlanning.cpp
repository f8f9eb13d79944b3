#include "DlgTaxPlanning.h"
#include "TaxTypes.h"
#include "FamilyTaxData.h"
#include "PersonName.h"
#include "SliderAmount.h"
#include "TaxData_T1New.h"
#include "Utilities.h"
#include "credits/TaxData_Sch9.h"
#include "sch7/TaxData_Sch7.h"
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

namespace {

struct ItemRow
{
    const char* caption;
    const char* maxBox;
    const char* current;
    const char* slider;
};
const ItemRow kItems[DlgTaxPlanning::ItemCount] = {
    {"RRSP:", "edtRRSPMax", "lblCurRRSP", "sldRRSP"},
    {"Donation:", "edtDonationMax", "lblCurDonation", "sldDonation"},
    {"Income Item:", "edtIncomeMax", "lblCurIncome", "sldIncome"},
    {"Deduction Item:", "edtDeductionMax", "lblCurDeduction", "sldDeduction"}};

QString whole(double amount) { return QString::number(amount, 'f', 0); }

QLabel* named(QLabel* label, const QString& name)
{
    label->setObjectName(name);
    return label;
}

} // namespace

DlgTaxPlanning::DlgTaxPlanning(CFamilyTaxData* family, QWidget* parent) : QDialog(parent), m_family(family)
{
    setObjectName(QStringLiteral("DlgTaxPlanning"));
    setWindowTitle(QStringLiteral("Tax Planning"));
    resize(854, 478);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Tax Planning may affect spouse's return result, if applicable"), this));
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    layout->addWidget(
        new QLabel(QStringLiteral("Specify max amount first, then adjust the amount using the slider bar below"), this));
    auto* grid = new QGridLayout;
    void (DlgTaxPlanning::*onMove[ItemCount])(int) = {
        &DlgTaxPlanning::onSliderRRSPChanged, &DlgTaxPlanning::onSliderDonationChanged,
        &DlgTaxPlanning::onSliderIncomeChanged, &DlgTaxPlanning::onSliderDeductionChanged};
    for (int i = 0; i < ItemCount; ++i) {
        grid->addWidget(new QLabel(QLatin1String(kItems[i].caption), this), i, 0);
        grid->addWidget(new QLabel(QStringLiteral("max"), this), i, 1);
        m_max[i] = new QLineEdit(this);
        m_max[i]->setObjectName(QLatin1String(kItems[i].maxBox));
        m_max[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid->addWidget(m_max[i], i, 2);
        m_current[i] = named(new QLabel(QStringLiteral("$0"), this), QLatin1String(kItems[i].current));
        grid->addWidget(m_current[i], i, 3);
        m_slider[i] = new QSlider(Qt::Horizontal, this);
        m_slider[i]->setObjectName(QLatin1String(kItems[i].slider));
        m_slider[i]->setRange(0, 0);
        grid->addWidget(m_slider[i], i, 4);
    }
    layout->addLayout(grid);
    layout->addSpacing(20);
    QFont small = font();
    small.setPointSize(11);
    const std::pair<QLabel**, const char*> blocks[] = {{m_after, "After Tax Planning"}, {m_before, "Before Tax Planning"}};
    for (const auto& [lines, title] : blocks) {
        layout->addWidget(new QLabel(QLatin1String(title), this));
        for (int n = 0; n < 3; ++n) {
            lines[n] = named(new QLabel(QString::number(n + 1), this),
                             QStringLiteral("lblResult%1_%2").arg(n + 1).arg(lines == m_after ? 1 : 2));
            lines[n]->setFont(small);
            layout->addWidget(lines[n]);
        }
        if (lines == m_after)
            layout->addStretch(1);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    for (int i = 0; i < ItemCount; ++i) {
        connect(m_max[i], &QLineEdit::editingFinished, this, &DlgTaxPlanning::onLineEditFinished);
        connect(m_slider[i], &QSlider::valueChanged, this, onMove[i]);
    }
    InitSomeValues();
    onLineEditFinished();
}

void DlgTaxPlanning::InitSomeValues()
{
    m_coupled = m_family->IsCoupledReturn();
    showResult(m_before);
    IndividualTaxData* me = m_family->getCurIndvTaxData();
    if (auto* sch7 = dynamic_cast<TaxData_Sch7*>(me->GetFormData(FORM_SCH7, 0, false))) {
        m_limit[RRSP] = sch7->fld_10.value();
        m_amount[RRSP] = m_startAmount[RRSP] = sch7->fld_245.value();
        m_startRrspEntry = sch7->fld_ws_2.value();
    }
    if (auto* sch9 = dynamic_cast<TaxData_Sch9*>(me->GetFormData(FORM_SCH9, 0, false))) {
        m_limit[Donation] = m_amount[Donation] = m_startAmount[Donation] = sch9->fld_1.value();
        m_startDonationEntry = sch9->fld_ws_1.fld_1_fromother.value();
    }
    if (TaxData_T1New* t1 = me->t1()) {
        m_startIncomeEntry = t1->m_ws13000.fld_ws_other_130.value();
        m_startDeductionEntry = t1->m_ws23200.fld_ws_232_other.value();
    }
    m_max[RRSP]->setText(whole(m_limit[RRSP]));
    m_max[Donation]->setText(whole(m_limit[Donation]));
    showCurResult();
}

void DlgTaxPlanning::onLineEditFinished()
{
    for (int i = 0; i < ItemCount; ++i) {
        bool ok = false;
        double limit = m_max[i]->text().trimmed().toDouble(&ok);
        if (!ok || limit < 0.0)
            limit = 0.0;
        m_limit[i] = limit;
        m_max[i]->setText(whole(limit));
        if (m_amount[i] > limit)
            m_amount[i] = limit;
        // A change of range or value runs the slider's slot: the copy follows.
        m_slider[i]->setRange(0, SliderAmount::position(limit));
        m_slider[i]->setValue(SliderAmount::position(m_amount[i]));
    }
}

void DlgTaxPlanning::sliderMoved(Item item, int value)
{
    m_amount[item] = value;
    m_current[item]->setText(whole(m_amount[item]));
    calc();
}

void DlgTaxPlanning::calc()
{
    MyWaitCursor wait;
    IndividualTaxData* me = m_family->getCurIndvTaxData();
    // Each entry moves by the item's change only, so the entries the return
    // already holds (PRPP, spouse, slips, other lines) are counted once.
    auto* sch7 = dynamic_cast<TaxData_Sch7*>(me->GetFormData(FORM_SCH7, 0, false));
    if (!sch7 && (m_amount[RRSP] > 0.0 || m_limit[RRSP] > 0.0))
        sch7 = dynamic_cast<TaxData_Sch7*>(me->GetFormData(FORM_SCH7, 0, true));
    if (sch7) {
        sch7->fld_10 = m_limit[RRSP];
        sch7->fld_ws_2 = std::max(0.0, m_startRrspEntry + m_amount[RRSP] - m_startAmount[RRSP]);
        m_family->Calculate(FROM_FORM, sch7);
    }
    auto* sch9 = dynamic_cast<TaxData_Sch9*>(me->GetFormData(FORM_SCH9, 0, false));
    if (!sch9 && m_amount[Donation] > 0.0)
        sch9 = dynamic_cast<TaxData_Sch9*>(me->GetFormData(FORM_SCH9, 0, true));
    if (sch9) {
        // The slips' gifts are refilled by the calculation: only the other gifts move.
        sch9->fld_ws_1.fld_1_fromother =
            std::max(0.0, m_startDonationEntry + m_amount[Donation] - m_startAmount[Donation]);
        m_family->Calculate(FROM_FORM, sch9);
    }
    if (TaxData_T1New* t1 = me->t1()) {
        t1->m_ws13000.fld_ws_other_130 = m_startIncomeEntry + m_amount[Income];
        t1->m_ws23200.fld_ws_232_other = m_startDeductionEntry + m_amount[Deduction];
        m_family->Calculate(FROM_FORM, t1);
    }
    showCurResult();
}

void DlgTaxPlanning::showCurResult() { showResult(m_after); }

void DlgTaxPlanning::showResult(QLabel* const lines[3])
{
    lines[0]->setText(QStringLiteral("%1 - %2").arg(fullName(m_family->getCurIndvTaxData()),
                                                     QString(m_family->getCurIndvTaxData()->GetReturnStatusString(0))));
    if (!m_coupled) {
        lines[1]->clear();
        lines[2]->clear();
        return;
    }
    lines[1]->setText(QStringLiteral("%1 - %2").arg(fullName(m_family->getNonCurIndvTaxData()),
                                                     QString(m_family->getNonCurIndvTaxData()->GetReturnStatusString(0))));
    lines[2]->setText(QStringLiteral("%1 - %2").arg(QStringLiteral("Family Result"),
                                                     QString(m_family->GetFamilyReturnStatusString())));
}
