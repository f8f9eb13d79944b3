#pragma once
#include "Nationforms.h"
#include <QDialog>

class QLineEdit;
class QListWidget;

// Picks an industry code from the codes a statement may name: the list is
// filtered as the user types words or digits. Shown through DialogRunner.
class NATIONFORMS_EXPORT IndustryCodeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit IndustryCodeDialog(const QString& current, QWidget* parent = nullptr);

    // The code picked, or an empty text when the user cancelled.
    static QString choose(const QString& current, QWidget* parent);

    QLineEdit* filterEdit() const { return m_filter; }
    QListWidget* codeList() const { return m_list; }
    QString chosenCode() const;

private:
    void applyFilter(const QString& text);

    QLineEdit* m_filter;
    QListWidget* m_list;
};
