#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "MyEvent.h"
#include "PageFigures.h"
#include "PpgWizardPage.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"
#include "WizardBase.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace {
// The design size of worksheet pages; the size pair adds to it.
constexpr int kWorksheetWidth = 735;
constexpr int kWorksheetHeight = 400;
// Room for the dialog's title, margins and buttons.
constexpr int kDialogFrameWidth = 40;
constexpr int kDialogFrameHeight = 110;
}

BaseTaxPage::BaseTaxPage(const char* title, CTaxData_Form* form, QWidget* parent)
    : QWidget(parent), m_title(QString::fromUtf8(title ? title : "")), m_form(form)
{
    qRegisterMetaType<CField*>("CField*");
    qRegisterMetaType<CTaxData_Form*>("CTaxData_Form*");
}

BaseTaxPage::BaseTaxPage(int tab, CTaxData_Form* form, QWidget* parent)
    : QWidget(parent), m_title(tabTitle(tab)), m_form(form)
{
    qRegisterMetaType<CField*>("CField*");
    qRegisterMetaType<CTaxData_Form*>("CTaxData_Form*");
}

QString BaseTaxPage::tabTitle(int tab)
{
    return tr("Page %1").arg(tab);
}

namespace {
const char* const kPrintsWith = "qlPrintsWith";
}

void BaseTaxPage::printOnlyWith(const QString& box, const QStringList& others)
{
    if (QWidget* w = findChild<QWidget*>(box))
        w->setProperty(kPrintsWith, others);
}

QStringList BaseTaxPage::printsOnlyWith(const QWidget* box)
{
    return box ? box->property(kPrintsWith).toStringList() : QStringList();
}

BaseTaxPage::~BaseTaxPage()
{
    clearBindings();
}

bool BaseTaxPage::sendToOwner(QEvent& ev)
{
    if (!m_eventTarget)
        return false;
    QCoreApplication::sendEvent(m_eventTarget, &ev);
    return true;
}

void BaseTaxPage::syncData()
{
    if (!m_associated) {
        m_associated = true;
        AssociateFormData();
        // The figures the captions name, and the hints the page has just set.
        if (m_form && m_form->kind() == FROM_FORM)
            fillPageFiguresOf(m_form->type(), this);
        connectDetailRequests();
    }
    GetDataFromDoc();
}

void BaseTaxPage::connectDetailRequests()
{
    for (StringLineEdit* e : findChildren<StringLineEdit*>()) {
        connect(e, &StringLineEdit::worksheetRequested, this, &BaseTaxPage::onDetailsRequested,
                Qt::UniqueConnection);
        e->installEventFilter(this);
    }
}

void BaseTaxPage::onFocussed(bool, StringLineEdit*) {}
void BaseTaxPage::GetDataFromDoc() { fillWidgets(); }
void BaseTaxPage::PutDataToDoc() { storeWidgets(); }

QString BaseTaxPage::getTooltip(int code)
{
    if (m_mapForward.count(code))
        return tr("Double-click or press F2 to go to the form this amount comes from.");
    return code != 0 ? tr("Double-click or press F2 to open the worksheet of this line.") : QString();
}

void BaseTaxPage::CalcFormData(CField* field)
{
    emit signalCalc(m_form, field);
}

void BaseTaxPage::AssociateFormData()
{
    bindByObjectNames(this);
}

void BaseTaxPage::getWSDefaultTitle(int id, QString& title)
{
    title = tr("Worksheet %1").arg(id);
}

PpgWizardPage* BaseTaxPage::getWorksheetEditDlg(int, long, QString&) { return nullptr; }

int BaseTaxPage::getWorksheetEditDlg(int, long, QString&, std::list<PpgWizardPage*>& pages)
{
    return int(pages.size());
}

void BaseTaxPage::addForwardBox(StringLineEdit* box, int code, int targetForm, unsigned char flag)
{
    m_mapForward.insert({code, STRUCT_FORWARD_FORM_INFO_TYPE{0, targetForm, flag}});
    if (box) {
        box->setWorksheetId(code);
        box->setToolTip(getTooltip(code));
    }
}

void BaseTaxPage::openDetails(int id)
{
    const auto fwd = m_mapForward.find(id);
    if (fwd != m_mapForward.end()) {
        EventForwardEdit ev(fwd->second.targetForm);
        sendToOwner(ev);
        return;
    }
    ShowWorksheetEditDlg(id, 0);
}

void BaseTaxPage::onDetailsRequested(int id)
{
    const QPointer<BaseTaxPage> alive(this);
    m_detailsSender = sender();
    openDetails(id);
    if (alive)
        m_detailsSender = nullptr;
}

// The worksheet's values change live while the dialog is open (the pages store
// every edit). Accepting keeps them and asks for a recalculation; cancelling
// puts the worksheets back as they were.
void BaseTaxPage::ShowWorksheetEditDlg(int id, long param)
{
    QString title;
    getWSDefaultTitle(id, title);
    std::list<PpgWizardPage*> pages;
    if (PpgWizardPage* one = getWorksheetEditDlg(id, param, title))
        pages.push_back(one);
    else
        getWorksheetEditDlg(id, param, title, pages);
    if (pages.empty())
        return;

    // On the heap and watched: should the page go away while the dialog runs,
    // the dialog goes with it and nothing here is touched again.
    QPointer<WizardBase> dlg = new WizardBase(this, title);
    std::vector<std::pair<CWSBaseData*, QMap<QString, QString>>> before;
    int extraWidth = 0, extraHeight = 0;
    for (PpgWizardPage* p : pages) {
        dlg->addPage(p);
        p->syncData();
        extraWidth = std::max(extraWidth, p->m_nExtraWidth);
        extraHeight = std::max(extraHeight, p->m_nExtraHeight);
        CWSBaseData* ws = p->getRecord();
        if (ws && std::none_of(before.begin(), before.end(), [ws](const auto& b) { return b.first == ws; })) {
            QMap<QString, QString> values;
            ws->registry().writeToMap(values);
            before.emplace_back(ws, values);
        }
    }
    dlg->initUI(kWorksheetWidth + kDialogFrameWidth + extraWidth,
                kWorksheetHeight + kDialogFrameHeight + extraHeight);

    // The field of the box that asked, for the recalculation.
    CField* boxField = nullptr;
    if (auto* box = qobject_cast<DoubleLineEdit*>(m_detailsSender))
        boxField = m_mapFloatEditToField.value(box, m_mapFloatShowToField.value(box));
    else if (auto* text = qobject_cast<StringLineEdit*>(m_detailsSender))
        boxField = m_mapStringEditToField.value(text, m_mapStringShowToField.value(text));

    if (auto* text = qobject_cast<StringLineEdit*>(m_detailsSender); text && text->openingKey())
        dlg->passOpeningKey(*text->openingKey());

    const int result = dlg->exec();
    if (!dlg)
        return;
    if (result == QDialog::Accepted) {
        for (PpgWizardPage* p : pages)
            p->PutDataToDoc();
        for (auto& b : before)
            b.first->Calculate();
    } else {
        for (auto& b : before)
            b.first->registry().readFromMap(b.second);
    }
    delete dlg.data();
    if (result == QDialog::Accepted)
        CalcFormData(boxField);
}

bool BaseTaxPage::event(QEvent* e)
{
    return QWidget::event(e);
}

bool BaseTaxPage::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
        if (auto* edit = qobject_cast<StringLineEdit*>(watched))
            onFocussed(e->type() == QEvent::FocusIn, edit);
    return QWidget::eventFilter(watched, e);
}

CField* BaseTaxPage::findBoundField(const QString& name) const
{
    return m_form ? m_form->findField(name) : nullptr;
}

void BaseTaxPage::stored(CField* field)
{
    if (field)
        CalcFormData(field);
}

void BaseTaxPage::onFloatEditFinished() { stored(storeFloatEdit(sender())); }
void BaseTaxPage::onStringEditFinished() { stored(storeStringEdit(sender())); }
void BaseTaxPage::onBoolChanged(int state) { stored(storeCheckBox(sender(), state)); }
void BaseTaxPage::onRadioIdClicked(int id) { stored(storeRadioGroup(sender(), id)); }
void BaseTaxPage::onCmbCurIndexChanged(int index) { stored(storeComboBox(sender(), index)); }
void BaseTaxPage::onDateChanged(const QDate& date) { stored(storeDateEdit(sender(), date)); }
void BaseTaxPage::onDateTimeChanged(const QDateTime&) { stored(storeDateTimeEdit(sender())); }
void BaseTaxPage::onMultiLineEditFinished() { stored(storeMultiLine(sender())); }
