#include "DlgTDDMain.h"
#include "AppServices.h"
#include "AutoFillWizard.h"
#include "DataAFR.h"
#include "DialogRunner.h"
#include "DlgFilingTerm.h"
#include "DlgTDDEnterSin.h"
#include "DlgTDDProgressWait.h"
#include "Form_Return.h"
#include "Prompt.h"
#include "SinText.h"
#include "TDDDataEntriesModel.h"
#include "TddDataFiles.h"
#include "TddDataView.h"
#include "TddNoticeStore.h"
#include "TddWebService.h"
#include "ui_DlgTDDMain.h"
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

static void initResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(tdd);
        return true;
    }();
    Q_UNUSED(loaded);
}

DlgTDDMain::DlgTDDMain(short mode, QSqlDatabase& db, const CString& sin, Form_Return* view, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_db(db), m_sin(SinText::normalised(sin)), m_view(view),
      m_model(std::make_unique<TDDDataEntriesModel>()), m_proxy(std::make_unique<QSortFilterProxyModel>()),
      m_ui(std::make_unique<Ui::DlgTDDMain>())
{
    initResources();
    m_ui->setupUi(this);
    if (mode != TddWebService::kAutoFill)
        setWindowTitle(tr("Express Notice of Assessment"));
    QTableView* table = m_ui->tableView;
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setStyleSheet(QStringLiteral("QHeaderView::section {background-color:cyan; font-weight:bold; height:22;}"));
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSortingEnabled(true);
    m_ui->btnClose->setDefault(true);
}

DlgTDDMain::~DlgTDDMain()
{
    m_ui->tableView->setModel(nullptr);
}

void DlgTDDMain::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    RefillItems();
    if (m_proxy->sourceModel() != m_model.get()) {
        m_proxy->setSourceModel(m_model.get());
        m_ui->tableView->setModel(m_proxy.get());
        m_ui->tableView->sortByColumn(-1, Qt::AscendingOrder); // the query's order until a header is clicked
        m_ui->tableView->setColumnWidth(0, 120);
        m_ui->tableView->setColumnWidth(1, 260);
        m_ui->tableView->setColumnWidth(2, 50);
    }
}

QString DlgTDDMain::noticeFolder() const
{
    AppServices* app = AppServices::instance();
    return app ? QString(app->config().noaDir) : QString();
}

void DlgTDDMain::RefillItems()
{
    m_model->clear();
    if (m_mode == TddWebService::kAutoFill)
        LoadTDDDataFromDB();
    else
        LoadNOADataFromDB();
}

int DlgTDDMain::LoadTDDDataFromDB()
{
    return loadEntries(QStringLiteral("tb_taxdata"));
}

int DlgTDDMain::LoadNOADataFromDB()
{
    return loadEntries(QStringLiteral("tb_taxnoa"));
}

int DlgTDDMain::loadEntries(const QString& table)
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("select p.sin, d.id, d.create_time, d.taxyear from %1 d, tb_taxpayers p "
                               "where d.uid=p.id order by create_time desc")
                    .arg(table)))
        return 0;
    int count = 0;
    while (q.next()) {
        m_model->append(std::make_unique<TDDDataEntry>(q.value(1).toInt(), q.value(0).toString(),
                                                       q.value(2).toString(), q.value(3).toInt()));
        ++count;
    }
    return count;
}

bool DlgTDDMain::LoadHtmlByIDFromDB(int id, CString& sin, int& taxYear, CString& text)
{
    QSqlQuery q(m_db);
    q.prepare(m_mode == TddWebService::kAutoFill
                  ? QStringLiteral("select p.sin, html1, create_time, taxyear from tb_taxdata d, tb_taxpayers p "
                                   "where d.id=:id and p.id=d.uid order by create_time desc")
                  : QStringLiteral("select p.sin, htmlfile, create_time from tb_taxnoa d, tb_taxpayers p "
                                   "where d.id=:id and p.id=d.uid order by create_time desc"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec() || !q.next())
        return false;
    sin = q.value(0).toString();
    if (m_mode == TddWebService::kAutoFill)
        taxYear = q.value(3).toInt();
    text = q.value(1).toString();
    return true;
}

bool DlgTDDMain::LoadStoredItemByIDFromDB(int id, QByteArray& item)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("select data1, create_time from tb_taxdata where id=:id order by create_time desc"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec() || !q.next())
        return false;
    item = q.value(0).toString().toUtf8();
    return !item.isEmpty();
}

bool DlgTDDMain::removeByIDFromDB(int id)
{
    QSqlQuery q(m_db);
    q.prepare(m_mode == TddWebService::kAutoFill ? QStringLiteral("delete from tb_taxdata where id=:uid")
                                                 : QStringLiteral("delete from tb_taxnoa where id=:uid"));
    q.bindValue(QStringLiteral(":uid"), id);
    return q.exec();
}

TDDDataEntry* DlgTDDMain::getSelEntry() const
{
    const QItemSelectionModel* selection = m_ui->tableView->selectionModel();
    if (!selection)
        return nullptr;
    const QModelIndexList rows = selection->selectedRows(0);
    if (rows.isEmpty())
        return nullptr;
    return m_model->getElementData(m_proxy->mapToSource(rows.first()).row());
}

void DlgTDDMain::on_btnClose_clicked()
{
    reject();
}

void DlgTDDMain::on_btnNew_clicked()
{
    const bool autoFill = m_mode == TddWebService::kAutoFill;
    DlgFilingTerm terms(0, this);
    terms.setMsg(tr("I agree to the terms and conditions"), QString(),
                 autoFill ? tr("Auto-Fill Tax Return") : tr("View NOA"),
                 autoFill ? ":/tdd/tdd/tdd_efile.txt" : ":/tdd/tdd/noa_efile.txt");
    if (DialogRunner::run(terms) != QDialog::Accepted)
        return;

    QStringList sins;
    DlgTDDEnterSin enterSin(sins, this);
    if (DialogRunner::run(enterSin) != QDialog::Accepted)
        return;

    DlgTDDProgressWait progress(autoFill ? TddWebService::kAutoFill : TddWebService::kNotice, sins, this);
    DialogRunner::run(progress);
    switch (progress.outcome()) {
    case DlgTDDProgressWait::Cancelled:
        return;
    case DlgTDDProgressWait::Failed:
        gMsgWarning(
            tr("The download from the CRA failed; nothing was stored.\n%1")
                .arg(progress.failure().isEmpty() ? tr("Please try again later.") : progress.failure()),
            this);
        return;
    default:
        break;
    }
    if (progress.resultCount() < 1) {
        AppServices::gAppInformation(tr("No record is found at the CRA system, please try later!"));
        return;
    }
    RefillItems();
    for (const QString& text : progress.messages())
        AppServices::gAppInformation(text);
}

void DlgTDDMain::on_btnView_clicked()
{
    const TDDDataEntry* entry = getSelEntry();
    if (!entry)
        return;
    if (m_mode == TddWebService::kAutoFill)
        viewTaxData(*entry);
    else
        viewNotice(*entry);
}

void DlgTDDMain::viewTaxData(const TDDDataEntry& entry)
{
    CString sin;
    int taxYear = 0;
    CString html;
    LoadHtmlByIDFromDB(entry.getId(), sin, taxYear, html);
    // Only the return of the same taxpayer is offered the auto-fill.
    const bool offerAutoFill = m_view && !m_sin.isEmpty() && m_sin == SinText::normalised(sin);
    DataAFR options;
    if (!AutoFillWizard::run(this, html, offerAutoFill, options) || !offerAutoFill)
        return;
    QByteArray item;
    QString error;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool filled = LoadStoredItemByIDFromDB(entry.getId(), item)
                        && m_view->autoFillReturn(item, taxYear, options, &error);
    QGuiApplication::restoreOverrideCursor();
    if (!filled) {
        // Nothing in the return changed.
        gMsgWarning(tr("The return was not auto-filled: %1")
                        .arg(error.isEmpty() ? tr("the downloaded data cannot be read.") : error),
                    this);
        return;
    }
    accept();
}

void DlgTDDMain::viewNotice(const TDDDataEntry& entry)
{
    CString sin;
    int taxYear = 0;
    CString stored;
    LoadHtmlByIDFromDB(entry.getId(), sin, taxYear, stored);
    if (!QString(stored).isEmpty() && !TddNoticeStore::isPagePath(stored)) {
        AppServices::gAppInformation(stored, this); // an item that held no notice
        return;
    }
    // Read only from inside the notice folder, whatever the row says.
    QByteArray page;
    QString error;
    if (!TddDataFiles::read(noticeFolder(), stored, &page, &error)) {
        AppServices::gAppInformation(tr("cannot find the file for viewing"), this);
        return;
    }
    showPage(tr("Notice of assessment of S.I.N. %1").arg(SinText::masked(sin)), QString::fromUtf8(page));
}

void DlgTDDMain::showPage(const QString& title, const QString& html)
{
    // Shown here, never handed to the desktop's browser.
    QDialog page(this);
    page.setObjectName(QStringLiteral("dlgTddPage"));
    page.setWindowTitle(title);
    page.resize(740, 600);
    auto* layout = new QVBoxLayout(&page);
    auto* browser = new TddDataView(&page);
    browser->setObjectName(QStringLiteral("pageBrowser"));
    browser->showStoredPage(html);
    layout->addWidget(browser);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &page);
    connect(buttons, &QDialogButtonBox::rejected, &page, &QDialog::reject);
    layout->addWidget(buttons);
    DialogRunner::run(page);
}

void DlgTDDMain::on_btnRemove_clicked()
{
    const TDDDataEntry* entry = getSelEntry();
    if (!entry)
        return;
    QString error;
    bool removed;
    if (m_mode == TddWebService::kAutoFill) {
        removed = removeByIDFromDB(entry->getId());
        error = tr("The record could not be removed: %1").arg(m_db.lastError().text());
    } else {
        // The row and its page, the page only when it lies in the notice folder.
        removed = TddNoticeStore::remove(m_db, noticeFolder(), entry->getId(), &error);
    }
    if (!removed) {
        gMsgWarning(error, this);
        RefillItems();
        return;
    }
    m_model->remove(m_proxy->mapToSource(m_ui->tableView->selectionModel()->selectedRows(0).first()));
}
