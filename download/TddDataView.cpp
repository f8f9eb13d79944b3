#include "TddDataView.h"
#include "TddDataFiles.h"
#include "TddHtml.h"
#include "TddPersonData.h"
#include <QDir>
#include <QTextDocument>

namespace {

// A document that loads no resource at all; the plain document would read
// any local file a page names.
class NothingLoadedDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

} // namespace

TddDataView::TddDataView(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setDocument(new NothingLoadedDocument(this));
}

void TddDataView::showPerson(const TDDTaxDataOnePerson& person, const QString& sin, const QString& updateTime)
{
    setHtml(person.toHtml(sin, updateTime));
}

void TddDataView::showStoredPage(const QString& html)
{
    setHtml(html);
}

bool TddDataView::showNotice(const QString& noticeFolder, const QString& storedText, QString* error)
{
    if (!QDir::isAbsolutePath(storedText)) { // an item without notice keeps its message
        setHtml(QStringLiteral("<p>") + TddHtml::escaped(storedText) + QStringLiteral("</p>"));
        return true;
    }
    QByteArray page;
    if (!TddDataFiles::read(noticeFolder, storedText, &page, error)) {
        clear();
        return false;
    }
    setHtml(QString::fromUtf8(page));
    return true;
}

QVariant TddDataView::loadResource(int, const QUrl&)
{
    return QVariant();
}
