#include "AddTaxFormDlg.h"
#include "DialogRunner.h"
#include "DlgChangeFormOrder.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "InformationDialogs.h"
#include "Prompt.h"
#include "ReturnViewHost.h"
#include "TaxDataForm.h"
#include "notes/TaxData_TaxNote.h"
#include <QApplication>
#include <QMenu>

namespace {
// Forms a return cannot do without.
bool isRequiredForm(int type)
{
    return type == FORM_T1 || type == FORM_T1KS;
}
} // namespace

void Form_Return::addTaxForm()
{
    if (!m_family)
        return;
    std::list<unsigned> provinces, available;
    m_family->GetActiveProvinces(provinces);
    m_family->GetAvailableTaxForms(provinces, available);
    AddTaxFormDlg dlg(available, this);
    if (DialogRunner::run(dlg) != QDialog::Accepted)
        return;
    const auto type = ENUMTYPE_FORM(dlg.getSelectedForm());
    if (type == FORM_NONE)
        return;
    if (!FormCatalog::isMultipleForm(type) && m_family->HasForm(type)) {
        gMsgInformation(QStringLiteral("This tax form already exists in the tax return."), this);
        return;
    }
    STRUCT_FORMDATA_ITEM_2004* added = m_family->NewFormDataItem(type, 0, true, 0, true);
    if (!added) {
        gMsgInformation(QStringLiteral("Add form failed!"), this);
        return;
    }
    const int id = added->id;
    onSignalCalc(nullptr, nullptr);
    syncFolderView(true, false);
    // The new form opens at once (unless the calculation found it does not apply).
    m_tree->ShowItem(FROM_FORM, id);
}

void Form_Return::addTaxSlip(ENUMTYPE_SLIP type)
{
    if (!m_family)
        return;
    // A T5008's amounts are entered on Schedule 3: it only says so.
    if (type == FolderView::kT5008Slip) {
        InformationDialogs::show(InformationDialogs::t5008(), this);
        return;
    }
    if (!FolderView::offersSlip(m_family->getCurIndvTaxData(), type)) {
        gMsgInformation(QStringLiteral("A %1 slip cannot be added to this return.").arg(QString(FormCatalog::slipTitle(type))),
                        this);
        return;
    }
    STRUCT_SLIPDATA_ITEM_2004* slip = m_family->NewSlipData(type, 0, 0);
    m_tree->SyncFromSlipData();
    if (slip)
        m_tree->ShowItem(FROM_SLIP, slip->id);
}

void Form_Return::addTaxNote()
{
    if (!m_family)
        return;
    STRUCT_NOTEDATA_ITEM_2004* note = m_family->NewNoteData(0);
    m_tree->SyncFromNoteData();
    if (note)
        m_tree->ShowItem(FROM_NOTE, note->id);
}

int Form_Return::shareSelectedForm()
{
    int kind, type, id;
    auto* record = static_cast<STRUCT_FORMDATA_ITEM_2004*>(m_tree->getSelectedData(kind, type, id));
    if (!m_family || kind != FROM_FORM || !record)
        return 0;
    if (!m_family->IsCoupledReturn()) {
        gMsgInformation(QStringLiteral("Sharing tax form/slip can only be processed in a coupled return file."));
        return 0;
    }
    if (!FormCatalog::isFormSharable(type)) {
        gMsgInformation(QStringLiteral("This tax form cannot be shared."));
        return 0;
    }
    if (record->sharedId > 0) {
        gMsgInformation(QStringLiteral("This tax form is already shared."));
        return 0;
    }
    m_family->ShareTaxFormWithSpouse(record->data, 0);
    calculate(FROM_FORM, record->data);
    syncFolderView(true, false);
    gMsgInformation(QStringLiteral("Tax form/slip is shared to spouse's return, make sure shared tax forms are claimed properly."), this);
    return 0;
}

int Form_Return::unshareSelectedForm()
{
    int kind, type, id;
    auto* record = static_cast<STRUCT_FORMDATA_ITEM_2004*>(m_tree->getSelectedData(kind, type, id));
    if (!m_family || kind != FROM_FORM || !record || !m_family->IsCoupledReturn())
        return 0;
    if (!m_family->IsTaxFormSharedWithSpouse(record->data))
        return 0;
    m_family->UnShareTaxFormWithSpouse(record->data);
    calculate(FROM_FORM, record->data);
    syncFolderView(false, false);
    gMsgInformation(QStringLiteral("Tax form is unshared from spouse's return."));
    return 0;
}

int Form_Return::shareSelectedSlip()
{
    int kind, type, id;
    auto* record = static_cast<STRUCT_SLIPDATA_ITEM_2004*>(m_tree->getSelectedData(kind, type, id));
    if (!m_family || kind != FROM_SLIP || !record)
        return 0;
    if (!m_family->IsCoupledReturn()) {
        gMsgInformation(QStringLiteral("Sharing tax form/slip can only be done in a coupled return file."));
        return 0;
    }
    if (!FormCatalog::isSlipSharable(type) || record->sharedId >= 1) {
        gMsgInformation(QStringLiteral("This tax slip cannot be shared."));
        return 0;
    }
    m_family->ShareTaxSlipWithSpouse(record->data, 0);
    const int result = calculate(FROM_SLIP, record->data);
    syncFolderView(result != 0, true);
    gMsgInformation(QStringLiteral("Tax form/slip is shared to spouse's return, make sure shared tax forms are claimed properly."));
    return 0;
}

int Form_Return::unshareSelectedSlip()
{
    int kind, type, id;
    auto* record = static_cast<STRUCT_SLIPDATA_ITEM_2004*>(m_tree->getSelectedData(kind, type, id));
    if (!m_family || kind != FROM_SLIP || !record)
        return 0;
    if (!m_family->IsCoupledReturn()) {
        gMsgInformation(QStringLiteral("Sharing tax form/slip can only be done in a coupled return file."));
        return 0;
    }
    if (!m_family->IsTaxSlipSharedWithSpouse(record->data))
        return 0;
    m_family->UnShareTaxSlipWithSpouse(record->data);
    calculate(FROM_SLIP, record->data);
    syncFolderView(false, true);
    gMsgInformation(QStringLiteral("Tax slip is unshared from spouse's return."));
    return 0;
}

QString Form_Return::removeFormQuestion(int type)
{
    return QStringLiteral("Remove %1 from the return? What was entered on it is lost.")
        .arg(QString(FormCatalog::formTitle(type)));
}

void Form_Return::removeSelected()
{
    if (!m_family)
        return;
    int kind, type, id;
    void* record = m_tree->getSelectedData(kind, type, id);
    if (!record || kind == FROM_NONE)
        return;
    switch (kind) {
    case FROM_FORM: {
        auto* form = static_cast<STRUCT_FORMDATA_ITEM_2004*>(record);
        if (isRequiredForm(form->type)) {
            gMsgInformation(QStringLiteral("This tax form can NOT be removed, because it's mandatory or necessary for other tax slips/forms."), this);
            return;
        }
        if (form->data && !form->data->requiredBy().isEmpty()) {
            gMsgInformation(QStringLiteral("This tax form can NOT be removed, because these tax slips need it: %1.")
                                .arg(form->data->requiredBy()),
                            this);
            return;
        }
        if (m_family->IsTaxFormSharedWithSpouse(form->data)) {
            if (gMsgQuestionDefaultNo(QStringLiteral("The tax form is shared with spouse's tax return. Do you want to un-share it and continue removing the tax form?"), this)
                != PromptService::Yes)
                return;
            m_family->UnShareTaxFormWithSpouse(form->data);
        } else if (gMsgQuestionDefaultNo(removeFormQuestion(form->type), this) != PromptService::Yes) {
            return;
        }
        CTaxData_Form* data = form->data;
        if (m_tree->removeSelected()) {
            destroyFormTabs();
            m_current = nullptr;
            m_family->RemoveFormData(data, true, true);
        }
        break;
    }
    case FROM_SLIP: {
        auto* slip = static_cast<STRUCT_SLIPDATA_ITEM_2004*>(record);
        if (m_family->IsTaxSlipSharedWithSpouse(slip->data)) {
            if (gMsgQuestionDefaultNo(QStringLiteral("The tax slip is shared with spouse's tax return. Do you want to un-share it and continue removing the tax slip?"))
                != PromptService::Yes)
                return;
            m_family->UnShareTaxSlipWithSpouse(slip->data);
        }
        CTaxData_Form* data = slip->data;
        if (m_tree->removeSelected()) {
            destroyFormTabs();
            m_current = nullptr;
            m_family->RemoveSlipData(data);
        }
        break;
    }
    case FROM_NOTE: {
        CTaxData_Form* data = static_cast<STRUCT_NOTEDATA_ITEM_2004*>(record)->data;
        if (m_tree->removeSelected()) {
            destroyFormTabs();
            m_current = nullptr;
            m_family->RemoveNoteData(data);
        }
        break;
    }
    default:
        return;
    }
    const int result = calculate(FROM_NONE, nullptr);
    syncFolderView(kind == FROM_FORM || result != 0, kind == FROM_SLIP);
    QString status;
    refreshReturnStatus(status);
}

void Form_Return::forwardTaxFormThere(ENUMTYPE_FORM type)
{
    if (type == FORM_NONE || !m_family)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ENUMTYPE_FORM extra = m_family->FindExtraFormToBeAdded(type);
    if (extra != FORM_NONE && !m_family->GetFormDataItem(extra, 0, true)) {
        QApplication::restoreOverrideCursor();
        return;
    }
    STRUCT_FORMDATA_ITEM_2004* record = m_family->GetFormDataItem(type, 0, true);
    if (record) {
        syncFolderView(true, false);
        m_tree->ShowItem(FROM_FORM, record->id);
    }
    QApplication::restoreOverrideCursor();
}

void Form_Return::showDependantsInterview()
{
    if (!m_family)
        return;
    IndividualTaxData* person = m_family->getCurIndvTaxData();
    if (!person)
        return;
    if (!person->GetWizData(TAXWIZARD_DEPENDANT, false)) {
        if (!person->GetWizData(TAXWIZARD_DEPENDANT, true))
            return;
        m_tree->SyncFromReturnData();
    }
    m_tree->ShowItem(FROM_TAXWIZARD, TAXWIZARD_DEPENDANT);
}

void Form_Return::copyChildCareToSpouse()
{
    if (!m_family)
        return;
    if (!m_family->IsCoupledReturn()) {
        gMsgInformation(QStringLiteral("Child care expenses can only be copied to the spouse's T778 in a coupled return file."), this);
        return;
    }
    if (gMsgQuestion(QStringLiteral("Do you want to copy the children and the child care expenses of this T778 form "
                                    "into your spouse's T778 form? What the spouse's form lists now is replaced."),
                     this)
        != PromptService::Yes)
        return;
    if (m_family->SyncT778ToSpouseReturn() != 0) {
        gMsgInformation(QStringLiteral("Your spouse's return has no T778 form: add one there first."), this);
        return;
    }
    calculate(FROM_FORM, nullptr);
    refreshCurTabDataFromDoc();
    gMsgInformation(QStringLiteral("Child care expenses are copied into your spouse's T778 form."), this);
}

int Form_Return::changeFormsOrder()
{
    if (!m_family)
        return 0;
    DlgChangeFormOrder dlg(m_family->getCurIndvTaxData(), this);
    if (DialogRunner::run(dlg) == QDialog::Accepted)
        syncFolderView(true, false);
    return 0;
}

void Form_Return::enableSharing(const QList<QAction*>& actions, int kind)
{
    // Share and un-share offer only what they can do: a single return shares nothing.
    if (actions.size() < 3 || !m_family)
        return;
    int selectedKind = -1, type = 0, id = 0;
    void* record = m_tree->getSelectedData(selectedKind, type, id);
    const bool couple = m_family->IsCoupledReturn() && record && selectedKind == kind;
    bool canShare = false, canUnshare = false;
    if (couple && kind == FROM_SLIP) {
        auto* slip = static_cast<STRUCT_SLIPDATA_ITEM_2004*>(record);
        canShare = FormCatalog::isSlipSharable(type) && slip->sharedId < 1;
        canUnshare = m_family->IsTaxSlipSharedWithSpouse(slip->data);
    } else if (couple && kind == FROM_FORM) {
        auto* form = static_cast<STRUCT_FORMDATA_ITEM_2004*>(record);
        canShare = FormCatalog::isFormSharable(type) && form->sharedId <= 0;
        canUnshare = m_family->IsTaxFormSharedWithSpouse(form->data);
    }
    actions[1]->setEnabled(canShare);
    actions[2]->setEnabled(canUnshare);
}

void Form_Return::setupContextMenu(QMenu* menu, int code)
{
    const QList<QAction*> actions = menu->actions();
    auto on = [&](int i, auto fn) {
        if (i < actions.size())
            connect(actions[i], &QAction::triggered, this, fn);
    };
    switch (code) {
    case 0:
        for (QAction* a : actions) {
            const auto type = ENUMTYPE_SLIP(a->data().toInt());
            connect(a, &QAction::triggered, this, [this, type] { addTaxSlip(type); });
        }
        break;
    case 1:
        on(0, [this] { removeSelected(); });
        on(1, [this] { shareSelectedSlip(); });
        on(2, [this] { unshareSelectedSlip(); });
        enableSharing(actions, FROM_SLIP);
        break;
    case 10: on(0, [this] { addTaxForm(); }); break;
    case 11:
        on(0, [this] { removeSelected(); });
        on(1, [this] { shareSelectedForm(); });
        on(2, [this] { unshareSelectedForm(); });
        enableSharing(actions, FROM_FORM);
        break;
    case 20: on(0, [this] { addTaxNote(); }); break;
    case 21: on(0, [this] { removeSelected(); }); break;
    default: break;
    }
    // The main window may add entries of its own.
    if (m_host)
        m_host->setupContextMenu(menu, code);
}
