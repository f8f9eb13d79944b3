#include "PpgWizardPage.h"
#include "BaseTaxPage.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"
#include <QDateTime>

PpgWizardPage::PpgWizardPage(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : QWizardPage(parent), m_record(record), m_form(form)
{
    qRegisterMetaType<CField*>("CField*");
    qRegisterMetaType<CTaxData_Form*>("CTaxData_Form*");
}

PpgWizardPage::~PpgWizardPage()
{
    clearBindings();
}

void PpgWizardPage::AssociateFormData()
{
    bindByObjectNames(this);
}

void PpgWizardPage::GetDataFromDoc() { fillWidgets(); }
void PpgWizardPage::PutDataToDoc() { storeWidgets(); }

void PpgWizardPage::syncData()
{
    if (!m_associated) {
        m_associated = true;
        AssociateFormData();
    }
    GetDataFromDoc();
}

// Finishing a page keeps what its widgets show, also an edit whose box was
// never left.
bool PpgWizardPage::validatePage()
{
    if (m_associated)
        PutDataToDoc();
    return true;
}

void PpgWizardPage::showEvent(QShowEvent* e)
{
    // A page shown by a host that did not bind it binds itself first.
    if (!m_associated)
        syncData();
    QWizardPage::showEvent(e);
}

CField* PpgWizardPage::findBoundField(const QString& name) const
{
    if (m_record)
        if (CField* f = m_record->findField(name))
            return f;
    return m_form ? m_form->findField(name) : nullptr;
}

void PpgWizardPage::afterStore(CField* field)
{
    if (!field)
        return;
    if (m_record)
        m_record->Calculate();
    GetDataFromDoc();
    emit signalCalc(m_form, field);
}

void PpgWizardPage::onFloatEditFinished() { afterStore(storeFloatEdit(sender())); }
void PpgWizardPage::onStringEditFinished() { afterStore(storeStringEdit(sender())); }
void PpgWizardPage::onBoolChanged(int state) { afterStore(storeCheckBox(sender(), state)); }
void PpgWizardPage::onRadioIdClicked(int id) { afterStore(storeRadioGroup(sender(), id)); }
void PpgWizardPage::onCmbCurIndexChanged(int index) { afterStore(storeComboBox(sender(), index)); }
void PpgWizardPage::onDateChanged(const QDate& date) { afterStore(storeDateEdit(sender(), date)); }
void PpgWizardPage::onDateTimeChanged(const QDateTime&) { afterStore(storeDateTimeEdit(sender())); }
void PpgWizardPage::onMultiLineEditFinished() { afterStore(storeMultiLine(sender())); }
