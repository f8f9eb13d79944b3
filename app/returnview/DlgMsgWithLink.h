#pragma once
#include <QDialog>
#include <QUrl>

class QLabel;

// A message with an optional second line and a link to a help page: the
// link opens only when it is an https address.
class DlgMsgWithLink : public QDialog
{
    Q_OBJECT
public:
    DlgMsgWithLink(const QString& title, QWidget* parent = nullptr);

    void setMsg1(const QString& text);
    void setMsg2(const QString& text);
    void setLink(const QUrl& url);

    QString msg1() const;
    QString msg2() const;
    QUrl link() const { return m_url; }

private:
    QLabel* m_msg1;
    QLabel* m_msg2;
    QLabel* m_link;
    QUrl m_url;
};
