#include "MainWindowCase.h"
#include "BaseTaxPage.h"
#include "FormCatalog.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "ScrollTaxForm.h"
#include "ViewSettings.h"
#include "notes/TaxData_TaxNote.h"
#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// A maximized window on a 1366x768 screen (the panel and title bar take
// some of the height; the width is the screen's).
constexpr int kScreenWidth = 1366;
constexpr int kWindowHeight = 700;

} // namespace

// Every page the program can show fits the page area of the main window,
// maximized on a 1366x768 screen, beside the form tree at its default width,
// with the default font size: no page needs the horizontal scroll bar. The
// pages come from the registries (the federal creators, every plug-in's forms,
// the slips, the interviews and the notes), shown in the real return view, so
// a page added anywhere is checked without touching this suite. Run it alone
// with `ctest -R tst_pagewidth`; a failure names the page, its form and the
// width it needs against the width it has.
class TestPageWidth : public QObject, private AppTest::MainWindowCase
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_tooWide;
    QStringList m_unfilled;
    int m_pagesSeen = 0;

    bool openReturnIn(int province)
    {
        return openNewReturn(province, m_dir.filePath(QStringLiteral("width%1.r24").arg(province)), QStringLiteral("Wid"),
                             QStringLiteral("Th"));
    }

    // Shows the object's pages in the view and records each page that needs
    // the horizontal scroll bar.
    void check(Form_Return* view, CTaxData_Form* object, const QString& what)
    {
        if (!object)
            return;
        const unsigned shown = view->showTaxForm(0, object);
        if (shown == 0 || shown == unsigned(-1))
            return;
        QTabWidget* tabs = view->tabForm();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            auto* area = qobject_cast<ScrollTaxForm*>(tabs->widget(i));
            if (!area || !area->widget())
                continue;
            if (m_pagesSeen++ == 0)
                qInfo("A page has %d px beside the form tree.", area->roomForPage());
            recordUnfilledFigures(area->widget(), what, tabs->tabText(i));
            if (area->horizontalScrollBar()->maximum() <= 0)
                continue;
            QWidget* page = area->widget();
            m_tooWide << QStringLiteral("%1, tab \"%2\" (%3): needs %4 px, has %5 px")
                             .arg(what, tabs->tabText(i), QLatin1String(page->metaObject()->className()))
                             .arg(page->width())
                             .arg(area->viewport()->width());
        }
        if (m_window->minimumSizeHint().width() > kScreenWidth)
            m_tooWide << QStringLiteral("%1: the main window needs %2 px").arg(what).arg(m_window->minimumSizeHint().width());
    }

    // A caption or tooltip that states a figure names it by a token its page
    // fills when placed (PageFigures.h); one still showing "{name}" is recorded.
    void recordUnfilledFigures(QWidget* page, const QString& what, const QString& tab)
    {
        static const QRegularExpression token(QStringLiteral("\\{[A-Za-z0-9]+(\\.00|%|\\.00%|\\.0000%)?\\}"));
        for (QWidget* w : page->findChildren<QWidget*>()) {
            QString text = w->toolTip();
            if (auto* label = qobject_cast<QLabel*>(w))
                text += label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                text += button->text();
            const QRegularExpressionMatch m = token.match(text);
            if (m.hasMatch())
                m_unfilled << QStringLiteral("%1, tab \"%2\": %3 keeps %4").arg(what, tab, w->objectName(), m.captured());
        }
    }

private slots:
    void init()
    {
        openWindow([](MainWindow& window) { window.resize(kScreenWidth, kWindowHeight); });
        m_tooWide.clear();
        m_unfilled.clear();
        m_pagesSeen = 0;
    }
    void cleanup() { closeWindow(); }

    void federalPagesFit()
    {
        QVERIFY(openReturnIn(PROV_ON));
        Form_Return* view = front();
        IndividualTaxData* me = view->family()->primary();
        QCOMPARE(m_window->width(), kScreenWidth);
        // The tree keeps its default width: the pages get the rest.
        QVERIFY(view->folderView()->parentWidget()->width() >= ViewSettings::leftPaneSize());
        AppTest::forEachFederalFormOf(*me, [this, view](CTaxData_Form* f, const QString& what) { check(view, f, what); });
        if (STRUCT_NOTEDATA_ITEM_2004* note = me->NewNoteData(0))
            check(view, note->data, QStringLiteral("tax note"));
        QVERIFY(m_pagesSeen > 0);
        QVERIFY2(m_tooWide.isEmpty(), qPrintable(QLatin1Char('\n') + m_tooWide.join(QLatin1Char('\n'))));
        QVERIFY2(m_unfilled.isEmpty(), qPrintable(QLatin1Char('\n') + m_unfilled.join(QLatin1Char('\n'))));
    }

    void provincialPagesFit_data() { AppTest::addProvinceRows(); }
    void provincialPagesFit()
    {
        QFETCH(int, province);
        QVERIFY(openReturnIn(province));
        Form_Return* view = front();
        IndividualTaxData* me = view->family()->primary();
        QCOMPARE(me->province, province);
        AppTest::forEachProvincialFormOf(*me, province,
                                         [this, view](CTaxData_Form* f, const QString& what) { check(view, f, what); });
        // Schedule 6 has a page of its own for Alberta and for Nunavut.
        check(view, me->GetFormData(FORM_SCH6, 0, true), QStringLiteral("Schedule 6"));
        QVERIFY2(m_tooWide.isEmpty(), qPrintable(QLatin1Char('\n') + m_tooWide.join(QLatin1Char('\n'))));
        QVERIFY2(m_unfilled.isEmpty(), qPrintable(QLatin1Char('\n') + m_unfilled.join(QLatin1Char('\n'))));
    }
};

APP_TEST_MAIN(TestPageWidth)
#include "tst_pagewidth.moc"
