#include "PreferenceDlg.h"
#include "AppServices.h"
#include "PreferenceDlgUi.h"
#include <QDir>
#include <QFileDialog>

namespace {
PreferenceDlg::FolderChooser& folderChooser()
{
    static PreferenceDlg::FolderChooser chooser;
    return chooser;
}

void setChecked(QCheckBox* box, int value) { box->setChecked(value != 0); }
int checkedValue(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

// 0 for the preparer button, 1 for the taxpayer button; any other value checks neither.
void showContact(QRadioButton* preparer, QRadioButton* taxpayer, int value)
{
    preparer->setChecked(value == 0);
    taxpayer->setChecked(value == 1);
}

void applyContact(const QRadioButton* preparer, const QRadioButton* taxpayer, int& value)
{
    if (preparer->isChecked())
        value = 0;
    else if (taxpayer->isChecked())
        value = 1;
}
}

void PreferenceDlg::setFolderChooser(FolderChooser chooser) { folderChooser() = std::move(chooser); }

PreferenceDlg::PreferenceDlg(QWidget* parent, AppServices* app)
    : QDialog(parent), m_ui(std::make_unique<Ui_PreferenceDlg>()), m_app(app ? *app : *AppServices::instance())
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Preference"));
    fillFromSettings();
}

PreferenceDlg::~PreferenceDlg() = default;

void PreferenceDlg::fillFromSettings()
{
    const CT1AppConfig& c = m_app.config();
    Ui_PreferenceDlg& u = *m_ui;
    u.edtFolderRetFiles->setText(c.RetPath);
    u.edtFolderPdfFiles->setText(c.RetPdfPath);
    setChecked(u.chkPdfSavedWithRet, c.PdfPathSameAsRet);

    u.edtBusiName->setText(c.BusinessName);
    u.edtStreetAddr->setText(c.BusinessAddr);
    u.edtCity->setText(c.BusinessCity);
    u.edtPostcode->setText(c.BusinessPostcode);
    u.edtProv->setText(c.BusinessProv);
    u.edtPhone->setText(c.BusinessPhone);
    setChecked(u.chkInclClientLetter, c.PrntClientLetter);
    setChecked(u.chkSaveBakFile, c.SaveBackup);
    u.edtEFilerID->setText(c.BusinessEFileNum);
    u.edtEFilerPswd->setText(c.BusinessEFilePassword);
    u.edtDiscounterID->setText(c.DiscounterCode);
    showContact(u.rdoPreAssessPreparer, u.rdoPreAssessTaxPayer, c.PreAssessment);
    showContact(u.rdoPostAssessPreparer, u.rdoPostAssessTaxPayer, c.PostAssessment);

    u.edtT1013RepID->setText(c.T1013RepID);
    u.edtT1013FirstName->setText(c.T1013RepFirstName);
    u.edtT1013LastName->setText(c.T1013RepLastName);
    u.edtT1013GrpID->setText(c.T1013GroupID);
    u.edtT1013GrpName->setText(c.T1013GroupName);
    u.edtT1013BN->setText(c.T1013BusiNumber);
    u.edtT1013BName->setText(c.T1013BusiName);
    u.edtT1013Addr->setText(c.T1013MailAddr);
    u.edtT1013Phone->setText(c.T1013Phone);
    u.edtT1013Fax->setText(c.T1013Fax);

    u.edtUserEmail->setText(c.SealwickEmail);
    u.edtUserPswd->setText(c.SealwickPswd);
    setChecked(u.chkFilingReport, c.FilingReport ? 1 : 0);
    setChecked(u.chkCustomizedClientLetter, c.CustomizedClientLetter ? 1 : 0);
    u.edtFromEmail->setText(c.SealwickFromEmail);
}

void PreferenceDlg::browseInto(QLineEdit* edit)
{
    const QString title = tr("Select Folder (need write access)");
    QString chosen;
    if (folderChooser())
        chosen = folderChooser()(this, title, edit->text());
    else
        chosen = QFileDialog::getExistingDirectory(this, title, edit->text(), QFileDialog::ShowDirsOnly);
    if (!chosen.isEmpty())
        edit->setText(QDir::toNativeSeparators(chosen));
}

void PreferenceDlg::on_btnBrowseRetFilesFolder_clicked() { browseInto(m_ui->edtFolderRetFiles); }

void PreferenceDlg::on_btnBrowsePdfFilesFolder_clicked() { browseInto(m_ui->edtFolderPdfFiles); }

void PreferenceDlg::on_btnApply_clicked()
{
    CT1AppConfig& c = m_app.config();
    const Ui_PreferenceDlg& u = *m_ui;
    c.RetPath = u.edtFolderRetFiles->text();
    c.RetPdfPath = u.edtFolderPdfFiles->text();
    c.PdfPathSameAsRet = checkedValue(u.chkPdfSavedWithRet);

    c.BusinessName = u.edtBusiName->text();
    c.BusinessAddr = u.edtStreetAddr->text();
    c.BusinessCity = u.edtCity->text();
    c.BusinessPostcode = u.edtPostcode->text();
    c.BusinessProv = u.edtProv->text();
    c.BusinessPhone = u.edtPhone->text();
    c.PrntClientLetter = checkedValue(u.chkInclClientLetter);
    c.SaveBackup = checkedValue(u.chkSaveBakFile);
    c.BusinessEFileNum = u.edtEFilerID->text();
    c.BusinessEFilePassword = u.edtEFilerPswd->text();
    c.DiscounterCode = u.edtDiscounterID->text();
    applyContact(u.rdoPreAssessPreparer, u.rdoPreAssessTaxPayer, c.PreAssessment);
    applyContact(u.rdoPostAssessPreparer, u.rdoPostAssessTaxPayer, c.PostAssessment);

    c.T1013RepID = u.edtT1013RepID->text();
    c.T1013RepFirstName = u.edtT1013FirstName->text();
    c.T1013RepLastName = u.edtT1013LastName->text();
    c.T1013GroupID = u.edtT1013GrpID->text();
    c.T1013GroupName = u.edtT1013GrpName->text();
    c.T1013BusiNumber = u.edtT1013BN->text();
    c.T1013BusiName = u.edtT1013BName->text();
    c.T1013MailAddr = u.edtT1013Addr->text();
    c.T1013Phone = u.edtT1013Phone->text();
    c.T1013Fax = u.edtT1013Fax->text();

    c.SealwickEmail = u.edtUserEmail->text();
    c.SealwickPswd = u.edtUserPswd->text();
    c.FilingReport = u.chkFilingReport->isChecked();
    c.CustomizedClientLetter = u.chkCustomizedClientLetter->isChecked();
    c.SealwickFromEmail = u.edtFromEmail->text();

    m_app.saveConfigDB();
    accept();
}

void PreferenceDlg::on_btnCancel_clicked() { reject(); }
