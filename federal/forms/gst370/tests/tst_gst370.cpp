#include "FilingChecks.h"
#include "MoneyCompare.h"
#include "MyDataStream.h"
#include "PageChecks.h"
#include "gst370/CTaxData_GST370.h"
#include "t929/TaxData_T929New.h"
#include "gst370/TaxForm_GST370_tab1.h"
#include "gst370/TaxForm_GST370_tab2.h"
#include "gst370/TaxForm_GST370_tab3.h"
#include <QDateEdit>
#include <QLabel>
#include <QtTest>

namespace {
using Amounts = QMap<QString, double>;

void enter(CTaxData_GST370& form, const Amounts& amounts)
{
    for (auto it = amounts.begin(); it != amounts.end(); ++it) {
        auto* f = dynamic_cast<CFloatField*>(form.findField(it.key()));
        QVERIFY2(f, qPrintable(it.key()));
        *f = it.value();
    }
}
} // namespace

Q_DECLARE_METATYPE(Amounts)

// GST370: the record of 242 fields, the charts and Part B worked by hand from
// the 2024 rates (GST 5/105, HST 13/113 and 15/115, the provincial part of
// the HST 8/108 and 10/110), the filing codes, the round trip and the pages.
class TestGst370 : public QObject
{
    Q_OBJECT

private slots:
    void record()
    {
        CTaxData_GST370 f;
        QCOMPARE(int(f.fields().size()), 242);
        // Stream positions counted from 1, as the form's record lists them.
        const QMap<int, QString> at = {
            {1, "fld_lasname"}, {4, "fld_workforfin"}, {7, "fld_taxyear"}, {8, "fld_1"}, {24, "fld_457"},
            {25, "fld_AmtRcvd"}, {32, "fld_CertDate"}, {33, "fld_gst_totalexp_1"}, {41, "fld_exp_1_hst15"},
            {87, "fld_gst_totalexp_tools"}, {105, "fld_gst_totalexp_LabourMobi"}, {168, "fld_gst_totalexp_14"},
            {212, "fld_exp_19_hst15"}, {213, "fld_gst_exp_sum"}, {215, "fld_exp_sum_hst15"},
            {216, "fld_gst_total_cca"}, {219, "fld_gst_nonexp_cca"}, {222, "fld_gst_cca"},
            {224, "fld_exp_cca_hst15"}, {225, "fld_pst1_13"}, {232, "fld_pst10_14"}, {236, "fld_pst10_15"},
            {237, "fld_6486"}, {238, "fld_pst1_b4credit"}, {241, "fld_pst10_b4credit"}, {242, "fld_6486_credit"}};
        for (auto it = at.begin(); it != at.end(); ++it)
            QCOMPARE(QString(f.fields()[it.key() - 1]->name()), it.value());
        QCOMPARE(f.fld_workforfin.value(), -1);
        QCOMPARE(f.fld_6485.lineCode(), 6485);
        QCOMPARE(f.fld_64860.lineCode(), 64860);
        QCOMPARE(f.fld_457.lineCode(), 457);
        QCOMPARE(f.fld_6486.lineCode(), 6486);
        QVERIFY(!f.findField("fld_gst_totalexp_13"));
        QVERIFY(!f.findField("fld_gst_totalexp_18"));
    }

    void calculation_data()
    {
        QTest::addColumn<Amounts>("entered");
        QTest::addColumn<Amounts>("expected");
        // An Ontario employee. Chart 1: supplies (1)B 565.00; fuel (1)B 2,260.00 less
        // non-eligible 226.00 -> (3)B 2,034.00; lodging in Alberta (1)A 420.00.
        // Chart 2 (1)B 3,390.00. Line 3 = 420.00; line 4 = 420 x 5/105 = 20.00;
        // line 5 = 565 + 2,034 = 2,599.00; line 6 = 3,390.00; line 7 = 5,989.00 = line 8;
        // line 9 = 5,989 x 13/113 = 53 x 13 = 689.00 = line 12; line 15 = 20 + 689 = 709.00.
        QTest::newRow("Ontario employee")
            << Amounts{{"fld_totalexp_6_hst13", 565.0}, {"fld_totalexp_11_hst13", 2260.0},
                       {"fld_nonexp_11_hst13", 226.0}, {"fld_gst_totalexp_4", 420.0},
                       {"fld_totalexp_cca_hst13", 3390.0}}
            << Amounts{{"fld_exp_11_hst13", 2034.0}, {"fld_gst_exp_4", 420.0}, {"fld_gst_exp_sum", 420.0},
                       {"fld_exp_sum_hst13", 2599.0}, {"fld_exp_cca_hst13", 3390.0}, {"fld_1", 420.0},
                       {"fld_2", 0.0}, {"fld_6485", 420.0}, {"fld_6485_credit", 20.0}, {"fld_hst13_5", 2599.0},
                       {"fld_hst13_6", 3390.0}, {"fld_hst13_7", 5989.0}, {"fld_hst15_7", 0.0},
                       {"fld_6487", 5989.0}, {"fld_hst13_b4credit", 689.0}, {"fld_6487_credit", 689.0},
                       {"fld_64860", 0.0}, {"fld_457", 709.0}};
        // 1,050 in (1)A and 1,130 in (1)B: 50.00 + 130.00; 1,150 in (1)C: 150.00 (15/115).
        QTest::newRow("one row per rate")
            << Amounts{{"fld_gst_totalexp_1", 1050.0}, {"fld_totalexp_2_hst13", 1130.0},
                       {"fld_totalexp_5_hst15", 1150.0}}
            << Amounts{{"fld_6485", 1050.0}, {"fld_6485_credit", 50.0}, {"fld_hst15_5", 1150.0},
                       {"fld_hst15_7", 1150.0}, {"fld_6487", 2280.0}, {"fld_hst13_b4credit", 130.0},
                       {"fld_hst15_b4credit", 150.0}, {"fld_6487_credit", 280.0}, {"fld_457", 330.0}};
        // Cents: 100 x 5/105 = 4.7619 -> 4.76; 100 x 13/113 = 11.5044 -> 11.50;
        // 100 x 15/115 = 13.0435 -> 13.04; line 15 = 4.76 + 24.54 = 29.30.
        QTest::newRow("rebates to the cent")
            << Amounts{{"fld_gst_totalexp_9", 100.0}, {"fld_totalexp_9_hst13", 100.0},
                       {"fld_totalexp_9_hst15", 100.0}}
            << Amounts{{"fld_6485_credit", 4.76}, {"fld_hst13_b4credit", 11.50}, {"fld_hst15_b4credit", 13.04},
                       {"fld_6487_credit", 24.54}, {"fld_457", 29.30}};
        // A non-eligible portion above the expense leaves nothing eligible.
        QTest::newRow("Chart 1 non-eligible above total")
            << Amounts{{"fld_gst_totalexp_19", 100.0}, {"fld_gst_nonexp_19", 150.0}, {"fld_gst_totalexp_1", 210.0}}
            << Amounts{{"fld_gst_exp_19", 0.0}, {"fld_gst_exp_sum", 210.0}, {"fld_6485_credit", 10.0},
                       {"fld_457", 10.0}};
        // The same in Chart 2: 0 - 210 gives 0, not -210 (which would make line 4 -10.00).
        QTest::newRow("Chart 2 non-eligible above total")
            << Amounts{{"fld_gst_nonexp_cca", 210.0}, {"fld_nonexp_cca_hst15", 115.0}}
            << Amounts{{"fld_gst_cca", 0.0}, {"fld_exp_cca_hst15", 0.0}, {"fld_2", 0.0}, {"fld_6485", 0.0},
                       {"fld_6485_credit", 0.0}, {"fld_hst15_6", 0.0}, {"fld_6487", 0.0}, {"fld_457", 0.0}};
        // Chart 3, column D line 1 110.00: line 3 110.00 = line 4; line 8 = 110 x 10/110 = 10.00;
        // Part B line 13 110.00, line 14 10.00.
        QTest::newRow("Chart 3 ten per cent")
            << Amounts{{"fld_pst10_13", 110.0}}
            << Amounts{{"fld_pst10_15", 110.0}, {"fld_6486", 110.0}, {"fld_pst10_b4credit", 10.0},
                       {"fld_6486_credit", 10.0}, {"fld_64860", 110.0}, {"fld_64860_credit", 10.0},
                       {"fld_457", 10.0}};
        QTest::newRow("Chart 3 negative entry")
            << Amounts{{"fld_pst10_13", -110.0}, {"fld_pst8_14", 108.0}}
            << Amounts{{"fld_pst10_15", 0.0}, {"fld_pst8_15", 108.0}, {"fld_6486", 108.0},
                       {"fld_pst8_b4credit", 8.0}, {"fld_64860_credit", 8.0}, {"fld_457", 8.0}};
        // 101 on line 1 of A (1/101 -> 1.00) and 108 on line 2 of C (8/108 -> 8.00), 102 on
        // line 2 of B (2/102 -> 2.00): line 4 = 311.00, lines 5 to 8 1, 2, 8, 0, line 9 11.00.
        QTest::newRow("Chart 3 columns")
            << Amounts{{"fld_pst1_13", 101.0}, {"fld_pst2_14", 102.0}, {"fld_pst8_14", 108.0}}
            << Amounts{{"fld_6486", 311.0}, {"fld_pst1_b4credit", 1.0}, {"fld_pst2_b4credit", 2.0},
                       {"fld_pst8_b4credit", 8.0}, {"fld_pst10_b4credit", 0.0}, {"fld_6486_credit", 11.0},
                       {"fld_457", 11.0}};
        QTest::newRow("nothing entered") << Amounts{} << Amounts{{"fld_457", 0.0}, {"fld_6486", 0.0}};
    }

    void calculation()
    {
        QFETCH(Amounts, entered);
        QFETCH(Amounts, expected);
        CTaxData_GST370 f;
        enter(f, entered);
        for (int pass = 0; pass < 2; ++pass) {  // a second calculation changes nothing
            QCOMPARE(f.Calculate01(), 0L);
            for (auto it = expected.begin(); it != expected.end(); ++it) {
                auto* field = dynamic_cast<CFloatField*>(f.findField(it.key()));
                QVERIFY2(field, qPrintable(it.key()));
                QCOMPARE_MONEY(field->value(), it.value());
            }
            for (auto it = entered.begin(); it != entered.end(); ++it)  // entries stay as typed
                QCOMPARE(dynamic_cast<CFloatField*>(f.findField(it.key()))->value(), it.value());
        }
    }

    void filing_data()
    {
        QTest::addColumn<Amounts>("entered");
        QTest::addColumn<QStringList>("filed");
        QTest::newRow("GST and HST") << Amounts{{"fld_gst_totalexp_4", 420.0}, {"fld_totalexp_6_hst13", 5989.0}}
                                     << QStringList{"64850=420", "64857=5989"};
        QTest::newRow("Chart 3") << Amounts{{"fld_pst8_13", 216.0}} << QStringList{"64860=216"};
        QTest::newRow("nothing") << Amounts{} << QStringList{};
    }

    void filing()
    {
        QFETCH(Amounts, entered);
        QFETCH(QStringList, filed);
        CTaxData_GST370 f;
        enter(f, entered);
        f.Calculate01();
        QCOMPARE(filingOf(f), filed);
        std::list<CString> messages;
        QCOMPARE(f.Validate(1, messages), 0);
        QVERIFY(messages.empty());
    }

    // Every field written and read back: each gets a value of its own.
    void saveAndReopen()
    {
        CTaxData_GST370 written;
        int n = 0;
        for (CField* field : written.fields()) {
            ++n;
            if (auto* amount = dynamic_cast<CFloatField*>(field))
                *amount = n + 0.25;
            else if (auto* date = dynamic_cast<CDateField*>(field))
                *date = QDate(2024, 3, n % 28 + 1);
            else if (auto* number = dynamic_cast<CIntField*>(field))
                *number = n;
            else if (auto* text = dynamic_cast<CStringField*>(field))
                *text = QStringLiteral("%1").arg(n);
        }
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            written.Serialize(kCurrentFileVersion, gSerializeKey, out);
        }
        MyDataStream in(bytes);
        CTaxData_GST370 read;
        read.Serialize(kCurrentFileVersion, gSerializeKey, in);
        QVERIFY(in.ok());
        QCOMPARE(in.bytesLeft(), qint64(0));
        for (size_t i = 0; i < written.fields().size(); ++i) {
            CString a, b;
            written.fields()[i]->writeToString(a);
            read.fields()[i]->writeToString(b);
            QCOMPARE(QString(b), QString(a));
        }
        QCOMPARE(read.fld_workforfin.value(), 4);
    }

    // Every box bound to its field; what the calculation fills is read-only
    // and names its source; the rest takes typing.
    void pagesBindEveryBox()
    {
        CTaxData_GST370 f;
        PageChecks::Pages pages = PageChecks::pagesOf(f);
        QCOMPARE(PageChecks::classNames(pages),
                 QStringList({"TaxForm_GST370_tab1", "TaxForm_GST370_tab2", "TaxForm_GST370_tab3"}));
        const QList<int> amounts = {18, 183, 27};
        const QList<int> readOnly = {17, 63, 13};
        for (int i = 0; i < 3; ++i) {
            BaseTaxPage& page = *pages[i];
            QVERIFY2(PageChecks::unbound(page, f).isEmpty(), qPrintable(PageChecks::unbound(page, f).join(' ')));
            QVERIFY(PageChecks::unboundTexts(page, f).isEmpty());
            const auto boxes = page.findChildren<DoubleLineEdit*>();
            QCOMPARE(boxes.size(), amounts[i]);
            int shown = 0;
            for (DoubleLineEdit* box : boxes)
                shown += box->isReadOnly() ? 1 : 0;
            QCOMPARE(shown, readOnly[i]);
        }
        QVERIFY(PageChecks::readOnlyWithoutSource(pages).isEmpty());
        // The identification the return fills and the year are read-only too.
        for (const char* name : {"fld_lasname", "fld_firstname", "fld_SIN", "fld_taxyear"})
            QVERIFY2(pages[0]->findChild<StringLineEdit*>(name)->isReadOnly(), name);
        QVERIFY(!pages[0]->findChild<StringLineEdit*>("fld_nameemployer")->isReadOnly());
        QCOMPARE(pages[0]->findChild<StringLineEdit*>("fld_taxyear")->maxLength(), 4);
        QCOMPARE(pages[0]->findChildren<StyledDateEdit*>().size(), 2);
    }

    // An entry on page 2 or 3 recalculates once, and page 1 follows.
    void editRecalculatesAndPageOneFollows()
    {
        CTaxData_GST370 f;
        PageChecks::Pages pages = PageChecks::pagesOf(f);
        int calculations = 0;
        PageChecks::recalculateOnEdit(pages, [&f, &calculations] {
            ++calculations;
            f.Calculate01();
        });
        QCOMPARE(PageChecks::typeInto(pages, "fld_gst_totalexp_1", "1050"), &f.chart1[0].total[GST370Charts::Gst5]);
        QCOMPARE(calculations, 1);
        QCOMPARE(PageChecks::typeInto(pages, "fld_pst10_14", "110"), f.findField("fld_pst10_14"));
        QCOMPARE(calculations, 2);
        // 1,050 x 5/105 = 50.00; 110 x 10/110 = 10.00; line 15 = 60.00.
        QCOMPARE(PageChecks::amountBox(pages, "fld_gst_exp_1")->text(), QStringLiteral("1,050.00"));
        QCOMPARE(PageChecks::amountBox(pages, "fld_6485_credit")->text(), QStringLiteral("50.00"));
        QCOMPARE(PageChecks::amountBox(pages, "fld_64860_credit")->text(), QStringLiteral("10.00"));
        QCOMPARE(PageChecks::amountBox(pages, "fld_457")->text(), QStringLiteral("60.00"));
    }

    // Laid out in the width a maximized 1366x768 window leaves beside the form
    // tree, no box or caption of a page overlaps another, and every box keeps
    // its width and stays on the page.
    void pagesLayOutWithoutOverlap()
    {
        CTaxData_GST370 f;
        PageChecks::Pages pages = PageChecks::pagesOf(f);
        for (const auto& page : pages) {
            page->resize(1030, page->hasHeightForWidth() ? page->heightForWidth(1030) : page->sizeHint().height());
            page->show();
            QVERIFY(QTest::qWaitForWindowExposed(page.get()));
            QVERIFY2(page->width() <= 1030, qPrintable(QStringLiteral("%1 needs %2 px").arg(page->objectName()).arg(page->width())));
            QList<QWidget*> parts;
            for (QWidget* w : page->findChildren<QWidget*>())
                if ((qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QDateEdit*>(w))
                    && w->parentWidget() == page.get())
                    parts << w;
            for (QWidget* w : parts) {
                QVERIFY2(page->rect().contains(w->geometry()), qPrintable(w->objectName()));
                if (auto* box = qobject_cast<DoubleLineEdit*>(w))
                    QVERIFY2(box->width() >= box->minimumWidth(), qPrintable(box->objectName()));
            }
            for (int i = 0; i < parts.size(); ++i)
                for (int j = i + 1; j < parts.size(); ++j)
                    QVERIFY2(!parts[i]->geometry().intersects(parts[j]->geometry()),
                             qPrintable(QStringLiteral("%1 %2 / %3 %4")
                                            .arg(page->objectName(), parts[i]->objectName(), parts[j]->objectName(),
                                                 qobject_cast<QLabel*>(parts[j]) ? qobject_cast<QLabel*>(parts[j])->text()
                                                                                  : QString())));
        }
    }

    // A page given another form shows nothing of it and binds nothing.
    void pagesOverAnotherFormBindNothing()
    {
        TaxData_T929New other;
        for (BaseTaxPage* page : {static_cast<BaseTaxPage*>(new TaxForm_GST370_tab1(1, &other)),
                                  static_cast<BaseTaxPage*>(new TaxForm_GST370_tab2(2, &other)),
                                  static_cast<BaseTaxPage*>(new TaxForm_GST370_tab3(3, &other))}) {
            std::unique_ptr<BaseTaxPage> owned(page);
            page->syncData();
            QVERIFY(page->m_mapFloatEditToField.isEmpty());
            QVERIFY(page->m_mapStringEditToField.isEmpty());
        }
    }
};

QTEST_MAIN(TestGst370)
#include "tst_gst370.moc"
