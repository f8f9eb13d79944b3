/*
 * Builds the wizard's pages and runs them as one modal dialog over a stored page of downloaded
 * data. The caller's html goes to the first page and its options record to the pages that follow,
 * which exist only when auto-fill is offered. The options page resets the record's fill option as
 * it is built and writes the user's choices back when it is validated, so the record can change
 * even if the user then cancels. The result of run, not the record, therefore tells the caller
 * whether to go on.
 */
#include "AutoFillWizard.h"
#include "DataAFR.h"
#include "StyledCheckBox.h"
#include "TddDataView.h"
#include "WizardBase.h"
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

void useFont(QWidget* w, bool bold = false)
{
    // The widget's own font is copied and changed, so its family and other traits stay as they
    // were and only size and weight differ.
    QFont f = w->font();
    f.setPointSize(12);
    f.setBold(bold);
    w->setFont(f);
}

// The parent owns the returned label, so callers only place it in a layout and never delete it.
QLabel* label(const char* name, const QString& text, QWidget* parent, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    useFont(l, bold);
    return l;
}

QFrame* sunkenLine(const char* name, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// One check box of the options page: its field, text and place on the grid.
struct ChoiceCell
{
    // The field text becomes the check box's object name and is the same string under which
    // DataAFR registers the matching field, so the two must change together.
    const char* field;
    const char* text;
    int row, column, span;
};

// Rows start at 5 because the heading, introduction and two radio buttons take rows 0 to 4. The
// grid has four columns, so column plus span must not exceed 4: "PRPP tax slip" at column 2 with
// span 2 fills columns 2 and 3 and ends row 7. A row added after 13 would collide with the closing
// line, which sits at row 14.
const ChoiceCell kChoices[] = {
    {"fld_bT4", "T4", 5, 0, 1},
    {"fld_bT4A", "T4A", 5, 1, 1},
    {"fld_bT4AOAS", "T4A(OAS)", 5, 2, 1},
    {"fld_bT4AP", "T4A(P)", 5, 3, 1},
    {"fld_bT4E", "T4E", 6, 0, 1},
    {"fld_bT4FHSA", "T4FHSA", 6, 1, 1},
    {"fld_bT4RIF", "T4RIF", 6, 2, 1},
    {"fld_bT1204", "T1204", 6, 3, 1},
    {"fld_bT3", "T3", 7, 0, 1},
    {"fld_bT5", "T5", 7, 1, 1},
    {"fld_bPRPP", "PRPP tax slip", 7, 2, 2},
    {"fld_bRC62", "RC62", 8, 0, 1},
    {"fld_bRC210", "RC210", 8, 1, 1},
    {"fld_bT5007", "T5007", 8, 2, 1},
    {"fld_bT5008", "T5008", 8, 3, 1},
    {"fld_bTuition", "Fed./Prov. Tuition Carryover amount", 9, 0, 3},
    {"fld_bT2202", "T2202", 9, 3, 1},
    {"fld_bMBSB", "Manitoba shelter benefit slip", 10, 0, 2},
    {"fld_bInstalment", "Tax instalment from CRA records", 10, 2, 2},
    {"fld_bRRSPLimit", "RRSP Deduction Limit and Unused RRSP from CRA records", 11, 0, 4},
    {"fld_bT4RSP", "T4RSP slip", 12, 0, 1},
    {"fld_bRRSPContribution", "RRSP Contribution Receipt", 12, 1, 3},
    {"fld_bHBPLLP", "HBP/LLP required repayment from CRA records", 13, 0, 2},
};

} // namespace

// The base class gets no record here, because this page only displays text and has nothing to
// store.
AFR_Data::AFR_Data(const QString& html, QWidget* parent) : PpgWizardPage(nullptr, nullptr, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label("lblTitle", QStringLiteral("View Auto-Fill Tax Data"), this, true));
    QLabel* info = label("TopupInfo",
                         QStringLiteral("To auto-fill tax return with this data, open a return file which has the "
                                        "identical S.I.N. first."),
                         this);
    info->setWordWrap(true);
    layout->addWidget(info);
    m_text = new TddDataView(this);
    m_text->setObjectName(QStringLiteral("txtTaxData"));
    useFont(m_text);
    m_text->showStoredPage(html);
    // The stretch factor of 1 gives the data view all spare height, while the title and the hint
    // keep their natural size.
    layout->addWidget(m_text, 1);
}

// The record is passed to the base class, but this page neither binds nor checks anything, so its
// labels can carry plain names that match no field.
AFR_Message::AFR_Message(DataAFR* options, QWidget* parent) : PpgWizardPage(options, nullptr, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sunkenLine("line", this));
    layout->addWidget(label("label", QStringLiteral("Important Notice:"), this));
    layout->addWidget(label("label1", QStringLiteral("AFR (Auto-Fill Return) will not populate Capital Gain/Loss"), this));
    layout->addWidget(
        label("label2", QStringLiteral("data, Capital Gain Deduction, and Non-Capital loss information"), this));
    layout->addWidget(label("label3", QStringLiteral("into tax return. Please handle it manually"), this));
    layout->addSpacing(16);
    layout->addWidget(
        label("label4", QStringLiteral("After auto-fill return, please re-verify auto-filled data in the tax"), this));
    layout->addWidget(
        label("label5", QStringLiteral("return, check if there are any missed data in tax slips/forms."), this));
    layout->addWidget(label("label6", QStringLiteral("Auto-Filled tax slips will be marked as 'Auto-Fill' in its names."),
                            this));
    layout->addWidget(sunkenLine("line1", this));
    layout->addStretch(1);
}

AFR_Option::AFR_Option(DataAFR* options, QWidget* parent) : PpgWizardPage(options, nullptr, parent)
{
    // A new record holds -1, no choice yet. Setting 0 here, before the page is shown, makes
    // "Select all tax data elements" the starting choice and also discards any option left from an
    // earlier run with the same record.
    if (options)
        options->fld_iFillOption = 0;
    auto* grid = new QGridLayout(this);
    grid->addWidget(sunkenLine("line", this), 0, 0, 1, 4);
    grid->addWidget(label("label", QStringLiteral("Auto-Fill Tax Return Options"), this, true), 1, 0, 1, 4);
    QLabel* intro = label("label1",
                          QStringLiteral("Please specify how you want to auto-fill the return using the tax data "
                                         "retrieved from CRA system"),
                          this);
    intro->setWordWrap(true);
    intro->setMinimumSize(320, 36);
    grid->addWidget(intro, 2, 0, 1, 4);

    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("fld_iFillOption"));
    const char* const radios[] = {"Select all tax data elements", "Select only the following tax data elements"};
    // The button id does double duty: it is the value of fld_iFillOption, 0 for everything and 1
    // for the ticked kinds, and it sets the grid row, so id 1 lands on row 4. Reordering the texts
    // would swap their meaning.
    for (int id = 0; id < 2; ++id) {
        auto* b = new QRadioButton(QString::fromLatin1(radios[id]), this);
        b->setObjectName(QStringLiteral("fld_iFillOption_%1").arg(id));
        useFont(b);
        group->addButton(b, id);
        grid->addWidget(b, 3 + id, 0, 1, 4);
    }
    for (const ChoiceCell& c : kChoices) {
        auto* box = new StyledCheckBox(QString::fromLatin1(c.text), this);
        box->setObjectName(QString::fromLatin1(c.field));
        box->setFocusPolicy(Qt::StrongFocus);
        useFont(box);
        grid->addWidget(box, c.row, c.column, 1, c.span);
    }
    grid->addWidget(sunkenLine("line1", this), 14, 0, 1, 4);
    // The empty row 15 takes the spare height, which keeps the choices together at the top.
    grid->setRowStretch(15, 1);
}

// Runs when the user presses Finish; false keeps the wizard open on this page. The screen is
// stored first and the missing choice is marked afterwards, so that -1 is the last value written.
// With no radio button checked, checkedId gives -1, the option becomes -1 and the test at the end
// fails. A page that is not associated is judged by the value already in the record, and a null
// record is refused.
bool AFR_Option::validatePage()
{
    auto* options = recordAs<DataAFR>();
    if (isAssociated()) {
        PutDataToDoc();
        // Neither way chosen: there is no choice to finish with.
        const QButtonGroup* group = m_mapNameToRadioGroup.value(QStringLiteral("fld_iFillOption"));
        if (options && group && group->checkedId() < 0)
            options->fld_iFillOption = -1;
    }
    return options && (options->fld_iFillOption.value() == 0 || options->fld_iFillOption.value() == 1);
}

namespace AutoFillWizard {

bool run(QWidget* parent, const QString& html, bool offerAutoFill, DataAFR& options)
{
    WizardBase wizard(parent, QStringLiteral("Auto-Fill Tax Return"));
    wizard.setWizardStyle(QWizard::ClassicStyle);
    // Each page has the wizard as its parent and is destroyed with it when this function returns,
    // so no page may be used afterwards.
    wizard.addPage(new AFR_Data(html, &wizard));
    if (offerAutoFill) {
        wizard.addPage(new AFR_Message(&options, &wizard));
        wizard.addPage(new AFR_Option(&options, &wizard));
        wizard.setButtonText(QWizard::FinishButton, QStringLiteral("Auto-Fill Return"));
    }
    wizard.initUI(740, 600);
    // Closing the view-only wizard with Finish is also an accepted dialog, so offerAutoFill is
    // tested again to keep that case from being taken as consent to fill the return.
    return wizard.exec() == QDialog::Accepted && offerAutoFill;
}

} // namespace AutoFillWizard
