#include "Form_Return.h"
#include "FormLinesPage.h"
#include "NoInterviewPage.h"
#include "TaxTypes.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"
#include "IndividualTaxData.h"
#include "LibraryEvents.h"
#include "MyEvent.h"
#include "PageTabs.h"
#include "Prompt.h"
#include "ReturnCalc.h"
#include "ReturnViewHost.h"
#include "ScrollTaxForm.h"
#include "TaxDataForm.h"
#include "ViewSettings.h"
#include "TaxData_T1New.h"
#include "notes/TaxData_TaxNote.h"
#include "t2125/TaxData_T2125_New.h"
#include "widgets/BaseTaxPage.h"
#include "Utilities.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const char* const kTabStyle =
    "QTabBar::tab { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6f7fa, stop:1 #dadbde);"
    " border: 1px solid #8f8f91; padding: 3px 10px; }"
    "QTabBar::tab:selected { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fafafa, stop:1 #f0b27a); }";

// The tabs' look, and the pages' (their font size, buttons, rules): one sheet
// on the tab widget, so that a page placed on a tab is styled once.
QString tabsStyle(int fontSize)
{
    return QLatin1String(kTabStyle)
           + QStringLiteral("BaseTaxPage, BaseTaxPage QWidget {font-size: %1pt;margin-top: 1px;margin-bottom: 1px;}")
                 .arg(fontSize)
           + QStringLiteral("BaseTaxPage QPushButton {border: 2px solid #8f8f91; border-radius: 4px; min-width: 80px;"
                            " background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6f7fa, stop:1 #dadbde);}"
                            "BaseTaxPage QPushButton:pressed {background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                            " stop:0 #dadbde, stop:1 #f6f7fa);}"
                            "BaseTaxPage QFrame[frameShape=\"4\"], BaseTaxPage QFrame[frameShape=\"5\"]"
                            " {border: none; background: #E67112;}");
}

QLabel* label(QWidget* parent, const char* name, int points, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setPointSize(points);
    l->setFont(f);
    return l;
}

QFrame* frame(QWidget* parent, const char* name)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

} // namespace

Form_Return::Form_Return(CFamilyTaxData* family, ReturnDocumentOwner* owner, ReturnViewHost* host, QWidget* parent,
                         int sequence, int fontSize)
    : QWidget(parent), m_fontSize(fontSize > 0 ? fontSize : 10), m_sequence(sequence), m_host(host),
      m_owner(owner), m_family(family)
{
    MyWaitCursor wait;
    buildUi();
    m_action = new ActionShowReturn(QString(), parentWidget() ? static_cast<QObject*>(parentWidget()) : this);
    m_action->view = this;
    m_name = QStringLiteral("Return %1").arg(m_sequence);
    m_action->setObjectName(m_name);
    updateActionText();
    refreshViewForColorFontSize();

    if (m_family) {
        int side = 0, kind = 0, id = 0;
        m_family->getCurrentForm(side, kind, id);
        m_busy = true;
        m_family->fillComboBox(m_combo, m_family->IsCoupledReturn() && side != 0);
        m_busy = false;
        m_tree->populate(m_family);
        m_tree->ShowItem(FROM_FORM, 0);
        STRUCT_FORMDATA_ITEM_2004* t1 = m_family->GetFormDataItem(FORM_T1, 0, false);
        if (t1 && t1->data)
            showTaxForm(0, t1->data);
        QString status;
        refreshReturnStatus(status);
    }
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Form_Return::onFolderViewSelChange);
}

Form_Return::~Form_Return()
{
    // Taking the tree apart moves its selection; the widgets a new selection
    // would show are going too.
    disconnect(m_tree->selectionModel(), nullptr, this, nullptr);
    // The pages read the document: they go before the owner frees it.
    closeTabs(true);
}

void Form_Return::buildUi()
{
    setObjectName(QStringLiteral("Form_Return"));
    resize(1227, 818);
    QFont f = font();
    f.setPointSize(10);
    setFont(f);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    // Narrow margins: the width goes to the pages.
    layout->setContentsMargins(4, 4, 4, 4);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    layout->addWidget(m_splitter);

    QFrame* left = frame(m_splitter, "frame");
    left->setMinimumWidth(10);
    left->setMaximumWidth(600);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setObjectName(QStringLiteral("verticalLayout"));
    QLabel* switchLabel = label(left, "label_3", 12, tr("Switch tax return by selecting name"));
    // Wraps in the tree's default width instead of being cut.
    switchLabel->setWordWrap(true);
    leftLayout->addWidget(switchLabel);
    m_combo = new QComboBox(left);
    m_combo->setObjectName(QStringLiteral("comboBox"));
    leftLayout->addWidget(m_combo);
    m_tree = new FolderView(left);
    m_tree->setObjectName(QStringLiteral("treeFolderView"));
    m_tree->setFrameShape(QFrame::StyledPanel);
    m_tree->setHeaderHidden(true);
    m_tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_tree->setMenuHost(this);
    leftLayout->addWidget(m_tree);
    const char* names[] = {"lblResultLine1", "lblResultLine2", "lblResultLine3"};
    for (int i = 0; i < 3; ++i) {
        m_result[i] = label(left, names[i], 10);
        leftLayout->addWidget(m_result[i]);
    }

    QFrame* right = frame(m_splitter, "frame_2");
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    rightLayout->setContentsMargins(4, 4, 4, 4);
    m_desc = label(right, "lblFormDesc", 12);
    rightLayout->addWidget(m_desc);
    m_tabs = new FormTabs(right);
    m_tabs->setObjectName(QStringLiteral("tabForm"));
    m_tabs->setStyleSheet(tabsStyle(m_fontSize));
    rightLayout->addWidget(m_tabs);

    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Form_Return::on_comboBox_currentIndexChanged);
}

// ---- showing -----------------------------------------------------------------

unsigned Form_Return::showTaxForm(int, CTaxData_Form* object)
{
    if (!object)
        return 0;
    MyWaitCursor wait;
    parkShownPages();
    m_current = object;
    if (const KeptPages::Entry* kept = m_kept.find(object)) {
        showKeptPages(*kept);
        describe(object);
        return unsigned(m_tabs->count());
    }
    PageTabs tabs;
    object->getPageTabs(tabs);
    if (tabs.empty()) {
        // A form that builds its pages together; one without pages of its
        // own shows what it holds.
        std::list<BaseTaxPage*> built;
        object->getUIPages(built, this);
        if (built.empty() && object->kind() == FROM_FORM)
            built.push_back(new FormLinesPage(object, QString(FormCatalog::formTitle(object->type())), this));
        // A province's interview without questions says so rather than show nothing.
        if (built.empty() && object->kind() == FROM_TAXWIZARD) {
            const IndividualTaxData* person = m_family ? m_family->getCurIndvTaxData() : nullptr;
            built.push_back(new NoInterviewPage(
                object, person ? QString(FormCatalog::provinceName(person->province)) : QString(), this));
        }
        for (BaseTaxPage* page : built)
            tabs.add(QString(), [page](QWidget*) { return page; });
    }
    if (tabs.empty())
        return unsigned(-1);
    showPages(tabs);
    describe(object);
    return unsigned(m_tabs->count());
}

void Form_Return::describe(const CTaxData_Form* object)
{
    switch (object->kind()) {
    case FROM_SLIP: m_desc->setText(FormCatalog::slipTitle(object->type())); break;
    case FROM_TAXWIZARD: m_desc->setText(FolderView::wizardTitle(object->type())); break;
    default:
        // The return summary is the tree's Result.
        m_desc->setText(object->type() == FORM_T1KS ? QStringLiteral("Tax Result")
                                                    : QString(FormCatalog::formTitle(object->type())));
        break;
    }
}

void Form_Return::showPages(const PageTabs& pageTabs)
{
    const QString bk = settingBKColor();
    QList<ScrollTaxForm*> tabs;
    QStringList titles;
    for (const PageTabs::Tab& tab : pageTabs.tabs()) {
        const PageTabs::Build build = tab.build;
        auto* wrapper = new ScrollTaxForm(bk, this, [this, build]() -> QWidget* {
            BaseTaxPage* page = build(this);
            if (page)
                page->setEventTarget(this);
            return page;
        });
        connect(wrapper, &ScrollTaxForm::pagePlaced, this, &Form_Return::placePage);
        QString title = tab.title;
        // A tab without a title takes its page's, built now.
        if (title.isNull())
            if (auto* page = qobject_cast<BaseTaxPage*>(wrapper->page()))
                title = page->getTitle();
        tabs << wrapper;
        titles << title;
    }
    if (m_kept.empty())
        m_keptSignature = itemsSignature();
    m_kept.keep(m_current, tabs, titles);
    // The first tab added is shown, so built.
    for (int i = 0; i < tabs.size(); ++i)
        m_tabs->addTab(tabs[i], titles[i]);
}

void Form_Return::placePage(QWidget* built)
{
    auto* page = qobject_cast<BaseTaxPage*>(built);
    if (!page)
        return;
    page->syncData();
    connect(page, &BaseTaxPage::signalCalc, this, &Form_Return::onSignalCalc);
}

void Form_Return::showKeptPages(const KeptPages::Entry& kept)
{
    for (int i = 0; i < kept.tabs.size(); ++i) {
        ScrollTaxForm* tab = kept.tabs[i];
        m_tabs->addTab(tab, kept.titles.value(i));
        // As a page built afresh: at its top.
        tab->verticalScrollBar()->setValue(0);
    }
    m_tabs->setCurrentIndex(0);
    refreshCurTabDataFromDoc();
}

std::list<BaseTaxPage*> Form_Return::builtPages() const
{
    std::list<BaseTaxPage*> pages;
    for (int i = 0; i < m_tabs->count(); ++i)
        if (ScrollTaxForm* scroll = m_tabs->scrollAt(i))
            if (auto* page = qobject_cast<BaseTaxPage*>(scroll->widget()))
                pages.push_back(page);
    return pages;
}

std::list<BaseTaxPage*> Form_Return::pages()
{
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->widget(i);
    return builtPages();
}

void Form_Return::parkShownPages()
{
    m_desc->clear();
    QList<QWidget*> tabs;
    for (int i = 0; i < m_tabs->count(); ++i)
        tabs << m_tabs->tabAt(i);
    m_tabs->takeAllTabs();
    for (QWidget* tab : tabs)
        if (!m_kept.holdsTab(tab))
            tab->deleteLater();
}

quint64 Form_Return::itemsSignature() const
{
    quint64 count = 0, sum = 0;
    const auto add = [&](const auto& items) {
        for (const auto* item : items) {
            ++count;
            if (item->data)
                sum += item->data->serial() * 0x9E3779B97F4A7C15ull;
        }
    };
    for (IndividualTaxData* person : {m_family->primary(), m_family->spouse()}) {
        if (!person)
            continue;
        add(person->forms);
        add(person->slips);
        add(person->notes);
        add(person->wizards);
    }
    return sum ^ (count << 48);
}

void Form_Return::destroyFormTabs()
{
    closeTabs(false);
}

void Form_Return::destroyFormTabsNow()
{
    closeTabs(true);
}

void Form_Return::closeTabs(bool now)
{
    m_desc->clear();
    QList<QWidget*> tabs;
    for (int i = 0; i < m_tabs->count(); ++i)
        tabs << m_tabs->tabAt(i);
    m_tabs->takeAllTabs();
    for (QWidget* tab : tabs) {
        if (m_kept.holdsTab(tab))
            continue;
        if (now)
            delete tab;
        else
            tab->deleteLater();
    }
    m_kept.releaseAll(now);
}

void Form_Return::refreshCurTabDataFromDoc()
{
    for (BaseTaxPage* page : builtPages())
        page->GetDataFromDoc();
}

void Form_Return::saveCurFormDataToDoc()
{
    auto* scroll = qobject_cast<ScrollTaxForm*>(m_tabs->currentWidget());
    auto* page = scroll ? qobject_cast<BaseTaxPage*>(scroll->widget()) : nullptr;
    if (!page)
        return;
    page->PutDataToDoc();
    onSignalCalc(m_current, nullptr);
}

void Form_Return::syncFolderView(bool forms, bool slips)
{
    if (forms)
        m_tree->SyncFromFormData();
    else
        m_tree->SyncFormsName();
    if (slips)
        m_tree->SyncFromSlipData();
    else
        m_tree->SyncSlipsNotesName();
}

void Form_Return::refreshReturnStatus(QString& status)
{
    if (!m_family)
        return;
    status = m_family->GetReturnStatusString(0);
    if (m_host)
        m_host->showReturnResultInStatus(status);
    CString first, second, fam;
    m_family->getFamilyResult(first, second, fam);
    m_result[0]->setText(first);
    m_result[1]->setText(second);
    m_result[2]->setText(fam);
}

bool Form_Return::getFedStringClaimed(int code, CString& out) const
{
    return m_family && m_family->getFedStringClaimed(code, out);
}

int Form_Return::calculate(int kind, CTaxData_Form* object)
{
    m_lastCalc = m_family ? ReturnCalc::calculate(*m_family, kind, object) : 0;
    if (m_current && !holdsCurrent()) {
        // Its pages may still get an edit's last signal: they bind nothing any more.
        for (BaseTaxPage* page : builtPages())
            page->clearBindings();
        destroyFormTabs();
        m_current = nullptr;
    } else if (!m_kept.empty() && m_family) {
        // A form, slip or note came or went: only the shown pages stay.
        const quint64 signature = itemsSignature();
        if (signature != m_keptSignature)
            m_kept.releaseAllBut(m_current, false);
        m_keptSignature = signature;
    }
    return m_lastCalc;
}

bool Form_Return::holdsCurrent() const
{
    for (IndividualTaxData* person : {m_family->primary(), m_family->spouse()}) {
        if (!person)
            continue;
        for (const auto* item : person->forms)
            if (item->data == m_current)
                return true;
        for (const auto* item : person->slips)
            if (item->data == m_current)
                return true;
        for (const auto* item : person->notes)
            if (item->data == m_current)
                return true;
        for (const auto* item : person->wizards)
            if (item->data == m_current)
                return true;
    }
    return false;
}

void Form_Return::onSignalCalc(CTaxData_Form* object, CField*)
{
    if (!m_family)
        return;
    const int before = m_family->GetCountOfForm(FORM_NONE);
    const int result = object ? calculate(object->kind(), object) : calculate(FROM_NONE, nullptr);
    const int after = m_family->GetCountOfForm(FORM_NONE);
    refreshCurTabDataFromDoc();
    syncFolderView(result != 0 || before != after, false);
    // A name typed on the identification page shows in the person selector.
    for (int i = 0; i < m_combo->count(); ++i)
        m_combo->setItemText(i, m_family->personLabel(m_combo->itemData(i).toInt() == CFamilyTaxData::kSpouse));
    QString status;
    refreshReturnStatus(status);
}

int Form_Return::showHtml(const QString&, const QString& url)
{
    Q_INIT_RESOURCE(help);
    parkShownPages();
    m_current = nullptr;
    auto* browser = new QTextBrowser(m_tabs);
    browser->setSource(QUrl(url));
    m_tabs->addTab(new ScrollTaxForm(QStringLiteral("white"), this, browser), tr("Quick Help"));
    return 99;
}

// ---- tree and person -----------------------------------------------------------

void Form_Return::onFolderViewSelChange(const QItemSelection&, const QItemSelection&)
{
    if (m_busy || !m_family)
        return;
    TreeItem* item = m_tree->getSelected();
    if (!item)
        return;
    MyWaitCursor wait;
    QTreeWidgetItem* parent = item->parent();
    const QString title = QStringLiteral("Tax Return Start");
    if (item == m_tree->resultItem()) {
        STRUCT_FORMDATA_ITEM_2004* summary = m_family->GetFormDataItem(FORM_T1KS, 0, false);
        if (summary && summary->data)
            showTaxForm(0, summary->data);
    } else if (parent == m_tree->formsItem()) {
        auto* record = static_cast<TreeItemForm*>(item)->getData_FormInfo();
        if (record && record->data)
            showTaxForm(0, record->data);
    } else if (parent == m_tree->slipsItem()) {
        auto* record = static_cast<STRUCT_SLIPDATA_ITEM_2004*>(item->getItemData());
        if (record && record->data)
            showTaxForm(0, record->data);
    } else if (parent == m_tree->wizardsItem()) {
        auto* record = static_cast<STRUCT_WIZDATA_ITEM_2004*>(item->getItemData());
        if (record && record->data)
            showTaxForm(0, record->data);
    } else if (parent == m_tree->notesItem()) {
        auto* record = static_cast<STRUCT_NOTEDATA_ITEM_2004*>(item->getItemData());
        if (record && record->data)
            showTaxForm(0, record->data);
    } else if (item == m_tree->notesItem()) {
        // The notes page: the person's first note, or a new one.
        IndividualTaxData* person = m_family->getCurIndvTaxData();
        if (person && !person->notes.empty() && person->notes.front()->data)
            m_tree->ShowItem(FROM_NOTE, person->notes.front()->id);
        else
            addTaxNote();
    } else if (item == m_tree->startItem()) {
        showHtml(title, QStringLiteral("qrc:/help/qlor_start.html"));
    } else if (item == m_tree->slipsItem()) {
        showHtml(title, QStringLiteral("qrc:/help/qlor_slip.html"));
    } else if (item == m_tree->wizardsItem()) {
        showHtml(title, QStringLiteral("qrc:/help/qlor_wiz.html"));
    } else if (item == m_tree->formsItem()) {
        showHtml(title, QStringLiteral("qrc:/help/qlor_form.html"));
    }
}

void Form_Return::on_comboBox_currentIndexChanged(int)
{
    if (m_busy || !m_family)
        return;
    const int wanted = m_combo->currentData().toInt();
    const int was = m_family->getCurIndv();
    if (wanted == was || (wanted != CFamilyTaxData::kPrimary && wanted != CFamilyTaxData::kSpouse))
        return;
    MyWaitCursor wait;
    int kind = 0, type = 0, id = 0;
    m_tree->getSelectedData(kind, type, id);
    m_family->setCurrentForm(was == CFamilyTaxData::kSpouse ? 1 : 0, kind, id);
    m_family->setCurIndv(wanted);
    if (m_family->getCurIndv() != was) {
        m_busy = true;
        m_tree->clearSlipData();
        m_tree->clearFormData();
        m_tree->clearNoteData();
        destroyFormTabs();
        m_current = nullptr;
        m_tree->SyncFromReturnData();
        m_busy = false;
    }
    const int side = m_family->getCurIndv() == CFamilyTaxData::kSpouse ? 1 : 0;
    m_family->settings.spouseCurrent = side;
    m_family->getCurrentFormForSide(side, kind, id);
    m_tree->ShowItem(ENUMTYPE_FROM(kind), id);
    if (m_host)
        m_host->showReturnResultInStatus(m_family->GetReturnStatusString(0));
}

// ---- page events ---------------------------------------------------------------

bool Form_Return::event(QEvent* e)
{
    switch (int(e->type())) {
    case EventForwardEdit::kType: {
        if (auto* forward = dynamic_cast<EventForwardEdit*>(e)) {
            const int type = forward->value();
            if (gMsgQuestion(QStringLiteral("Do you want to go to form [%1]").arg(FormCatalog::formTitle(type)), this)
                == PromptService::Yes)
                forwardTaxFormThere(ENUMTYPE_FORM(type));
        }
        return true;
    }
    case T1SyncPreparerEvent::kType:
        if (m_family)
            m_family->CopyTaxPreparerInfo();
        refreshCurTabDataFromDoc();
        return true;
    case SlipDeleteEvent::kType: {
        // The shown slip is the one selected in the tree; anything else stays.
        int kind = FROM_NONE, type = 0, id = 0;
        void* record = m_tree->getSelectedData(kind, type, id);
        if (record && kind == FROM_SLIP && static_cast<STRUCT_SLIPDATA_ITEM_2004*>(record)->data == m_current)
            removeSelected();
        return true;
    }
    case T778CopyToSpouseEvent::kType:
        copyChildCareToSpouse();
        return true;
    case EditDependantsEvent::kType:
        showDependantsInterview();
        return true;
    case T2125CopyT1AddressEvent::kType:
        // The copied province and postal code take effect at once.
        onSyncAddrToFormData(FORM_T2125, m_current);
        onSignalCalc(m_current, nullptr);
        return true;
    case T1SyncSpouseAddrEvent::kType:
        if (m_family && m_family->SyncMailingAddrToSpouseReturn() > 0)
            gMsgInformation(QStringLiteral("Mailing address is copied into spouse's return!"), this);
        return true;
    // The T183 and RC71 pages ask for an e-signature or its status.
    case 1831: OnSubmitSealwickForm(FORM_T183); return true;
    case 1832: OnGetSealwickFormTime(FORM_T183); return true;
    case 1871: OnSubmitSealwickForm(FORM_RC71); return true;
    case 1872: OnGetSealwickFormTime(FORM_RC71); return true;
    default:
        return QWidget::event(e);
    }
}

int Form_Return::onSyncAddrToFormData(ENUMTYPE_FORM, CTaxData_Form* form)
{
    if (!form)
        return -1;
    IndividualTaxData* person = m_family ? m_family->getCurIndvTaxData() : nullptr;
    TaxData_T1New* t1 = person ? person->t1() : nullptr;
    if (!t1)
        return -10;
    auto* statement = dynamic_cast<TaxData_T2125_New*>(form);
    if (!statement)
        return -100;
    statement->copyMailingAddress(*t1);
    return 0;
}

// ---- left pane, colour and font -----------------------------------------------------

int Form_Return::setLeftpaneWidth(int width)
{
    const QList<int> sizes = m_splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (width > total || width < 10)
        width = total <= 270 ? 1 : 270;
    m_splitter->setSizes({width, total - width});
    return 1;
}

bool Form_Return::toggleViewMode()
{
    const QList<int> sizes = m_splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (sizes.value(0) > 10) {
        m_splitter->setSizes({1, total - 1});
        return false;
    }
    if (total > 270)
        m_splitter->setSizes({270, total - 270});
    else
        m_splitter->setSizes({30, total - 30});
    return true;
}

bool Form_Return::isViewMaximized() const
{
    const QList<int> sizes = m_splitter->sizes();
    return sizes.value(1) > 0 && sizes.value(0) <= 10;
}

void Form_Return::saveLeftPaneSize()
{
    ViewSettings::setLeftPaneSize(m_splitter->sizes().value(0));
}

void Form_Return::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    setLeftpaneWidth(ViewSettings::leftPaneSize());
}

QString Form_Return::settingBKColor() const
{
    return ViewSettings::bkColor();
}

void Form_Return::setFolderViewBKColor(const QString& color, int fontSize)
{
    m_tree->setStyleSheet(QStringLiteral("QTreeWidget {color:black;background-color:%1;font-size:%2pt;}")
                              .arg(color)
                              .arg(fontSize));
}

void Form_Return::refreshViewForColorFontSize()
{
    const QString bk = settingBKColor();
    setFolderViewBKColor(bk, m_fontSize);
    for (ScrollTaxForm* scroll : m_tabs->findChildren<ScrollTaxForm*>())
        scroll->setBKColor(bk);
}

void Form_Return::changeFontSize(int size)
{
    if (size == m_fontSize)
        return;
    m_fontSize = size;
    // Kept pages were laid out for the old size.
    closeTabs(false);
    m_tabs->setStyleSheet(tabsStyle(m_fontSize));
    if (m_current)
        showTaxForm(0, m_current);
    setFolderViewBKColor(settingBKColor(), m_fontSize);
}
