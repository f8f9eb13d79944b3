#include "DlgOptimizeReturn.h"
#include "DataShareAmtDlg.h"
#include "FamilyTaxData.h"
#include "PersonName.h"
#include "FormFieldAccess.h"
#include "Money.h"
#include "SliderAmount.h"
#include "TaxData_T1New.h"
#include "Utilities.h"
#include "credits/TaxData_Sch9.h"
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

using namespace FormFieldAccess;
using SliderAmount::position;


namespace {


QLabel* label(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QFrame* line(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

} // namespace

DlgOptimizeReturn::DlgOptimizeReturn(CFamilyTaxData* workingCopy, DataShareAmtDlg* record, QWidget* parent)
    : QDialog(parent), m_copy(workingCopy), m_record(record)
{
    m_maxPension = std::max(0.0, record->fld_Pension_1.value());
    m_totalDonations = record->totalDonations();
    IndividualTaxData* persons[] = {m_copy->primary(), m_copy->spouse()};
    for (int i = 0; i < 2; ++i) {
        // Only an election both spouses made is split; the copy gets none.
        m_election[i] = persons[i]->GetFormData(FORM_T1032, 0, false);
        m_sch9[i] = dynamic_cast<TaxData_Sch9*>(persons[i]->GetFormData(FORM_SCH9, 0, true));
    }
    if (m_election[0] && m_election[1])
        m_pension = m_bestPension = number(m_election[0], QStringLiteral("fld_ElectedSplitAmt"));
    if (m_sch9[0] && m_sch9[1]) {
        // The optimiser's placement when the copy holds one (its two shares
        // give out exactly the unclaimed donations); otherwise the taxpayer
        // keeps his or her own shareable donations and half the unclaimed.
        const ShareableAmounts shares = m_record->shares();
        const double placed = m_sch9[0]->dDonationShare + m_sch9[1]->dDonationShare;
        m_donation = m_bestDonation = RoundToCents(
            std::fabs(placed - shares.jointDonation) < 0.005 ? shares.ownDonation + m_sch9[0]->dDonationShare
                                                              : shares.ownDonation + 0.5 * shares.jointDonation);
    }
    // Until the command says otherwise, "Current Result" is the copy as it came.
    m_returnResult[0] = m_copy->primary()->GetReturnStatusString(0);
    m_returnResult[1] = m_copy->spouse()->GetReturnStatusString(0);
    m_returnResult[2] = m_copy->GetFamilyReturnStatusString();
    buildUi();
    setWindowTitle(QStringLiteral("Optimize Tax Return"));
    connect(sldPensionSplit, &QSlider::valueChanged, this, &DlgOptimizeReturn::onSliderPensionChanged);
    connect(sldDonation, &QSlider::valueChanged, this, &DlgOptimizeReturn::onSliderDonationChanged);
}

void DlgOptimizeReturn::buildUi()
{
    setObjectName(QStringLiteral("DlgOptimizeReturn"));
    resize(847, 640);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(line(this));
    auto* grid = new QGridLayout;
    grid->addWidget(label(this, "label_7", QStringLiteral("Shareable")), 0, 1);
    for (int i = 0; i < 2; ++i) {
        lblName[i] = label(this, i ? "lblName2" : "lblName1", i ? QStringLiteral("Name2") : QStringLiteral("Name1"));
        grid->addWidget(lblName[i], 0, 3 + i);
    }
    grid->addWidget(line(this), 1, 0, 1, 5);
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    auto amountRow = [&](int row, const char* caption, const char* captionName, const char* maxName) {
        grid->addWidget(label(this, captionName, QLatin1String(caption)), row, 0);
        QLabel* max = label(this, maxName);
        max->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(max, row, 1);
        return max;
    };
    // Interest and capital gains: no slider, only who reports them.
    lblMaxInterest = amountRow(2, "Interest:", "label_9", "lblMaxInterest");
    lblMaxCapGain = amountRow(3, "Capital gains:", "label_10", "lblMaxCapGain");
    const char* adviceNames[2][2] = {{"edtInterest1", "edtInterest2"}, {"edtCapGain1", "edtCapGain2"}};
    for (int i = 0; i < 2; ++i) {
        edtInterest[i] = edit(adviceNames[0][i]);
        edtCapGain[i] = edit(adviceNames[1][i]);
        grid->addWidget(edtInterest[i], 2, 3 + i);
        grid->addWidget(edtCapGain[i], 3, 3 + i);
    }
    lblMaxDonation = amountRow(4, "Donation:", "label_8", "lblMaxDonation");
    sldDonation = new QSlider(Qt::Horizontal, this);
    sldDonation->setObjectName(QStringLiteral("sldDonation"));
    grid->addWidget(sldDonation, 4, 2);
    edtDonation1 = edit("edtDonation1");
    edtDonation2 = edit("edtDonation2");
    grid->addWidget(edtDonation1, 4, 3);
    grid->addWidget(edtDonation2, 4, 4);
    lblMaxPension = amountRow(5, "Pension:", "label_4", "lblMaxPension");
    sldPensionSplit = new QSlider(Qt::Horizontal, this);
    sldPensionSplit->setObjectName(QStringLiteral("sldPensionSplit"));
    grid->addWidget(sldPensionSplit, 5, 2);
    edtPension = edit("edtPension");
    grid->addWidget(edtPension, 5, 3);
    // The boxes show the advice and where the sliders stand; they take no typing.
    for (QLineEdit* shown : {edtInterest[0], edtInterest[1], edtCapGain[0], edtCapGain[1], edtDonation1,
                             edtDonation2, edtPension}) {
        shown->setReadOnly(true);
        shown->setFocusPolicy(Qt::NoFocus);
        QPalette pal = shown->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Window));
        shown->setPalette(pal);
    }
    layout->addLayout(grid);
    auto* note = label(this, "lblAdvice",
                       QStringLiteral("Report the interest and capital gains and claim the donations in each "
                                      "spouse's return as shown; \"Set T1032 and Close\" writes only the best "
                                      "pension split into both T1032."));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addWidget(line(this));
    layout->addStretch(1);

    QFont small = font();
    small.setPointSize(10);
    layout->addWidget(label(this, "label_3", QStringLiteral("Current Result (the return as it is)")));
    auto* current = new QGridLayout;
    current->addWidget(label(this, "label_2", QStringLiteral("Family Result:")), 0, 0);
    lblFamilyResult = label(this, "lblFamilyResult");
    current->addWidget(lblFamilyResult, 0, 1);
    layout->addLayout(current);
    layout->addSpacing(10);
    lblBestResultTitle = label(this, "lblBestResultTitle", QStringLiteral("Best Result"));
    layout->addWidget(lblBestResultTitle);
    auto* best = new QGridLayout;
    best->addWidget(label(this, "label_5", QStringLiteral("Family Result:")), 0, 0);
    lblFamilyBest = label(this, "lblFamilyBest");
    best->addWidget(lblFamilyBest, 0, 1);
    const char* names[2][5] = {{"lblFullName1", "lblResult1", "lblBestFullName1", "lblBestResult1", "Name1"},
                               {"lblFullName2", "lblResult2", "lblBestFullName2", "lblBestResult2", "Name2"}};
    for (int i = 0; i < 2; ++i) {
        lblFullName[i] = label(this, names[i][0], QLatin1String(names[i][4]));
        lblResult[i] = label(this, names[i][1]);
        lblBestFullName[i] = label(this, names[i][2], QStringLiteral("TextLabel"));
        lblBestResult[i] = label(this, names[i][3]);
        current->addWidget(lblFullName[i], i + 1, 0);
        current->addWidget(lblResult[i], i + 1, 1);
        best->addWidget(lblBestFullName[i], i + 1, 0);
        best->addWidget(lblBestResult[i], i + 1, 1);
    }
    layout->addLayout(best);
    layout->addSpacing(10);
    layout->addWidget(label(this, "label_11", QStringLiteral("With the donation and pension splits above")));
    auto* trial = new QGridLayout;
    trial->addWidget(label(this, "label_12", QStringLiteral("Family Result:")), 0, 0);
    lblFamilyTrial = label(this, "lblFamilyTrial");
    trial->addWidget(lblFamilyTrial, 0, 1);
    const char* trialNames[2][2] = {{"lblTrialFullName1", "lblTrialResult1"}, {"lblTrialFullName2", "lblTrialResult2"}};
    for (int i = 0; i < 2; ++i) {
        lblTrialResult[i] = label(this, trialNames[i][1]);
        trial->addWidget(label(this, trialNames[i][0]), i + 1, 0);
        trial->addWidget(lblTrialResult[i], i + 1, 1);
    }
    layout->addLayout(trial);
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("lbl")) && !l->objectName().startsWith(QLatin1String("lblMax")))
            l->setFont(small);
    layout->addWidget(line(this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const std::pair<const char*, const char*> texts[] = {
        {"btnReCalc", "&Re-Calculate"}, {"btnOptimize", "&Set T1032 and Close"}, {"btnClose", "&No Change and Close"}};
    for (const auto& [name, text] : texts) {
        auto* b = new QPushButton(QLatin1String(text), this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    QMetaObject::connectSlotsByName(this);
    connect(findChild<QPushButton*>(QStringLiteral("btnReCalc")), &QPushButton::clicked, this,
            &DlgOptimizeReturn::on_btnReCalc);
}

// Names, ranges and both results, once: the copy is calculated with the
// very splits shown, so "Best Result" describes what acceptance writes.
void DlgOptimizeReturn::prepare()
{
    if (m_prepared)
        return;
    m_prepared = true;
    IndividualTaxData* persons[] = {m_copy->primary(), m_copy->spouse()};
    for (int i = 0; i < 2; ++i) {
        const QString name = fullName(persons[i]);
        lblName[i]->setText(name);
        lblFullName[i]->setText(name);
        lblBestFullName[i]->setText(name);
        if (auto* trialName = findChild<QLabel*>(QStringLiteral("lblTrialFullName%1").arg(i + 1)))
            trialName->setText(name);
        edtInterest[i]->setText(SliderAmount::cents(interestOf(i)));
        edtCapGain[i]->setText(SliderAmount::cents(capGainOf(i)));
    }
    const ShareableAmounts shares = m_record->shares();
    lblMaxInterest->setText(
        SliderAmount::cents(shares.ownInterest + shares.spouseInterest + shares.jointInterest));
    lblMaxCapGain->setText(SliderAmount::cents(shares.ownCapGain + shares.spouseCapGain + shares.jointCapGain));
    lblMaxPension->setText(SliderAmount::cents(m_maxPension));
    lblMaxDonation->setText(SliderAmount::cents(m_totalDonations));
    {
        const QSignalBlocker a(sldPensionSplit), b(sldDonation);
        sldPensionSplit->setRange(0, position(m_maxPension));
        sldDonation->setRange(0, position(m_totalDonations));
    }
    ReCalculate();
    updateResult();
    lblBestResultTitle->setText(QStringLiteral("Best Result: pension split = [%1]").arg(SliderAmount::cents(m_bestPension)));
    lblBestResult[0]->setText(m_copy->primary()->GetReturnStatusString(0));
    lblBestResult[1]->setText(m_copy->spouse()->GetReturnStatusString(0));
    lblFamilyBest->setText(m_copy->GetFamilyReturnStatusString());
}

void DlgOptimizeReturn::showEvent(QShowEvent* event)
{
    prepare();
    QDialog::showEvent(event);
}

void DlgOptimizeReturn::updateResult()
{
    prepare();
    // Moving a slider from here is no choice of the user's: the splits keep their cents.
    const QSignalBlocker a(sldPensionSplit), b(sldDonation);
    sldPensionSplit->setValue(position(m_pension));
    edtPension->setText(SliderAmount::cents(m_pension));
    sldDonation->setValue(position(m_donation));
    edtDonation1->setText(SliderAmount::cents(m_donation));
    edtDonation2->setText(SliderAmount::cents(m_totalDonations - m_donation));
    for (int i = 0; i < 2; ++i)
        lblResult[i]->setText(m_returnResult[i]);
    lblFamilyResult->setText(m_returnResult[2]);
    lblTrialResult[0]->setText(m_copy->primary()->GetReturnStatusString(0));
    lblTrialResult[1]->setText(m_copy->spouse()->GetReturnStatusString(0));
    lblFamilyTrial->setText(m_copy->GetFamilyReturnStatusString());
}

void DlgOptimizeReturn::setReturnResults(const QString& own, const QString& spouse, const QString& family)
{
    m_returnResult[0] = own;
    m_returnResult[1] = spouse;
    m_returnResult[2] = family;
    if (m_prepared)
        updateResult();
}

// A spouse's own shareable amount plus the share the optimiser moved to it
// (negative when it moved away).
double DlgOptimizeReturn::interestOf(int person) const
{
    const ShareableAmounts shares = m_record->shares();
    const TaxData_T1New* t1 = (person ? m_copy->spouse() : m_copy->primary())->t1();
    return RoundToCents((person ? shares.spouseInterest : shares.ownInterest) + (t1 ? t1->m_sharedInterest : 0.0));
}

double DlgOptimizeReturn::capGainOf(int person) const
{
    const ShareableAmounts shares = m_record->shares();
    const TaxData_T1New* t1 = (person ? m_copy->spouse() : m_copy->primary())->t1();
    return RoundToCents((person ? shares.spouseCapGain : shares.ownCapGain) + (t1 ? t1->m_sharedCapGain : 0.0));
}

int DlgOptimizeReturn::ReCalculate()
{
    int result = 0;
    if (m_sch9[0] && m_sch9[1]) {
        // Together the two adjustments give out exactly the unclaimed donations.
        m_sch9[0]->dDonationShare = m_donation - std::max(0.0, m_record->fld_Donation_1.value());
        m_sch9[1]->dDonationShare =
            m_totalDonations - m_donation - std::max(0.0, m_record->fld_Donation_2.value());
        result = m_copy->Calculate(FROM_FORM, m_sch9[0]);
    }
    if (m_election[0] && m_election[1]) {
        for (CTaxData_Form* election : m_election)
            setNumber(election, QStringLiteral("fld_ElectedSplitAmt"), m_pension);
        result = m_copy->Calculate(FROM_FORM, m_election[0]);
    }
    return result;
}

void DlgOptimizeReturn::onSliderPensionChanged(int position)
{
    MyWaitCursor wait;
    m_pension = std::min(double(position), m_maxPension);
    ReCalculate();
    updateResult();
}

void DlgOptimizeReturn::onSliderDonationChanged(int position)
{
    MyWaitCursor wait;
    m_donation = std::min(double(position), m_totalDonations);
    ReCalculate();
    updateResult();
}

void DlgOptimizeReturn::on_btnReCalc()
{
    MyWaitCursor wait;
    m_donation = m_bestDonation;
    m_pension = m_bestPension;
    ReCalculate();
    updateResult();
}

void DlgOptimizeReturn::on_btnOptimize_clicked() { accept(); }
void DlgOptimizeReturn::on_btnClose_clicked() { reject(); }
