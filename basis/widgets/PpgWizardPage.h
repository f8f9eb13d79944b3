#pragma once
#include "BasisGlobal.h"
#include "FieldBinder.h"
#include <QWizardPage>

class CField;
class CTaxData_Form;
class CWSBaseData;

// Base of worksheet and wizard pages: a wizard page over one record (a
// worksheet's data), optionally with the form that embeds it.
//
// A page is mostly its Designer form: widgets named after the record's fields
// are bound by the default AssociateFormData (fields of the form are found too,
// when the record has none of that name). A page with more to do overrides
// AssociateFormData, calls this base version, then adds its own bindings.
// syncData binds once and fills the widgets; the worksheet host calls it.
class BASIS_EXPORT PpgWizardPage : public QWizardPage, public FieldBinder
{
    Q_OBJECT
public:
    // The worksheet size pair: what the host adds to the dialog's width and
    // height for this page. Openers raise it for pages with many rows.
    int m_nExtraWidth = 0;
    int m_nExtraHeight = 0;

    PpgWizardPage(CWSBaseData* record, CTaxData_Form* form, QWidget* parent = nullptr);
    ~PpgWizardPage() override;

    virtual void AssociateFormData();
    virtual void GetDataFromDoc();
    virtual void PutDataToDoc();

    // AssociateFormData once, then GetDataFromDoc.
    void syncData();
    bool isAssociated() const { return m_associated; }

    CWSBaseData* getRecord() const { return m_record; }
    CTaxData_Form* getForm() const { return m_form; }
    // The record as the page's own class (checked).
    template <typename T> T* recordAs() const { return dynamic_cast<T*>(m_record); }

    const QString& text() const { return m_text; }
    void setText(const QString& t) { m_text = t; }

    // Stores every bound widget (PutDataToDoc) and accepts.
    bool validatePage() override;

signals:
    // A widget's value went into field (of the record or of the form).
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
    CField* findBoundField(const QString& name) const override;
    QObject* bindingReceiver() override { return this; }
    void showEvent(QShowEvent* e) override;

private:
    // After a stored edit: the record recalculates its totals, the page shows
    // them, and the form is told.
    void afterStore(CField* field);

    CWSBaseData* m_record;
    CTaxData_Form* m_form;
    QString m_text;
    bool m_associated = false;
};
