#include "BaseTaxPage.h"
#include "FormCatalog.h"
#include "MainWindowCase.h"
#include "PageTabs.h"
#include "ScrollTaxForm.h"

// A form's tabs are titled before their pages exist: for every form, slip
// and interview the program has (federal ones and each plug-in's), the view
// shows the titles of the pages the form builds, in their order, and builds
// only the tab on top; each tab read then holds the page of its title.
class TestPageTabs : public QObject, private AppTest::MainWindowCase
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_wrong;
    int m_lazyForms = 0;

    bool openReturnIn(int province)
    {
        return openNewReturn(province, m_dir.filePath(QStringLiteral("tabs%1.r24").arg(province)), QStringLiteral("Tab"),
                             QStringLiteral("Bed"));
    }

    void check(Form_Return* view, CTaxData_Form* object, const QString& what)
    {
        if (!object)
            return;
        QStringList titles;
        {
            std::list<BaseTaxPage*> pages;
            object->getUIPages(pages, nullptr);
            for (BaseTaxPage* page : pages) {
                titles << page->getTitle();
                delete page;
            }
        }
        PageTabs declared;
        object->getPageTabs(declared);
        const unsigned shown = view->showTaxForm(0, object);
        if (shown == 0 || shown == unsigned(-1))
            return;
        FormTabs* tabs = view->tabForm();
        QStringList tabTexts;
        for (int i = 0; i < tabs->count(); ++i)
            tabTexts << tabs->tabText(i);
        if (!titles.isEmpty() && tabTexts != titles)
            m_wrong << QStringLiteral("%1: tabs %2, pages %3")
                           .arg(what, tabTexts.join(QLatin1Char('|')), titles.join(QLatin1Char('|')));
        if (declared.empty())
            return;
        ++m_lazyForms;
        for (int i = 1; i < tabs->count(); ++i)
            if (tabs->scrollAt(i)->isBuilt())
                m_wrong << QStringLiteral("%1: tab \"%2\" built before it was shown").arg(what, tabs->tabText(i));
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->widget(i);
            auto* page = qobject_cast<BaseTaxPage*>(tabs->scrollAt(i)->page());
            if (!page || page->getTitle() != tabs->tabText(i))
                m_wrong << QStringLiteral("%1: tab \"%2\" holds \"%3\"")
                               .arg(what, tabs->tabText(i), page ? page->getTitle() : QStringLiteral("no page"));
        }
    }

    void report()
    {
        QVERIFY2(m_wrong.isEmpty(), qPrintable(QLatin1Char('\n') + m_wrong.join(QLatin1Char('\n'))));
    }

private slots:
    void init()
    {
        openWindow([](MainWindow& window) { window.resize(1366, 700); });
        m_wrong.clear();
        m_lazyForms = 0;
    }
    void cleanup() { closeWindow(); }

    void federalTabs()
    {
        QVERIFY(openReturnIn(PROV_ON));
        Form_Return* view = front();
        AppTest::forEachFederalFormOf(*view->family()->primary(), [this, view](CTaxData_Form* f, const QString& what) {
            check(view, f, what);
        });
        // The T1, the statements, the slips of two pages and the like.
        QVERIFY(m_lazyForms > 20);
        report();
    }

    void provincialTabs_data() { AppTest::addProvinceRows(); }
    void provincialTabs()
    {
        QFETCH(int, province);
        QVERIFY(openReturnIn(province));
        Form_Return* view = front();
        AppTest::forEachProvincialFormOf(*view->family()->primary(), province,
                                         [this, view](CTaxData_Form* f, const QString& what) { check(view, f, what); });
        report();
    }
};

APP_TEST_MAIN(TestPageTabs)
#include "tst_page_tabs.moc"
