#pragma once
#include "BasisGlobal.h"
#include <QDate>
#include <QMap>
#include <QString>

class CDateField;
class CDateTimeField;
class CField;
class CFloatField;
class CIntField;
class CStringField;
class DoubleLineEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QObject;
class QPlainTextEdit;
class QWidget;
class StringLineEdit;
class StyledDateEdit;
class StyledDateTimeEdit;

// The binding registers of a page and the one mechanism that drives them:
// per widget kind a map from object name to widget and a map from widget to
// field. Input kinds are connected to the page's slot of their kind; "shown"
// kinds (disabled copies and calculated boxes) are only filled.
//
// Filling widgets from the document blocks their signals, so a refill never
// stores or recalculates; a user's edit stores exactly once.
class BASIS_EXPORT FieldBinder
{
public:
    virtual ~FieldBinder();

    // ---- registers (object name -> widget, widget -> field) ----
    QMap<QString, DoubleLineEdit*> m_mapNameToFloatEdit;
    QMap<DoubleLineEdit*, CFloatField*> m_mapFloatEditToField;
    QMap<QString, DoubleLineEdit*> m_mapNameToFloatShow;      // carried copies, calculated boxes
    QMap<DoubleLineEdit*, CFloatField*> m_mapFloatShowToField;
    QMap<QString, StringLineEdit*> m_mapNameToStringEdit;
    QMap<StringLineEdit*, CStringField*> m_mapStringEditToField;
    QMap<QString, StringLineEdit*> m_mapNameToStringShow;
    QMap<StringLineEdit*, CStringField*> m_mapStringShowToField;
    QMap<QString, QCheckBox*> m_mapNameToCheckBox;
    QMap<QCheckBox*, CIntField*> m_mapCheckBoxToField;      // CBoolField in practice
    QMap<QString, QButtonGroup*> m_mapNameToRadioGroup;
    QMap<QButtonGroup*, CIntField*> m_mapRadioGroupToField;
    QMap<QString, QComboBox*> m_mapNameToComboBox;
    QMap<QComboBox*, CIntField*> m_mapComboBoxToField;
    QMap<QString, StyledDateEdit*> m_mapNameToDateEdit;
    QMap<StyledDateEdit*, CDateField*> m_mapDateEditToField;
    QMap<QString, StyledDateTimeEdit*> m_mapNameToDateTimeEdit;
    QMap<StyledDateTimeEdit*, CDateTimeField*> m_mapDateTimeEditToField;
    QMap<QString, QPlainTextEdit*> m_mapNameToMultiLineEdit;
    QMap<QPlainTextEdit*, CStringField*> m_mapMultiLineEditToField;

    // ---- explicit binding (a page's AssociateFormData) ----
    // Each registers the widget under its object name and connects it, unless
    // the field is null (then nothing happens and false is returned).
    bool bindAmount(DoubleLineEdit* w, CFloatField* f);
    bool bindShownAmount(DoubleLineEdit* w, CFloatField* f);
    bool bindText(StringLineEdit* w, CStringField* f);
    bool bindShownText(StringLineEdit* w, CStringField* f);
    bool bindCheckBox(QCheckBox* w, CIntField* f);
    // Buttons named <group>_0, <group>_1, ... get those numbers as ids; other
    // buttons keep theirs, or their order in the group when they have none.
    bool bindRadioGroup(QButtonGroup* g, CIntField* f);
    bool bindComboBox(QComboBox* w, CIntField* f);
    bool bindDate(StyledDateEdit* w, CDateField* f);
    bool bindDateTime(StyledDateTimeEdit* w, CDateTimeField* f);
    bool bindMultiLine(QPlainTextEdit* w, CStringField* f);

    // Binds every input widget under root whose object name is the persistent
    // name of a field (findBoundField), by its kind:
    //  - a disabled amount or text box, or one named <field>_1 (a carried
    //    copy), is shown only;
    //  - a QButtonGroup named after an int field binds its buttons; radio
    //    buttons named <field>_0, <field>_1, ... outside any group are gathered
    //    into a new group of that name.
    // Widgets already registered are left alone. Returns how many it bound.
    int bindByObjectNames(QWidget* root);

    // Every registered widget from its field, signals blocked.
    void fillWidgets();
    // Every input widget the user changed into its field (shown widgets are
    // never stored; untouched boxes keep their field's exact value).
    void storeWidgets();
    void clearBindings();
    bool hasBindings() const;

    // What a list stores for its item at index, and the item that shows a
    // stored value (-1: none). A list whose items carry numbers (a dependant
    // chooser: each dependant's record number) stores the number; any other
    // list stores the position.
    static int comboValueAt(const QComboBox* w, int index);
    static int comboIndexOf(const QComboBox* w, int value);

protected:
    // The field a widget of this name shows; null when none.
    virtual CField* findBoundField(const QString& name) const = 0;
    // The page whose slots the widgets are connected to.
    virtual QObject* bindingReceiver() = 0;

    // Slot bodies: store the sending widget's value into its field; the field
    // when its value changed, null otherwise (unknown sender, nothing typed,
    // text that is no number, the same value again).
    CField* storeFloatEdit(QObject* sender);
    CField* storeStringEdit(QObject* sender);
    CField* storeCheckBox(QObject* sender, int state);
    CField* storeRadioGroup(QObject* sender, int id);
    CField* storeComboBox(QObject* sender, int index);
    CField* storeDateEdit(QObject* sender, const QDate& date);
    CField* storeDateTimeEdit(QObject* sender);
    CField* storeMultiLine(QObject* sender);
};
