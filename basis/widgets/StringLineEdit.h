#pragma once
#include "BasisGlobal.h"
#include <QColor>
#include <QLineEdit>

class QKeyEvent;

// A text box of a form page. It may carry a worksheet id: the key under which
// the page finds the box's worksheet or the form its amount comes from. A box
// with an id offers it on double-click, on F2 and through a small button;
// the page answers worksheetRequested. A read-only box (a line the
// calculation fills) takes the focus by click only: Tab passes it by; it is
// tinted, and when it has an id, Enter or typing opens the id's worksheet.
class BASIS_EXPORT StringLineEdit : public QLineEdit
{
    Q_OBJECT
    // Settable in a Designer form: <property name="worksheetId"><number>10400</number></property>
    Q_PROPERTY(int worksheetId READ worksheetId WRITE setWorksheetId)
public:
    explicit StringLineEdit(QWidget* parent = nullptr);

    virtual void setLineId(int id);
    void setWorksheetId(int id) { setLineId(id); }
    int lineId() const { return m_lineId; }
    int worksheetId() const { return m_lineId; }
    // The background of a read-only box.
    static QColor readOnlyTint();
    // The tooltip as shown: a read-only box with an id adds that Enter or
    // typing opens its worksheet.
    QString shownToolTip() const;
    // While worksheetRequested is being answered for a key typed into a
    // read-only box: that key, which the worksheet's first box is to take.
    const QKeyEvent* openingKey() const { return m_openingKey; }

signals:
    void worksheetRequested(int id);

protected:
    bool event(QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void request();
    int m_lineId = 0;
    QAction* m_openAction = nullptr;
    const QKeyEvent* m_openingKey = nullptr;
};
