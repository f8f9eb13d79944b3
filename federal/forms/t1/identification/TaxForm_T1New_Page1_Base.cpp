#include "TaxForm_T1New_Page1_Base.h"
#include "LibraryEvents.h"
#include "PageTables.h"
#include "Prompt.h"
#include "ProvinceTables.h"
#include "TaxData_T1New.h"
#include "ui_T1Id_CarbonRebate.h"
#include "ui_T1Id_Closing.h"
#include "ui_T1Id_Elections.h"
#include "ui_T1Id_ForeignProperty.h"
#include "ui_T1Id_LabradorInuit.h"
#include "ui_T1Id_OrganDonor.h"
#include "ui_T1Id_TlichoDeline.h"
#include "ui_T1Id_Top.h"
#include "ui_T1Id_YukonFirstNation.h"
#include <QEvent>
#include <QVBoxLayout>

using namespace PageTables;

const char* const TaxForm_T1New_Page1_Base::kCountryCodesUrl =
    "https://www.canada.ca/en/revenue-agency/services/forms-publications/publications/t4061/"
    "nr4-non-resident-tax-withholding-remitting-reporting.html#P482_43418";

TaxForm_T1New_Page1_Base::TaxForm_T1New_Page1_Base(const char* title, CTaxData_Form* form, QWidget* parent,
                                                   const char* className, const Variant& variant)
    : BaseTaxPage(title, form, parent), m_variant(variant)
{
    setObjectName(QLatin1String(className));
    setWindowTitle(objectName());
    resize(735, 630);
    setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    const int sections = variant.sections;
    m_top = addSection<Ui_T1Id_Top>(layout);
    if (sections & LabradorInuit)
        m_labradorInuit = addSection<Ui_T1Id_LabradorInuit>(layout);
    if (sections & TlichoDeline)
        m_tlichoDeline = addSection<Ui_T1Id_TlichoDeline>(layout);
    if (sections & YukonFirstNation)
        m_yukonFirstNation = addSection<Ui_T1Id_YukonFirstNation>(layout);
    m_elections = addSection<Ui_T1Id_Elections>(layout);
    if (sections & CarbonRebate)
        m_carbonRebate = addSection<Ui_T1Id_CarbonRebate>(layout);
    m_foreignProperty = addSection<Ui_T1Id_ForeignProperty>(layout);
    if (sections & OrganDonor)
        m_organDonor = addSection<Ui_T1Id_OrganDonor>(layout);
    m_closing = addSection<Ui_T1Id_Closing>(layout);

    // clicked comes from the user only: showing a return never triggers these.
    connect(m_top->btnCOPY_ADDR_TO_SPOUSE_RETURN, &QAbstractButton::clicked, this,
            &TaxForm_T1New_Page1_Base::OnCopyMailAddr);
    connect(m_top->fld_bUseForeignAddr, &QAbstractButton::clicked, this, &TaxForm_T1New_Page1_Base::onUseFrgnAddr);
}

TaxForm_T1New_Page1_Base::~TaxForm_T1New_Page1_Base() = default;

template <class Ui> std::unique_ptr<Ui> TaxForm_T1New_Page1_Base::addSection(QVBoxLayout* layout)
{
    auto ui = std::make_unique<Ui>();
    auto* host = new QWidget(this);
    ui->setupUi(host);
    layout->addWidget(host);
    m_retranslate.push_back([form = ui.get(), host] { form->retranslateUi(host); });
    return ui;
}

// Before binding: the lists are filled without a signal reaching the page.
void TaxForm_T1New_Page1_Base::fillChoiceLists()
{
    for (CT1ComboBox* provinces : {m_top->fld_iProvResidence, m_top->fld_iTaxProv, m_top->fld_iProvOtherThanMailAddr})
        provinces->LoadProvs();
    if (m_yukonFirstNation) {
        // Item i is entry i of the First Nations table (0: none chosen).
        CT1ComboBox* nations = m_yukonFirstNation->fld_iFirstNation;
        const QSignalBlocker quiet(nations);
        nations->clear();
        for (int i = 0; i < g_FirstNationTotal; ++i)
            nations->addItem(QString::fromUtf8(g_FirstNationInfo[i].name ? g_FirstNationInfo[i].name : ""), i);
        nations->SetCurSel(0);
    }
}

void TaxForm_T1New_Page1_Base::AssociateFormData()
{
    if (!formAs<TaxData_T1New>())
        return;
    fillChoiceLists();
    BaseTaxPage::AssociateFormData();

    Ui_T1Id_Top& ui = *m_top;
    if (getForm()->isCoupledReturn()) {
        // The spouse's own return decides these.
        for (QWidget* locked : std::initializer_list<QWidget*>{ui.fld_nMaritalStatus_3, ui.fld_nMaritalStatus_4,
                                                               ui.fld_nMaritalStatus_5, ui.fld_bSpouseSelfEmp,
                                                               ui.fld_SpouseDOEntry})
            locked->setEnabled(false);
    }
    ui.fld_SpouseUUCB->setToolTip(tr("For coupled return, it is copied from line 117 of spouse's tax return."));
    ui.fld_SpouseF236->setToolTip(tr("For coupled return, this field is copied from spouse's tax return."));
    ui.fld_PostCode->setToolTip(tr("Enter postal code in street address if not Canada/USA"));
    setWorksheetIds(*this, {{"fld_SpouseF236", 236}, {"fld_TPEmail", 1001}});

    // What the calculation fills is not typed over.
    setCalculated(*this, {
        {"fld_SpouseF236", "Calculated from the spouse income worksheet."},
        {"fld_TPEmail", "Filled from the e-mail notifications worksheet."},
    });
    if (getForm()->isCoupledReturn())
        setCalculated(*this, {
            {"fld_SpouseUUCB", nullptr},
            {"fld_SpouseUCCBRepayment", "For coupled return, it is copied from line 21300 of spouse's tax return."},
            {"fld_spouse_RDSP_income", "For coupled return, it is copied from line 12500 of spouse's tax return."},
            {"fld_spouse_RDSP_repayment", "For coupled return, it is copied from line 23200 of spouse's tax return."},
        });
    if (m_yukonFirstNation)
        setCalculated(*this, {{"fld_FirstNationID", "The number of the First Nation chosen in A)."}});

    ui.Label_CountryCode3->setTextFormat(Qt::RichText);
    ui.Label_CountryCode3->setTextInteractionFlags(Qt::TextBrowserInteraction);
    ui.Label_CountryCode3->setOpenExternalLinks(true);
    setOwnTexts();
}

// Texts the page sets in code: the country-code link and the province's own
// explanations, which the forms only hold a placeholder for.
void TaxForm_T1New_Page1_Base::setOwnTexts()
{
    m_top->Label_CountryCode3->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                           .arg(QLatin1String(kCountryCodesUrl), tr("3-Letter Country Code")));
    if (m_carbonRebate && m_variant.carbonRebateText)
        m_carbonRebate->CAI_Desc->setText(QString::fromUtf8(m_variant.carbonRebateText));
    if (m_organDonor && m_variant.organDonorText)
        m_organDonor->OrganDon_Desc->setText(QString::fromUtf8(m_variant.organDonorText));
}

void TaxForm_T1New_Page1_Base::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) {
        for (const auto& retranslate : m_retranslate)
            retranslate();
        if (isAssociated())
            setOwnTexts();
    }
    BaseTaxPage::changeEvent(e);
}

bool TaxForm_T1New_Page1_Base::spouseAmountsOpen() const
{
    const auto* t1 = formAs<TaxData_T1New>();
    return t1 && (t1->CanClaimSpouse() || t1->canClaimSch2() || t1->canClaimT1032());
}

void TaxForm_T1New_Page1_Base::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    const auto* t1 = formAs<TaxData_T1New>();
    if (!t1)
        return;
    enableSpouseUIElements(spouseAmountsOpen());
    // Shown for a re-filed return only, as the T1's page layout key says.
    QLabel* refile = m_top->REFILE_DESCRIPTION;
    refile->setVisible(t1->fld_ReFile.value() != 0);
    if (refile->isVisibleTo(this))
        refile->setStyleSheet(QStringLiteral("QLabel{color:red;}"));
}

// A person with no spouse to claim for keeps no spouse amounts. One who
// separated less than 90 days ago still claims them (Schedule 2, T1032): the
// amounts typed for that stay.
void TaxForm_T1New_Page1_Base::PutDataToDoc()
{
    BaseTaxPage::PutDataToDoc();
    auto* t1 = formAs<TaxData_T1New>();
    if (!t1)
        return;
    if (t1->HasSpouse() || t1->fld_m_bMarritalChange.isChecked() || t1->fld_m_bSepLess90Days.isChecked())
        return;
    t1->m_wsSpouseInc.fld_SpouseIncomeLine236 = 0.0;
    t1->m_wsSpouseInc.fld_SpouseIncomeLine260 = 0.0;
    t1->fld_SpouseUUCB = 0.0;
    t1->fld_SpouseUCCBRepayment = 0.0;
    t1->fld_spouse_RDSP_income = 0.0;
    t1->fld_spouse_RDSP_repayment = 0.0;
}

void TaxForm_T1New_Page1_Base::enableSpouseUIElements(int enable)
{
    Ui_T1Id_Top& ui = *m_top;
    for (QWidget* amount : std::initializer_list<QWidget*>{ui.fld_SpouseF236, ui.fld_SpouseUUCB,
                                                           ui.fld_SpouseUCCBRepayment, ui.fld_spouse_RDSP_income,
                                                           ui.fld_spouse_RDSP_repayment})
        amount->setEnabled(enable != 0);
}

PpgWizardPage* TaxForm_T1New_Page1_Base::getWorksheetEditDlg(int id, long, QString& title)
{
    if (!formAs<TaxData_T1New>())
        return nullptr;
    return openWorksheet(*this, {
        {236, QT_TR_NOOP("Spouse Income Worksheet"), "fld_ws_spouseinc", SizePair::Set, 130, 20},
        {1001, QT_TR_NOOP("Email notifications from CRA"), "fld_ws_TPEmail", SizePair::Set, 50, 100},
    }, id, title);
}

void TaxForm_T1New_Page1_Base::OnCopyMailAddr()
{
    T1SyncSpouseAddrEvent ev;
    sendToOwner(ev);
}

void TaxForm_T1New_Page1_Base::onUseFrgnAddr(bool checked)
{
    if (!checked)
        return;
    PromptService::instance().ask(
        PromptService::Information, tr("Use Foregin Address"),
        tr("Please make sure to select the correct Residency Type for the tax payer in form T1248 Schedule D."), this);
}
