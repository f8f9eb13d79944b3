// The view's commands that change the shape of the whole return: another
// province, a couple's return made single again.
#include "DataDlgChangeProv.h"
#include "DialogRunner.h"
#include "DlgChangeProv_tab1.h"
#include "DlgDeCoupleReturn.h"
#include "FamilyTaxData.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "Prompt.h"
#include "ProvinceTables.h"
#include "Utilities.h"
#include "WizardBase.h"
#include <QComboBox>

void Form_Return::taxReturnChangeProvince()
{
    if (!m_family || !m_family->getCurIndvTaxData())
        return;
    DataDlgChangeProv record;
    WizardBase wizard(this, QStringLiteral("Change Tax Province"));
    auto* page = new DlgChangeProv_tab1(&record, &wizard);
    wizard.addPage(page);
    wizard.initUI(770, 640);
    page->syncData();
    if (wizard.exec() != QDialog::Accepted)
        return;
    const auto to = ENUMTYPE_PROVINCE(int(record.fld_NewTaxProv));
    const bool both = record.fld_ChgBoth == 0;
    if (!m_family->provinceChangeMovesAnyone(to, both)) {
        gMsgInformation(QStringLiteral("Tax return province is not changed!"), this);
        return;
    }
    // Without its plug-in the province's forms and tax would silently go missing.
    if (!IsProvinceSupported(to)) {
        gMsgInformation(QStringLiteral("Tax Province is not supported!"), this);
        return;
    }
    MyWaitCursor wait;
    // The old province's pages run its plug-in's code: they go before it is unloaded.
    destroyFormTabsNow();
    m_current = nullptr;
    m_family->ChangeProvince(ENUMTYPE_PROVINCE(m_family->getCurIndvTaxData()->province), to, both);
    reloadWholeReturn();
    gMsgInformation(QStringLiteral("The tax return is moved to the new province. Save the return to keep the change."),
                    this);
}

void Form_Return::deCoupleReturn()
{
    if (!m_family || !m_family->IsCoupledReturn())
        return;
    DlgDeCoupleReturn dlg(m_family, this);
    dlg.setWindowTitle(QStringLiteral("De-Couple Tax Return"));
    // The pages read the persons the dialog may take apart, and the person
    // who goes takes their plug-in along.
    destroyFormTabsNow();
    m_current = nullptr;
    const int result = DialogRunner::run(dlg);
    if (result == QDialog::Accepted) {
        MyWaitCursor wait;
        // The file on disk keeps the couple: the single return is saved as a new file.
        setFilepath(nullptr);
    }
    reloadWholeReturn();
}

void Form_Return::reloadWholeReturn()
{
    calculate(FROM_NONE, nullptr);
    m_busy = true;
    m_family->fillComboBox(m_combo, m_family->getCurIndv() == CFamilyTaxData::kSpouse);
    m_tree->clearSlipData();
    m_tree->clearFormData();
    m_tree->clearNoteData();
    m_tree->SyncFromReturnData();
    m_busy = false;
    if (STRUCT_FORMDATA_ITEM_2004* t1 = m_family->GetFormDataItem(FORM_T1, 0, false)) {
        m_tree->ShowItem(FROM_FORM, t1->id);
        if (!m_current && t1->data)
            showTaxForm(0, t1->data);
    }
    QString status;
    refreshReturnStatus(status);
}
