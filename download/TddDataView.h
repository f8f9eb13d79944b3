#pragma once
#include <QTextBrowser>

class TDDTaxDataOnePerson;

// Shows downloaded data and notices inside the program. Only pages this
// program made are shown, and nothing they hold is fetched or followed: no
// image or style sheet is loaded from anywhere, links do not open, so a
// page never reaches a file or another server.
class TddDataView : public QTextBrowser
{
    Q_OBJECT
public:
    explicit TddDataView(QWidget* parent = nullptr);

    // One person's downloaded data (the S.I.N. shows masked).
    void showPerson(const TDDTaxDataOnePerson& person, const QString& sin, const QString& updateTime);
    // A page kept in the database with a download (tb_taxdata.html1).
    void showStoredPage(const QString& html);
    // A stored notice: the htmlfile text of its row, either the message of
    // an item without notice or the path of its page, read only from inside
    // noticeFolder. False and a message in error when the page cannot be shown.
    bool showNotice(const QString& noticeFolder, const QString& storedText, QString* error);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
