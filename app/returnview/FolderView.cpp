#include "FolderView.h"
#include "AutoFillMark.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"
#include "IndividualTaxData.h"
#include <QKeyEvent>
#include "TaxDataForm.h"
#include "notes/TaxData_TaxNote.h"
#include "slips/SlipFactory.h"
#include <QMenu>

namespace {

// Return summary forms: reached through the Result item, never listed.
bool isSummaryForm(int type)
{
    return type == FORM_T1KS || type == FORM_T1KS_REFILED || type == FORM_T1KS_LASTYEAR;
}

QString noteName(STRUCT_NOTEDATA_ITEM_2004* record)
{
    CString text;
    if (record && record->data)
        record->data->GetDisplayName(text);
    return text;
}

// Walks a section in place: reuses the items from the cursor on, appends new
// ones after the last, and drops whatever is left over at the end.
template <typename Record, typename Item>
class SectionSync
{
public:
    SectionSync(FolderView* tree, TreeItem* section) : m_tree(tree), m_section(section)
    {
        m_cursor = section->childCount() ? static_cast<TreeItem*>(section->child(0)) : nullptr;
    }
    void put(Record* record, const QString& text)
    {
        if (m_cursor) {
            m_cursor->setText(0, text);
            m_cursor->setItemData(record);
            m_cursor = m_tree->nextSibling(m_cursor);
            return;
        }
        auto* item = new Item;
        item->setText(0, text);
        item->setItemData(record);
        m_section->addChild(item);
    }
    void finish() { m_tree->removeItemAndRest(m_section, m_cursor); }

private:
    FolderView* m_tree;
    TreeItem* m_section;
    TreeItem* m_cursor;
};

class CPopFormObj : public CEnumTaxFormObj
{
public:
    CPopFormObj(bool markShared, FolderView* tree) : m_markShared(markShared), m_tree(tree) {}
    bool begin(void*) override
    {
        m_sync = std::make_unique<SectionSync<STRUCT_FORMDATA_ITEM_2004, TreeItemForm>>(m_tree, m_tree->formsItem());
        return true;
    }
    bool doWork(STRUCT_FORMDATA_ITEM_2004* record, void*) override
    {
        if (isSummaryForm(record->type))
            return true;
        CString text;
        formDisplayName(m_markShared, record, text);
        m_sync->put(record, text);
        return true;
    }
    bool end(void*) override
    {
        m_sync->finish();
        return true;
    }

private:
    bool m_markShared;
    FolderView* m_tree;
    std::unique_ptr<SectionSync<STRUCT_FORMDATA_ITEM_2004, TreeItemForm>> m_sync;
};

class CPopSlipObj : public CEnumTaxSlipObj
{
public:
    CPopSlipObj(bool markShared, FolderView* tree) : m_markShared(markShared), m_tree(tree) {}
    bool begin(void*) override
    {
        m_sync = std::make_unique<SectionSync<STRUCT_SLIPDATA_ITEM_2004, TreeItem>>(m_tree, m_tree->slipsItem());
        return true;
    }
    bool doWork(STRUCT_SLIPDATA_ITEM_2004* record, void*) override
    {
        m_sync->put(record, FolderView::slipDisplayName(m_markShared, record));
        return true;
    }
    bool end(void*) override
    {
        m_sync->finish();
        return true;
    }

private:
    bool m_markShared;
    FolderView* m_tree;
    std::unique_ptr<SectionSync<STRUCT_SLIPDATA_ITEM_2004, TreeItem>> m_sync;
};

class CPopNoteObj : public CEnumTaxNoteObj
{
public:
    explicit CPopNoteObj(TreeItem* section) : m_section(section) {}
    bool doWork(STRUCT_NOTEDATA_ITEM_2004* record, void*) override
    {
        auto* item = new TreeItem;
        item->setText(0, noteName(record));
        item->setItemData(record);
        m_section->addChild(item);
        return true;
    }

private:
    TreeItem* m_section;
};

class CPopWizObj : public CEnumTaxWizardObj
{
public:
    explicit CPopWizObj(TreeItem* section) : m_section(section) {}
    bool doWork(STRUCT_WIZDATA_ITEM_2004* record, void*) override
    {
        auto* item = new TreeItem;
        item->setText(0, FolderView::wizardTitle(record->type));
        item->setItemData(record);
        m_section->addChild(item);
        return true;
    }

private:
    TreeItem* m_section;
};

struct SlipMenuEntry
{
    const char* text;
    int slipType;
};

} // namespace

FolderView::FolderView(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QWidget::customContextMenuRequested, this, &FolderView::ShowContextMenu);
}

void FolderView::keyPressEvent(QKeyEvent* event)
{
    // The keyboard's way to the context menu, as in every desktop program.
    const bool menuKey = event->key() == Qt::Key_Menu
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey) {
        showContextMenuForCurrent();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

std::function<void(QMenu&, const QPoint&)>& FolderView::menuRunner()
{
    static std::function<void(QMenu&, const QPoint&)> run = [](QMenu& menu, const QPoint& at) { menu.exec(at); };
    return run;
}

void FolderView::showContextMenuForCurrent()
{
    QTreeWidgetItem* item = currentItem();
    const QRect rect = item ? visualItemRect(item) : QRect();
    ShowContextMenu(rect.isValid() ? rect.bottomLeft() : QPoint(0, 0));
}

void FolderView::showSlipsMenu()
{
    setCurrentItem(&m_slips);
    showContextMenuForCurrent();
}

FolderView::~FolderView()
{
    // The section heads are members: take them out before the tree deletes
    // its top-level items; their children go with them.
    while (topLevelItemCount() > 0)
        takeTopLevelItem(0);
}

QString FolderView::wizardTitle(int type)
{
    static const char* const titles[] = {"", "General Interview", "Carry-Forward Amounts", "Dependants",
                                         "Medical Expenses", "RRSP Contributions", "Provincial Interview"};
    return (type > 0 && type < int(sizeof titles / sizeof *titles)) ? QString::fromLatin1(titles[type])
                                                                     : QString();
}

QString FolderView::slipDisplayName(bool markShared, STRUCT_SLIPDATA_ITEM_2004* record)
{
    QString text;
    if (!record)
        return text;
    CString own;
    if (record->data) {
        record->data->GetDisplayName(own);
        if (AutoFillMark::isSet(record->data))
            own += QStringLiteral(" by Auto-Fill");
    }
    if (markShared && record->sharedId > 0)
        text = QStringLiteral("S-");
    text += FormCatalog::slipTitle(record->type);
    if (!own.isEmpty())
        text += QStringLiteral(" - ") + own;
    return text;
}

void FolderView::addSection(TreeItem* section)
{
    if (indexOfTopLevelItem(section) < 0)
        addTopLevelItem(section);
}

void FolderView::populate(CFamilyTaxData* family)
{
    m_family = family;
    if (!family)
        return;
    m_start.setText(0, tr("Start"));
    m_slips.setText(0, tr("Tax Slips"));
    m_slips.setToolTip(0, tr("Right click to add more tax slips"));
    m_wizards.setText(0, tr("Quillora Wizard"));
    m_notes.setText(0, tr("Tax Notes"));
    m_forms.setText(0, tr("Tax Forms"));
    m_result.setText(0, tr("Result"));
    addSection(&m_start);
    addSection(&m_slips);
    addSection(&m_wizards);
    addSection(&m_notes);
    SyncFromNoteData();
    m_notes.setExpanded(true);
    addSection(&m_forms);
    SyncFromReturnData();
    m_slips.setExpanded(true);
    m_wizards.setExpanded(true);
    m_notes.setExpanded(true);
    m_forms.setExpanded(true);
    addSection(&m_result);
}

void FolderView::SyncFromReturnData()
{
    IndividualTaxData* person = m_family ? m_family->getCurIndvTaxData() : nullptr;
    if (!person)
        return;
    SyncFromNoteData();
    cleanData(&m_wizards);
    CPopWizObj wizards(&m_wizards);
    person->EnumTaxWizards(&wizards, nullptr);
    SyncFromFormData();
    SyncFromSlipData();
}

void FolderView::SyncFromFormData()
{
    IndividualTaxData* person = m_family ? m_family->getCurIndvTaxData() : nullptr;
    if (!person)
        return;
    CPopFormObj visitor(m_family->IsCoupledReturn(), this);
    person->EnumTaxForms(&visitor, nullptr);
}

void FolderView::SyncFromSlipData()
{
    IndividualTaxData* person = m_family ? m_family->getCurIndvTaxData() : nullptr;
    if (!person)
        return;
    CPopSlipObj visitor(m_family->IsCoupledReturn(), this);
    person->EnumTaxSlips(&visitor, nullptr);
}

void FolderView::SyncFromNoteData()
{
    IndividualTaxData* person = m_family ? m_family->getCurIndvTaxData() : nullptr;
    cleanData(&m_notes);
    if (!person)
        return;
    CPopNoteObj notes(&m_notes);
    person->EnumTaxNotes(&notes, nullptr);
}

void FolderView::SyncFormsName()
{
    const bool markShared = m_family && m_family->IsCoupledReturn();
    for (TreeItem* item = firstChild(&m_forms); item; item = nextSibling(item)) {
        CString text;
        formDisplayName(markShared, static_cast<TreeItemForm*>(item)->getData_FormInfo(), text);
        item->setText(0, text);
    }
}

void FolderView::SyncSlipsNotesName()
{
    const bool markShared = m_family && m_family->IsCoupledReturn();
    for (TreeItem* item = firstChild(&m_slips); item; item = nextSibling(item))
        item->setText(0, slipDisplayName(markShared, static_cast<STRUCT_SLIPDATA_ITEM_2004*>(item->getItemData())));
    for (TreeItem* item = firstChild(&m_notes); item; item = nextSibling(item))
        item->setText(0, noteName(static_cast<STRUCT_NOTEDATA_ITEM_2004*>(item->getItemData())));
}

TreeItem* FolderView::firstChild(TreeItem* section) const
{
    return section->childCount() ? static_cast<TreeItem*>(section->child(0)) : nullptr;
}

TreeItem* FolderView::nextSibling(TreeItem* item) const
{
    if (!item || !item->parent())
        return nullptr;
    QTreeWidgetItem* parent = item->parent();
    const int next = parent->indexOfChild(item) + 1;
    return next < parent->childCount() ? static_cast<TreeItem*>(parent->child(next)) : nullptr;
}

void FolderView::cleanData(TreeItem* section)
{
    for (int i = section->childCount() - 1; i >= 0; --i)
        delete section->takeChild(i);
}

void FolderView::removeItemAndRest(TreeItem* section, TreeItem* first)
{
    if (!first)
        return;
    const int from = section->indexOfChild(first);
    if (from < 0)
        return;
    for (int i = section->childCount() - 1; i >= from; --i)
        delete section->takeChild(i);
}

void FolderView::ShowItem(const ENUMTYPE_FROM& kind, int id)
{
    TreeItem* section = kind == FROM_SLIP ? &m_slips : kind == FROM_NOTE ? &m_notes : kind == FROM_FORM ? &m_forms
                      : kind == FROM_TAXWIZARD ? &m_wizards : nullptr;
    if (section) {
        for (TreeItem* item = firstChild(section); item; item = nextSibling(item)) {
            int itemId = -1;
            if (kind == FROM_SLIP)
                itemId = static_cast<STRUCT_SLIPDATA_ITEM_2004*>(item->getItemData())->id;
            else if (kind == FROM_TAXWIZARD)  // an interview goes by its type: a person has one of each
                itemId = static_cast<STRUCT_WIZDATA_ITEM_2004*>(item->getItemData())->type;
            else if (kind == FROM_NOTE)
                itemId = static_cast<STRUCT_NOTEDATA_ITEM_2004*>(item->getItemData())->id;
            else
                itemId = static_cast<TreeItemForm*>(item)->getData_FormInfo()->id;
            if (itemId == id) {
                setCurrentItem(item);
                return;
            }
        }
    }
    setCurrentItem(firstChild(&m_forms));
}

TreeItem* FolderView::getSelected() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? nullptr : static_cast<TreeItem*>(items.first());
}

void* FolderView::getSelectedData(int& kind, int& type, int& id) const
{
    kind = FROM_NONE;
    type = 0;
    id = 0;
    TreeItem* item = getSelected();
    if (!item)
        return nullptr;
    if (item == &m_result) {
        kind = FROM_RESULT;
        type = 93;
        return item;
    }
    QTreeWidgetItem* parent = item->parent();
    if (parent == &m_forms) {
        auto* record = static_cast<TreeItemForm*>(item)->getData_FormInfo();
        kind = FROM_FORM;
        type = record->type;
        id = record->id;
        return record;
    }
    if (parent == &m_slips) {
        auto* record = static_cast<STRUCT_SLIPDATA_ITEM_2004*>(item->getItemData());
        kind = FROM_SLIP;
        type = record->type;
        id = record->id;
        return record;
    }
    if (parent == &m_notes) {
        auto* record = static_cast<STRUCT_NOTEDATA_ITEM_2004*>(item->getItemData());
        kind = FROM_NOTE;
        id = record->id;
        return record;
    }
    return nullptr;
}

bool FolderView::removeSelected()
{
    TreeItem* item = getSelected();
    if (!item)
        return false;
    QTreeWidgetItem* parent = item->parent();
    if (parent != &m_forms && parent != &m_slips && parent != &m_notes)
        return false;
    delete parent->takeChild(parent->indexOfChild(item));
    viewport()->update();
    return true;
}

bool FolderView::offersSlip(const IndividualTaxData* person, int slipType)
{
    if (slipType == kT5008Slip)
        return true;
    const int province = person ? person->province : PROV_NONE;
    return CanCreateSlip(slipType) && (slipType != SLIP_MBSHELTERASSIST || province == PROV_MB);
}

QMenu* FolderView::buildContextMenu(int& code)
{
    static const SlipMenuEntry slipEntries[] = {
        {"Add T3 slip", SLIP_T3}, {"Add T4 slip", SLIP_T4}, {"Add T4A slip", SLIP_T4A},
        {"Add T4A(P) slip", SLIP_T4AP}, {"Add T4A(OAS) slip", SLIP_T4AOAS}, {"Add T4A-RCA slip", SLIP_T4ARCA},
        {"Add T4E slip", SLIP_T4E}, {"Add T4FHSA slip", SLIP_T4FHSA}, {"Add T4PS slip", SLIP_T4PS},
        {"Add T4RIF slip", SLIP_T4RIF}, {"Add T4RSP slip", SLIP_T4RSP}, {"Add T5 slip", SLIP_T5},
        {"Add T5003 slip", SLIP_T5003}, {"Add T5006 slip", SLIP_T5006}, {"Add T5007", SLIP_T5007},
        {"Add T5008 slip", kT5008Slip}, {"Add T5013 slip", 13}, {"Add RC62 slip", SLIP_RC62},
        {"Add RC210 slip", SLIP_RC210}, {"Add NR4 slip", SLIP_NR4}, {"Add PRPP slip", SLIP_PRPP},
        {"Add T1204 slip", SLIP_T1204}, {"Add T2202 slip", SLIP_T2202},
        {"Add Manitoba shelter benefit slip", SLIP_MBSHELTERASSIST}};

    TreeItem* item = getSelected();
    if (!item)
        return nullptr;
    QTreeWidgetItem* parent = item->parent();
    QMenu* menu = nullptr;
    auto entries = [&](std::initializer_list<const char*> texts) {
        for (const char* text : texts)
            menu->addAction(tr(text));
    };
    if (item == &m_slips) {
        menu = new QMenu(tr("Slips menu"));
        code = 0;
        // Only the slips the document can make: a slip whose class is not
        // there yet is offered once it is. The Manitoba shelter benefit slip
        // belongs to a Manitoba return only.
        const IndividualTaxData* person = m_family ? m_family->getCurIndvTaxData() : nullptr;
        for (const SlipMenuEntry& e : slipEntries)
            if (offersSlip(person, e.slipType))
                menu->addAction(tr(e.text))->setData(e.slipType);
    } else if (parent == &m_slips) {
        menu = new QMenu(tr("Slip menu"));
        code = 1;
        entries({"Remove Selected Tax Slip/Note", "Share slip with spouse", "Un-share slip with spouse"});
    } else if (item == &m_forms) {
        menu = new QMenu(tr("Forms menu"));
        code = 10;
        entries({"Add a Tax Form ..."});
    } else if (parent == &m_forms) {
        menu = new QMenu(tr("Form menu"));
        code = 11;
        entries({"Remove Selected Form/Schedule", "Share form to spouse's return", "Un-share form with spouse's return"});
    } else if (item == &m_notes) {
        menu = new QMenu(tr("Note menu"));
        code = 20;
        entries({"Add a tax note"});
    } else if (parent == &m_notes) {
        menu = new QMenu(tr("Note menu"));
        code = 21;
        entries({"Remove Selected Tax Slip/Note"});
    }
    return menu;
}

void FolderView::ShowContextMenu(const QPoint& pos)
{
    int code = -1;
    QMenu* menu = buildContextMenu(code);
    if (!menu)
        return;
    menu->setParent(this, Qt::Popup);
    if (m_menuHost)
        m_menuHost->setupContextMenu(menu, code);
    menuRunner()(*menu, viewport()->mapToGlobal(pos));
    delete menu;
}
