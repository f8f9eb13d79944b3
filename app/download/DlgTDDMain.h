#pragma once
#include "CString.h"
#include <QDialog>
#include <QSqlDatabase>
#include <memory>

class Form_Return;
class QSortFilterProxyModel;
class TDDDataEntriesModel;
class TDDDataEntry;
namespace Ui {
class DlgTDDMain;
}

// What was downloaded from the agency: in auto-fill mode the stored tax data
// (one row per taxpayer), in notice mode the stored notices of assessment.
// New fetches more (terms, S.I.N.s, the download), View shows a row, Remove
// deletes it.
class DlgTDDMain : public QDialog
{
    Q_OBJECT
public:
    // mode: TddWebService::kAutoFill or kNotice. db is the GUI thread's
    // connection; sin and view are the open return's (empty and null when
    // none), to which the auto-fill applies a matching row.
    DlgTDDMain(short mode, QSqlDatabase& db, const CString& sin, Form_Return* view, QWidget* parent = nullptr);
    ~DlgTDDMain() override;

    void RefillItems();
    int LoadTDDDataFromDB();
    int LoadNOADataFromDB();
    bool LoadHtmlByIDFromDB(int id, CString& sin, int& taxYear, CString& text);
    // The stored download of one person (the reply item's XML); false when
    // the row is gone or holds none.
    bool LoadStoredItemByIDFromDB(int id, QByteArray& item);
    // True when the row is gone.
    bool removeByIDFromDB(int id);
    // The entry of the row selected on screen; null when none.
    TDDDataEntry* getSelEntry() const;

    TDDDataEntriesModel* model() const { return m_model.get(); }
    QSortFilterProxyModel* sortProxy() const { return m_proxy.get(); }
    short mode() const { return m_mode; }
    // The open return's S.I.N. (nine digits) and view, empty and null when none.
    QString returnSin() const { return m_sin; }
    Form_Return* returnView() const { return m_view; }
    // The folder whose files the notice rows name.
    QString noticeFolder() const;

public slots:
    void on_btnClose_clicked();
    void on_btnNew_clicked();
    void on_btnView_clicked();
    void on_btnRemove_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int loadEntries(const QString& table);
    void viewTaxData(const TDDDataEntry& entry);
    void viewNotice(const TDDDataEntry& entry);
    void showPage(const QString& title, const QString& html);

    short m_mode;
    QSqlDatabase& m_db;
    QString m_sin;
    Form_Return* m_view;
    std::unique_ptr<TDDDataEntriesModel> m_model;
    std::unique_ptr<QSortFilterProxyModel> m_proxy;
    std::unique_ptr<Ui::DlgTDDMain> m_ui;
};
