#pragma once
#include "BasisGlobal.h"
#include "FieldBinder.h"
#include "Fields.h"
#include "TaxTypes.h"
#include <QMetaType>
#include <QStringList>
#include <QWidget>
#include <list>
#include <map>

class CTaxData_Form;
class PpgWizardPage;
class StringLineEdit;

Q_DECLARE_METATYPE(CField*)

// A box whose amount comes from another form: asking for its details takes the
// user to that form instead of a worksheet.
struct STRUCT_FORWARD_FORM_INFO_TYPE
{
    unsigned char reserved = 0;
    int targetForm = 0;  // ENUMTYPE_FORM of the form the amount comes from
    unsigned char flag = 1;
};

// Base of every form page: a widget over one form's data.
//
// Building a page: give the widgets (usually from a Designer form) the
// persistent names of the fields they show. The default AssociateFormData
// binds all of them by name (see FieldBinder::bindByObjectNames); a page that
// also has forward boxes, worksheet ids or hints overrides AssociateFormData,
// calls BaseTaxPage::AssociateFormData() and adds those with addForwardBox,
// setWorksheetId on its boxes, and setToolTip.
//
// The host (the return view) places the page, sets its event target, calls
// syncData() once and connects signalCalc to its recalculation; after every
// recalculation it calls GetDataFromDoc(), and PutDataToDoc() before commands
// that read the document.
class BASIS_EXPORT BaseTaxPage : public QWidget, public FieldBinder
{
    Q_OBJECT
public:
    BaseTaxPage(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
    BaseTaxPage(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    ~BaseTaxPage() override;

    const QString& getTitle() const { return m_title; }
    // The title of a page built with a tab number: "Page <tab>".
    static QString tabTitle(int tab);
    CTaxData_Form* getForm() const { return m_form; }
    template <typename T> T* formAs() const { return dynamic_cast<T*>(m_form); }

    // The object that receives the page's events (the return view that owns
    // the page); events are sent synchronously. Without a target none is sent.
    QObject* eventTarget() const { return m_eventTarget; }
    void setEventTarget(QObject* target) { m_eventTarget = target; }
    // Sends ev synchronously to the event target; false without a target.
    bool sendToOwner(QEvent& ev);

    // False while the page holds nothing of its form (a vehicle not used, a
    // reconciliation not included): the print leaves it out.
    virtual bool inUse() const { return true; }
    // A box that holds a fixed figure of its part (a share, a limit of the
    // year) prints only when one of the boxes named prints: a part left
    // empty prints nothing. Boxes the page lacks are skipped.
    void printOnlyWith(const QString& box, const QStringList& others);
    // The boxes a box prints with; empty: it prints on its own.
    static QStringList printsOnlyWith(const QWidget* box);

    // AssociateFormData once, then GetDataFromDoc.
    void syncData();
    bool isAssociated() const { return m_associated; }

    // ---- operations a page may override (in this order) ----
    virtual void onFocussed(bool in, StringLineEdit* edit);
    virtual void GetDataFromDoc();
    virtual void PutDataToDoc();
    // Tooltip of a box with this worksheet id or forward code.
    virtual QString getTooltip(int code);
    // After an edit was stored: tells the host (signalCalc).
    virtual void CalcFormData(CField* field);
    virtual void AssociateFormData();
    // Opens the worksheet of id in a dialog (the page that getWorksheetEditDlg
    // returns, or the pages of the list form); see the source for what
    // accepting and cancelling do.
    virtual void ShowWorksheetEditDlg(int id, long param);
    virtual void getWSDefaultTitle(int id, QString& title);
    // A new worksheet page for id (the caller owns it), null when id has none.
    virtual PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title);
    // A worksheet of several pages: appends them; returns the list's size.
    virtual int getWorksheetEditDlg(int id, long param, QString& title, std::list<PpgWizardPage*>& pages);

    // Forward boxes: code -> target form.
    std::map<int, STRUCT_FORWARD_FORM_INFO_TYPE> m_mapForward;
    // Registers a forward box: the entry (an existing one stays), the box's
    // worksheet id, its tooltip.
    void addForwardBox(StringLineEdit* box, int code, int targetForm, unsigned char flag = 1);
    // What asking for the details of a box with this id does: go to the
    // forward target (EventForwardEdit to the event target) or open the worksheet.
    void openDetails(int id);

signals:
    // A widget's new value went into field. A null field: a worksheet dialog
    // of the page was accepted and changed no single known field.
    void signalCalc(CTaxData_Form* form, CField* field);

public slots:
    void onFloatEditFinished();
    void onStringEditFinished();
    void onBoolChanged(int state);
    void onRadioIdClicked(int id);
    void onCmbCurIndexChanged(int index);
    void onDateChanged(const QDate& date);
    void onDateTimeChanged(const QDateTime& dateTime);
    void onMultiLineEditFinished();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    CField* findBoundField(const QString& name) const override;
    QObject* bindingReceiver() override { return this; }

private slots:
    void onDetailsRequested(int id);

private:
    void stored(CField* field);
    void connectDetailRequests();

    QString m_title;
    CTaxData_Form* m_form;
    QObject* m_eventTarget = nullptr;
    bool m_associated = false;
    // The box whose details are being shown (for the field of signalCalc).
    QObject* m_detailsSender = nullptr;
};
