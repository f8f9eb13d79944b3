#include "BaseTaxPage.h"
#include "BaseWorksheetPage.h"
#include "CT1ComboBox.h"
#include "DesignerPage.h"
#include "Dependants.h"
#include "DoubleLineEdit.h"
#include "EntryEventFilter.h"
#include "DateUtil.h"
#include "MyEvent.h"
#include "PageFigures.h"
#include "PpgWizardPage.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "StyledPlainTextEdit.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"
#include "WizardBase.h"
#include "ui_tst_pages_page.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
class SumWorksheet : public CWSBaseData
{
public:
    SumWorksheet()
    {
        addField(a, "fld_ws_a");
        addField(b, "fld_ws_b");
        addField(total, "fld_ws_total");
    }
    void Calculate() override { total = a.value() + b.value(); }
    CFloatField a{0.0, 0};
    CFloatField b{0.0, 0};
    CFloatField total{0.0, 0};
};

class PageForm : public CTaxData_Form
{
public:
    PageForm() : CTaxData_Form(FORM_T1)
    {
        addField(amount, "fld_amount");
        addField(total, "fld_total");
        addField(forward, "fld_forward");
        addField(name, "fld_name");
        addField(flag, "fld_flag");
        addField(choice, "fld_choice");
        addField(loose, "fld_loose");
        addField(prov, "fld_prov");
        addField(date, "fld_date");
        addField(note, "fld_note");
        addWorksheet(ws, "fld_ws_sum");
    }
    CFloatField amount{0.0, 10400};
    CFloatField total{0.0, 15000};
    CFloatField forward{0.0, 12600};
    CStringField name{"", 10};
    CBoolField flag{0, 0};
    CIntField choice{-1, 0};
    CIntField loose{-1, 0};
    CIntField prov{0, 0};
    CDateField date{0};
    CStringField note{"", 200};
    SumWorksheet ws;
};

// A worksheet page without a Designer form: its boxes carry the field names.
class SumWorksheetPage : public PpgWizardPage
{
public:
    SumWorksheetPage(SumWorksheet* ws, CTaxData_Form* form, QWidget* parent)
        : PpgWizardPage(ws, form, parent)
    {
        auto* layout = new QVBoxLayout(this);
        for (const char* name : {"fld_ws_a", "fld_ws_b", "fld_ws_total"}) {
            auto* e = new DoubleLineEdit(this);
            e->setObjectName(QString::fromLatin1(name));
            layout->addWidget(e);
        }
        findChild<DoubleLineEdit*>(QStringLiteral("fld_ws_total"))->setEnabled(false);
    }
    DoubleLineEdit* box(const char* name) { return findChild<DoubleLineEdit*>(QString::fromLatin1(name)); }
};

// A page as the forms write them: a Designer form plus its extras.
class SamplePage : public DesignerPage<Ui::TstPagesPage>
{
public:
    SamplePage(PageForm* form, QWidget* parent = nullptr) : DesignerPage("Sample", form, parent)
    {
        ui.fld_prov->LoadProvs();
    }
    void AssociateFormData() override
    {
        addForwardBox(ui.fld_forward, 15999, 12);
        ui.fld_amount->setWorksheetId(10400);
        BaseTaxPage::AssociateFormData();
    }
    PpgWizardPage* getWorksheetEditDlg(int id, long, QString& title) override
    {
        if (id != 10400)
            return nullptr;
        title = QStringLiteral("Field 10400 - Worksheet");
        auto* page = new SumWorksheetPage(&formAs<PageForm>()->ws, getForm(), this);
        page->m_nExtraWidth += 50;
        lastWorksheet = page;
        return page;
    }
    SumWorksheetPage* lastWorksheet = nullptr;
};

class EventSink : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Type(EventForwardEdit::kType))
            forwarded << static_cast<MyEvent*>(e)->value();
        return QObject::event(e);
    }
    QList<int> forwarded;
};

void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}
}

class TestPages : public QObject
{
    Q_OBJECT
private:
    PageForm* form = nullptr;
    SamplePage* page = nullptr;
    QSignalSpy* calc = nullptr;

private slots:
    void init()
    {
        form = new PageForm;
        page = new SamplePage(form);
        page->syncData();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        calc = new QSignalSpy(page, &BaseTaxPage::signalCalc);
    }

    void cleanup()
    {
        WizardBase::setTestRunner({});
        delete calc;
        delete page;
        delete form;
    }

    void bindsByObjectName()
    {
        QCOMPARE(page->getTitle(), QStringLiteral("Sample"));
        QCOMPARE(page->m_mapFloatEditToField.value(page->ui.fld_amount), &form->amount);
        QCOMPARE(page->m_mapFloatShowToField.value(page->ui.fld_amount_1), &form->amount);
        QCOMPARE(page->m_mapFloatShowToField.value(page->ui.fld_total), &form->total);
        QVERIFY(!page->m_mapFloatEditToField.contains(page->ui.fld_total));
        QCOMPARE(page->m_mapNameToStringEdit.value(QStringLiteral("fld_name")), page->ui.fld_name);
        QCOMPARE(page->m_mapCheckBoxToField.value(page->ui.fld_flag), static_cast<CIntField*>(&form->flag));
        QCOMPARE(page->m_mapRadioGroupToField.value(page->ui.fld_choice), &form->choice);
        QCOMPARE(page->m_mapComboBoxToField.value(page->ui.fld_prov), &form->prov);
        QCOMPARE(page->m_mapDateEditToField.value(page->ui.fld_date), &form->date);
        QCOMPARE(page->m_mapMultiLineEditToField.value(page->ui.fld_note), &form->note);
        QCOMPARE(page->ui.fld_name->maxLength(), 10);
        QCOMPARE(page->ui.fld_total->worksheetId(), 15000);  // set in the form
        // Loose radio buttons were gathered into a group named after the field,
        // with their numbers as ids.
        QButtonGroup* loose = page->m_mapNameToRadioGroup.value(QStringLiteral("fld_loose"));
        QVERIFY(loose);
        QCOMPARE(loose->id(page->ui.fld_loose_2), 2);
        QCOMPARE(page->ui.fld_choice->id(page->ui.fld_choice_1), 1);
        // A second sync binds nothing twice.
        page->syncData();
        page->ui.fld_flag->click();
        QCOMPARE(calc->count(), 1);
    }

    void amountEditEmitsOnceWithItsField()
    {
        typeInto(page->ui.fld_amount, QStringLiteral("1,234.5"));
        // Leaving the box after Return reports editingFinished again.
        emit page->ui.fld_amount->editingFinished();
        QCOMPARE(calc->count(), 1);
        const QList<QVariant> args = calc->takeFirst();
        QCOMPARE(args.at(0).value<CTaxData_Form*>(), static_cast<CTaxData_Form*>(form));
        QCOMPARE(args.at(1).value<CField*>(), static_cast<CField*>(&form->amount));
        QCOMPARE(form->amount.value(), 1234.5);
        QCOMPARE(page->ui.fld_amount->text(), QStringLiteral("1,234.50"));
    }

    void unchangedOrInvalidAmountStoresNothing()
    {
        form->amount = 10.0;
        page->GetDataFromDoc();
        emit page->ui.fld_amount->editingFinished();  // focus in and out, nothing typed
        typeInto(page->ui.fld_amount, QStringLiteral("10.00"));
        QCOMPARE(calc->count(), 0);
        page->ui.fld_amount->setText(QStringLiteral("12..5"));
        page->ui.fld_amount->setModified(true);
        emit page->ui.fld_amount->editingFinished();
        QCOMPARE(calc->count(), 0);
        QCOMPARE(form->amount.value(), 10.0);
        QCOMPARE(page->ui.fld_amount->text(), QStringLiteral("10.00"));
    }

    // An amount beyond any return's reach is refused like text that is no
    // number: sums of such amounts overflow, and result lines showed "inf".
    void amountBeyondSaneMagnitudeIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("largest") << "999,999,999,999.99" << true;
        QTest::newRow("largest negative") << "-999999999999.99" << true;
        QTest::newRow("a trillion") << "1000000000000" << false;
        QTest::newRow("a negative trillion") << "-1,000,000,000,000" << false;
        QTest::newRow("308 digits") << QString(308, QLatin1Char('9')) << false;
    }
    void amountBeyondSaneMagnitudeIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        form->amount = 10.0;
        page->GetDataFromDoc();
        typeInto(page->ui.fld_amount, typed);
        QCOMPARE(calc->count(), taken ? 1 : 0);
        if (taken) {
            QCOMPARE(std::fabs(form->amount.value()), DoubleLineEdit::kMaxMagnitude);
        } else {
            QCOMPARE(form->amount.value(), 10.0);
            QCOMPARE(page->ui.fld_amount->text(), QStringLiteral("10.00"));
        }
    }

    // Typing a date into a date box: all eight digits into a blank box, or a
    // section of a date there (the day, the month, the year).
    void datesAreTyped_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        const int none = QDateTimeEdit::NoSection;
        QTest::newRow("eight digits") << QDate() << none << QStringLiteral("19850315") << QDate(1985, 3, 15);
        QTest::newRow("end of year") << QDate() << none << QStringLiteral("20241231") << QDate(2024, 12, 31);
        QTest::newRow("day") << QDate(1985, 3, 15) << int(QDateTimeEdit::DaySection) << QStringLiteral("07")
                             << QDate(1985, 3, 7);
        QTest::newRow("month") << QDate(1985, 3, 15) << int(QDateTimeEdit::MonthSection) << QStringLiteral("11")
                               << QDate(1985, 11, 15);
        QTest::newRow("year") << QDate(1985, 3, 15) << int(QDateTimeEdit::YearSection) << QStringLiteral("1990")
                              << QDate(1990, 3, 15);
    }
    void datesAreTyped()
    {
        QFETCH(QDate, start);
        QFETCH(int, section);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        StyledDateEdit box;
        box.show();
        box.setNullableDate(start);
        if (section != QDateTimeEdit::NoSection) {
            box.setCurrentSection(QDateTimeEdit::Section(section));
            box.setSelectedSection(QDateTimeEdit::Section(section));
        }
        QTest::keyClicks(&box, typed);
        QCOMPARE(box.nullableDate(), date);
    }

    void refillEmitsNothing()
    {
        form->amount.readFromString("99.999");  // as an older file may hold it
        form->total = -5;
        form->name = QStringLiteral("Zoé");
        form->flag = 1;
        form->choice = 1;
        form->loose = 2;
        form->prov = PROV_ON;
        form->date = QDate(2024, 3, 9);
        form->note = QStringLiteral("two\nlines");
        page->GetDataFromDoc();
        QCOMPARE(calc->count(), 0);
        QCOMPARE(page->ui.fld_amount->text(), QStringLiteral("100.00"));
        QCOMPARE(page->ui.fld_amount_1->text(), QStringLiteral("100.00"));
        QCOMPARE(page->ui.fld_total->text(), QStringLiteral("-5.000"));  // decimals set in the form
        QCOMPARE(page->ui.fld_name->text(), QStringLiteral("Zoé"));
        QVERIFY(page->ui.fld_flag->isChecked());
        QVERIFY(page->ui.fld_choice_1->isChecked());
        QVERIFY(page->ui.fld_loose_2->isChecked());
        QCOMPARE(page->ui.fld_prov->currentText(), QStringLiteral("Ontario"));
        QCOMPARE(page->ui.fld_date->nullableDate(), QDate(2024, 3, 9));
        QCOMPARE(page->ui.fld_note->toPlainText(), QStringLiteral("two\nlines"));
        // The refill left every value as it was.
        QCOMPARE(form->amount.value(), 99.999);
    }

    void unansweredRadioShowsNoneChecked()
    {
        form->choice = 0;
        page->GetDataFromDoc();
        QVERIFY(page->ui.fld_choice_0->isChecked());
        form->choice = -1;
        page->GetDataFromDoc();
        QVERIFY(!page->ui.fld_choice_0->isChecked());
        QVERIFY(!page->ui.fld_choice_1->isChecked());
        QCOMPARE(page->ui.fld_choice->checkedId(), -1);
        QVERIFY(page->ui.fld_choice->exclusive());
        page->PutDataToDoc();
        QCOMPARE(form->choice.value(), -1);
        page->ui.fld_choice_1->click();
        QCOMPARE(form->choice.value(), 1);
        page->ui.fld_choice_1->click();  // the same answer again
        QCOMPARE(calc->count(), 1);
        QCOMPARE(calc->at(0).at(1).value<CField*>(), static_cast<CField*>(&form->choice));
    }

    void otherKindsStoreOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("check box") << 0;
        QTest::newRow("combo box") << 1;
        QTest::newRow("date") << 2;
        QTest::newRow("text") << 3;
        QTest::newRow("multi-line text") << 4;
    }

    void otherKindsStoreOnce()
    {
        QFETCH(int, kind);
        CField* expected = nullptr;
        switch (kind) {
        case 0:
            page->ui.fld_flag->click();
            QCOMPARE(form->flag.value(), 1);
            expected = &form->flag;
            break;
        case 1:
            page->ui.fld_prov->setCurrentIndex(PROV_YT);
            QCOMPARE(form->prov.value(), int(PROV_YT));
            expected = &form->prov;
            break;
        case 2:
            page->ui.fld_date->setDate(QDate(2024, 7, 1));
            QCOMPARE(form->date.date(), QDate(2024, 7, 1));
            expected = &form->date;
            break;
        case 3:
            typeInto(page->ui.fld_name, QStringLiteral("Émilie Tremblay"));
            emit page->ui.fld_name->editingFinished();
            QCOMPARE(form->name.str(), CString("Émilie Tre"));  // the field holds at most 10
            QCOMPARE(page->ui.fld_name->text(), QStringLiteral("Émilie Tre"));
            expected = &form->name;
            break;
        case 4:
            page->ui.fld_note->setFocus();
            QTest::keyClicks(page->ui.fld_note, QStringLiteral("note"));
            QCOMPARE(calc->count(), 0);  // stored when the box is left
            page->ui.fld_name->setFocus();
            QTRY_COMPARE(calc->count(), 1);
            QCOMPARE(form->note.str(), CString("note"));
            expected = &form->note;
            break;
        }
        QCOMPARE(calc->count(), 1);
        QCOMPARE(calc->at(0).at(1).value<CField*>(), expected);
    }

    void storingKeepsWhatTheWidgetsCannotShow()
    {
        // More decimals than the box shows, as an older file may hold it.
        form->amount.readFromString("1234.5678");
        form->prov = 20;           // beyond the province list
        form->choice = 2;          // no button for it
        page->GetDataFromDoc();
        QCOMPARE(page->ui.fld_amount->text(), QStringLiteral("1,234.57"));
        QCOMPARE(page->ui.fld_prov->currentIndex(), -1);
        QCOMPARE(page->ui.fld_choice->checkedId(), -1);
        page->PutDataToDoc();
        QCOMPARE(form->amount.value(), 1234.5678);
        QCOMPARE(form->prov.value(), 20);
        QCOMPARE(form->choice.value(), 2);
        // What the user typed without leaving the box is stored.
        page->ui.fld_amount->setFocus();
        page->ui.fld_amount->selectAll();
        QTest::keyClicks(page->ui.fld_amount, QStringLiteral("12"));
        page->PutDataToDoc();
        QCOMPARE(form->amount.value(), 12.0);
        QCOMPARE(calc->count(), 0);
    }

    void blankDateIsNoDate()
    {
        form->date = QDate(2024, 1, 1);
        page->GetDataFromDoc();
        form->date.setZero();
        page->GetDataFromDoc();
        QVERIFY(!page->ui.fld_date->nullableDate().isValid());
        QCOMPARE(page->ui.fld_date->text().trimmed(), QString());
        page->PutDataToDoc();
        QVERIFY(form->date.IsZero());
    }

    void shownBoxesNeverStore()
    {
        form->amount = 5;
        page->GetDataFromDoc();
        page->ui.fld_amount_1->setText(QStringLiteral("77"));
        page->ui.fld_amount_1->setModified(true);
        emit page->ui.fld_amount_1->editingFinished();
        page->PutDataToDoc();
        QCOMPARE(form->amount.value(), 5.0);
        QCOMPARE(calc->count(), 0);
        page->GetDataFromDoc();
        QCOMPARE(page->ui.fld_amount_1->text(), QStringLiteral("5.00"));
    }

    void forwardBoxSendsEventToOwner()
    {
        EventSink owner;
        page->setEventTarget(&owner);
        QCOMPARE(page->m_mapForward.at(15999).targetForm, 12);
        QCOMPARE(page->ui.fld_forward->worksheetId(), 15999);
        QVERIFY(!page->ui.fld_forward->toolTip().isEmpty());
        page->ui.fld_forward->setFocus();
        QTest::keyClick(page->ui.fld_forward, Qt::Key_F2);
        QTest::mouseDClick(page->ui.fld_forward, Qt::LeftButton);
        QCOMPARE(owner.forwarded, (QList<int>{12, 12}));
        // A box without an id asks for nothing.
        QTest::keyClick(page->ui.fld_name, Qt::Key_F2);
        QCOMPARE(owner.forwarded.size(), 2);
        // Without an owner nothing is sent and nothing breaks.
        page->setEventTarget(nullptr);
        page->openDetails(15999);
        QCOMPARE(owner.forwarded.size(), 2);
    }

    void worksheetAcceptedKeepsItsValues()
    {
        form->ws.a = 1;
        form->ws.b = 2;
        WizardBase::setTestRunner([this](WizardBase& dlg) {
            SumWorksheetPage* ws = page->lastWorksheet;
            QSignalSpy wsCalc(ws, &PpgWizardPage::signalCalc);
            [&] {
                QCOMPARE(dlg.windowTitle(), QStringLiteral("Field 10400 - Worksheet"));
                QCOMPARE(ws->box("fld_ws_a")->text(), QStringLiteral("1.00"));
                typeInto(ws->box("fld_ws_a"), QStringLiteral("40"));
                QCOMPARE(wsCalc.count(), 1);
                // The record recalculated and the shown total followed.
                QCOMPARE(ws->box("fld_ws_total")->text(), QStringLiteral("42.00"));
                QVERIFY(!ws->m_mapFloatEditToField.contains(ws->box("fld_ws_total")));
                QVERIFY(dlg.width() >= 735 + 50);
            }();
            return int(QDialog::Accepted);
        });
        QTest::keyClick(page->ui.fld_amount, Qt::Key_F2);
        QCOMPARE(form->ws.a.value(), 40.0);
        QCOMPARE(form->ws.total.value(), 42.0);
        QCOMPARE(calc->count(), 1);
        QCOMPARE(calc->at(0).at(1).value<CField*>(), static_cast<CField*>(&form->amount));
    }

    // Typing into a line its worksheet fills opens the worksheet, and the key
    // that opened it is the first one its first box takes, whatever that box
    // held; Enter opens it and types nothing.
    void keyOpeningAWorksheetIsItsFirstTyped_data()
    {
        QTest::addColumn<double>("held");
        QTest::addColumn<int>("opening");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digit into an empty box") << 0.0 << int(Qt::Key_2) << "000" << "2000";
        QTest::newRow("digit over an amount") << 15.0 << int(Qt::Key_2) << "000" << "2000";
        QTest::newRow("minus sign") << 0.0 << int(Qt::Key_Minus) << "40" << "-40";
        QTest::newRow("Enter") << 15.0 << int(Qt::Key_Return) << "" << "15.00";
    }
    void keyOpeningAWorksheetIsItsFirstTyped()
    {
        QFETCH(double, held);
        QFETCH(int, opening);
        QFETCH(QString, then);
        QFETCH(QString, shown);
        form->ws.a = held;
        page->ui.fld_amount->setReadOnly(true);
        QString typed;
        WizardBase::setTestRunner([&](WizardBase& dlg) {
            dlg.show();
            QApplication::setActiveWindow(&dlg);
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&dlg));
                QTRY_VERIFY(dlg.isAncestorOf(QApplication::focusWidget()));
                DoubleLineEdit* box = page->lastWorksheet->box("fld_ws_a");
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
                if (!then.isEmpty())
                    QTest::keyClicks(box, then);
                typed = box->text();
            }();
            return int(QDialog::Rejected);
        });
        page->activateWindow();
        page->ui.fld_amount->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(page->ui.fld_amount, Qt::Key(opening));
        QCOMPARE(typed, shown);
        // Nothing typed went into the read-only line itself.
        QCOMPARE(form->amount.value(), 0.0);
    }

    void worksheetCancelledIsPutBack()
    {
        form->ws.a = 1;
        form->ws.b = 2;
        form->ws.total = 3;
        WizardBase::setTestRunner([this](WizardBase&) {
            typeInto(page->lastWorksheet->box("fld_ws_b"), QStringLiteral("500"));
            return int(QDialog::Rejected);
        });
        page->ShowWorksheetEditDlg(10400, 0);
        QCOMPARE(form->ws.b.value(), 2.0);
        QCOMPARE(form->ws.total.value(), 3.0);
        QCOMPARE(calc->count(), 0);
        // An id without a worksheet opens nothing.
        WizardBase::setTestRunner([](WizardBase&) -> int {
            qFatal("no dialog expected");
            return 0;
        });
        page->ShowWorksheetEditDlg(12345, 0);
    }

    void pageClosedWhileItsWorksheetIsOpen()
    {
        QPointer<SamplePage> watched(page);
        WizardBase::setTestRunner([this](WizardBase&) {
            delete page;  // the return view showed another form meanwhile
            page = nullptr;
            return int(QDialog::Accepted);
        });
        QTest::keyClick(watched->ui.fld_amount, Qt::Key_F2);
        QVERIFY(!watched);
        calc->clear();
    }

    void finishingAWorksheetPageKeepsUnleftEdits()
    {
        SumWorksheetPage ws(&form->ws, form, nullptr);
        ws.syncData();
        ws.box("fld_ws_b")->selectAll();
        QTest::keyClicks(ws.box("fld_ws_b"), QStringLiteral("8.25"));  // typed, box not left
        QCOMPARE(form->ws.b.value(), 0.0);
        QVERIFY(ws.validatePage());
        QCOMPARE(form->ws.b.value(), 8.25);
    }

    void worksheetPageWithoutRecordBindsNothing()
    {
        PpgWizardPage empty(nullptr, nullptr, nullptr);
        empty.syncData();
        QVERIFY(!empty.hasBindings());
        QVERIFY(empty.validatePage());
    }

    void ownedWorksheetRefreshesItsOwner()
    {
        BaseWorksheetPage ws(&form->ws, form, page);
        QCOMPARE(ws.ownerPage(), static_cast<BaseTaxPage*>(page));
        QCOMPARE(ws.parentWidget(), static_cast<QWidget*>(page));
        form->amount = 3;
        ws.syncData();
        QCOMPARE(page->ui.fld_amount->text(), QStringLiteral("3.00"));
        QCOMPARE(calc->count(), 0);
    }

    // A dependant chooser lists only the records in use: with record 1
    // unnamed, the second item is record 3. The field holds the record number,
    // whatever the list's positions, and a number the list does not hold
    // selects nothing and is left alone.
    void dependantChooserStoresTheRecordNumber()
    {
        DependantInfoStruct deps;
        deps.AllocData(4);
        deps.dependant(2)->setFirstName(QStringLiteral("Ann"));
        deps.dependant(3)->setFirstName(QStringLiteral("Bob"));
        deps.FillComboBox(page->ui.fld_prov);
        QCOMPARE(page->ui.fld_prov->count(), 3);  // none, Ann, Bob
        form->prov = 3;
        page->GetDataFromDoc();
        QCOMPARE(page->ui.fld_prov->currentIndex(), 2);
        page->ui.fld_prov->setCurrentIndex(1);
        QCOMPARE(form->prov.value(), 2);
        QCOMPARE(calc->count(), 1);
        page->PutDataToDoc();
        QCOMPARE(form->prov.value(), 2);
        form->prov = 1;  // the unnamed record: not listed
        page->GetDataFromDoc();
        QCOMPARE(page->ui.fld_prov->currentIndex(), -1);
        page->PutDataToDoc();
        QCOMPARE(form->prov.value(), 1);
        page->ui.fld_prov->setCurrentIndex(0);
        QCOMPARE(form->prov.value(), 0);
    }

    void comboFillers()
    {
        CT1ComboBox box;
        box.LoadProvs();
        QCOMPARE(box.count(), kProvinceCount + 1);
        QCOMPARE(box.itemText(PROV_BC), QStringLiteral("British Columbia"));
        QCOMPARE(box.currentIndex(), -1);
        box.SetCurSelData(PROV_NS);
        QCOMPARE(box.currentIndex(), int(PROV_NS));
        box.LoadProvsPlus1();
        QCOMPARE(box.count(), kProvinceCount + 2);
        QCOMPARE(box.itemData(CT1ComboBox::kOutsideCanada).toInt(), CT1ComboBox::kOutsideCanada);
        box.LoadRelationships();
        QVERIFY(box.count() > 5);
        box.LoadInfirmTypes();
        QCOMPARE(box.itemData(0).toInt(), 0);
        const int added = box.AddString("Choose");
        QCOMPARE(added, box.count() - 1);
        box.SetCurSel(99);
        QCOMPARE(box.GetCurSel(), -1);
    }

    // Taking the focus selects the whole amount, so typing replaces it: a
    // click into a box showing 0.00 followed by 1000 used to give 10000.00.
    void typingIntoAFocusedAmountReplacesIt_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("click") << true;
        QTest::newRow("keyboard") << false;
    }

    void typingIntoAFocusedAmountReplacesIt()
    {
        QFETCH(bool, byMouse);
        QApplication::setActiveWindow(page);
        QVERIFY(QTest::qWaitForWindowActive(page));
        DoubleLineEdit* box = page->ui.fld_amount;
        QCOMPARE(box->text(), QStringLiteral("0.00"));
        page->ui.fld_name->setFocus();
        if (byMouse) {
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
        } else {
            page->ui.fld_forward->setFocus();
            QTest::keyClick(page->ui.fld_forward, Qt::Key_Backtab);
        }
        QVERIFY(box->hasFocus());
        QCOMPARE(box->selectedText(), QStringLiteral("0.00"));
        QTest::keyClicks(box, QStringLiteral("1000"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(form->amount.value(), 1000.0);
        QCOMPARE(box->text(), QStringLiteral("1,000.00"));
    }

    // A line the calculation fills is read-only: Tab passes it by, a click still reaches it.
    void tabSkipsReadOnlyBoxes()
    {
        QApplication::setActiveWindow(page);
        QVERIFY(QTest::qWaitForWindowActive(page));
        page->ui.fld_forward->setReadOnly(true);
        page->ui.fld_amount->setFocus();
        QTest::keyClick(page->ui.fld_amount, Qt::Key_Tab);
        QVERIFY(page->ui.fld_name->hasFocus());
        QTest::mouseClick(page->ui.fld_forward, Qt::LeftButton);
        QVERIFY(page->ui.fld_forward->hasFocus());
        page->ui.fld_forward->setReadOnly(false);
        page->ui.fld_amount->setFocus();
        QTest::keyClick(page->ui.fld_amount, Qt::Key_Tab);
        QVERIFY(page->ui.fld_forward->hasFocus());
    }

    // The wheel over a list or spin box that has no focus scrolls the page
    // and leaves the entry as it was; once focused, the entry takes it.
    void wheelScrollsPastUnfocusedLists_data()
    {
        QTest::addColumn<bool>("combo");
        QTest::newRow("combo box") << true;
        QTest::newRow("spin box") << false;
    }

    void wheelScrollsPastUnfocusedLists()
    {
        QFETCH(bool, combo);
        EntryEventFilter::install();
        QScrollArea area;
        auto* content = new QWidget;
        content->setFixedSize(300, 1500);
        auto* other = new QLineEdit(content);
        QWidget* entry = nullptr;
        if (combo) {
            auto* list = new QComboBox(content);
            list->addItems({QStringLiteral("none"), QStringLiteral("Ann"), QStringLiteral("Bob")});
            entry = list;
        } else {
            auto* spin = new QSpinBox(content);
            spin->setRange(0, 10);
            spin->setValue(5);
            entry = spin;
        }
        entry->move(10, 60);
        area.setWidget(content);
        area.resize(320, 300);
        area.show();
        QApplication::setActiveWindow(&area);
        QVERIFY(QTest::qWaitForWindowActive(&area));
        QCOMPARE(entry->focusPolicy(), Qt::StrongFocus);
        auto value = [&] { return combo ? qobject_cast<QComboBox*>(entry)->currentIndex()
                                        : qobject_cast<QSpinBox*>(entry)->value(); };
        auto wheel = [&] {
            const QPoint at(entry->width() / 2, entry->height() / 2);
            QWheelEvent down(at, entry->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(entry, &down);
            return down.isAccepted();
        };
        other->setFocus();
        const int before = value();
        QVERIFY(wheel());
        QCOMPARE(value(), before);
        QVERIFY(area.verticalScrollBar()->value() > 0);
        entry->setFocus();
        const int scrolled = area.verticalScrollBar()->value();
        wheel();
        QVERIFY(value() != before);
        QCOMPARE(area.verticalScrollBar()->value(), scrolled);
    }

    // Digits typed after a click into a masked or date box fill it, wherever
    // in the box the click lands.
    void typingAfterAClickFillsTheBox_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty masked box") << "mask" << "" << "123456" << "123456";
        QTest::newRow("masked box begun") << "mask" << "12" << "3456" << "123456";
        QTest::newRow("masked box with a separator") << "separated" << "" << "123456" << "123-456";
        QTest::newRow("date box with a date") << "date" << "1980-01-01" << "19580312" << "1958-03-12";
        QTest::newRow("blank date box") << "date" << "" << "19580312" << "1958-03-12";
    }

    void typingAfterAClickFillsTheBox()
    {
        QFETCH(QString, kind);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        EntryEventFilter::install();
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new StringLineEdit(&window);
        layout->addWidget(first);
        StyledDateEdit* date = nullptr;
        StringLineEdit* masked = nullptr;
        QWidget* clicked = nullptr;
        if (kind == QLatin1String("date")) {
            date = new StyledDateEdit(&window);
            date->setNullableDate(QDate::fromString(before, Qt::ISODate));
            clicked = date->findChild<QLineEdit*>();
            layout->addWidget(date);
        } else {
            masked = new StringLineEdit(&window);
            masked->setInputMask(kind == QLatin1String("mask") ? QStringLiteral("000000") : QStringLiteral("000-000"));
            masked->setText(before);
            clicked = masked;
            layout->addWidget(masked);
        }
        window.resize(300, 100);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        // The click lands at the right end, past the mask's last blank.
        QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, QPoint(clicked->width() - 6, clicked->height() / 2));
        QVERIFY(clicked->hasFocus() || (date && date->hasFocus()));
        // The keys go where the keyboard sends them: the box with the focus.
        QTest::keyClicks(date ? static_cast<QWidget*>(date) : clicked, typed);
        if (date)
            QCOMPARE(date->nullableDate().toString(Qt::ISODate), after);
        else
            QCOMPARE(masked->text(), after);
    }

    // A date typed with or without its separators, after a click into the
    // box or over all of it selected, is taken as typed, in every kind of
    // date box, blank or holding a date.
    void datesAreTakenAsTyped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<bool>("separators");
        for (const char* kind : {"date", "blank date", "date and time", "blank date and time", "plain date"})
            for (const bool selectAll : {false, true})
                for (const bool separators : {true, false})
                    QTest::addRow("%s, %s, %s", kind, selectAll ? "select-all" : "click",
                                  separators ? "with separators" : "digits only")
                        << QString::fromLatin1(kind) << selectAll << separators;
    }

    void datesAreTakenAsTyped()
    {
        QFETCH(QString, kind);
        QFETCH(bool, selectAll);
        QFETCH(bool, separators);
        EntryEventFilter::install();
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new StringLineEdit(&window);
        layout->addWidget(first);
        const QDateTime earlier(QDate(1980, 1, 1), QTime(8, 0));
        QDateTimeEdit* box = nullptr;
        if (kind.endsWith(QLatin1String("date and time"))) {
            auto* both = new StyledDateTimeEdit(&window);
            if (!kind.startsWith(QLatin1String("blank")))
                both->setNullableDateTime(earlier);
            box = both;
        } else if (kind == QLatin1String("plain date")) {
            // As the new return dialog's date of birth.
            box = new QDateEdit(earlier.date(), &window);
            box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        } else {
            auto* date = new StyledDateEdit(&window);
            if (!kind.startsWith(QLatin1String("blank")))
                date->setNullableDate(earlier.date());
            box = date;
        }
        box->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(box);
        window.resize(300, 100);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        if (selectAll) {
            QTest::keyClick(first, Qt::Key_Tab);
            QVERIFY(box->hasFocus());
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        } else {
            QLineEdit* text = box->findChild<QLineEdit*>();
            QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(text->width() - 6, text->height() / 2));
            QVERIFY(box->hasFocus());
        }
        const bool withTime = box->displayedSections() & QDateTimeEdit::HourSection;
        const QDateTime wanted(QDate(1956, 3, 15), withTime ? QTime(10, 30) : earlier.time());
        QString typed = wanted.toString(box->displayFormat());
        if (!separators)
            typed.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        QTest::keyClicks(box, typed);
        QCOMPARE(box->date(), wanted.date());
        if (withTime)
            QCOMPARE(box->time(), wanted.time());
    }

    // A line the calculation fills is tinted unlike an entry; one with a
    // worksheet opens it on Enter or typing, and its tooltip says so.
    void readOnlyBoxesLookAndOpenTheirWorksheet()
    {
        StringLineEdit entry;
        StringLineEdit calculated;
        calculated.setReadOnly(true);
        QCOMPARE(calculated.palette().color(QPalette::Base), StringLineEdit::readOnlyTint());
        QVERIFY(calculated.palette().color(QPalette::Base) != entry.palette().color(QPalette::Base));
        calculated.setReadOnly(false);
        QCOMPARE(calculated.palette().color(QPalette::Base), entry.palette().color(QPalette::Base));

        calculated.setReadOnly(true);
        calculated.setToolTip(QStringLiteral("Calculated from the worksheet."));
        QSignalSpy opened(&calculated, &StringLineEdit::worksheetRequested);
        QTest::keyClick(&calculated, Qt::Key_5);
        QVERIFY(opened.isEmpty());
        QCOMPARE(calculated.shownToolTip(), calculated.toolTip());
        calculated.setWorksheetId(1);
        QVERIFY(calculated.shownToolTip().startsWith(calculated.toolTip()));
        QVERIFY(calculated.shownToolTip().contains(QLatin1String("Enter or type")));
        QTest::keyClick(&calculated, Qt::Key_Return);
        QTest::keyClick(&calculated, Qt::Key_5);
        QCOMPARE(opened.count(), 2);
        QCOMPARE(opened.at(0).at(0).toInt(), 1);
        QVERIFY(calculated.text().isEmpty());
    }

    // A count shows whole unless a fraction was typed; a percentage of
    // ownership shows four decimals whatever form it stands on.
    void amountFormatting_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("cents") << 1234.5 << 2 << "amount" << "1,234.50";
        QTest::newRow("thousands") << -1234567.891 << 2 << "amount" << "-1,234,567.89";
        QTest::newRow("rounds half up") << 0.125 << 2 << "amount" << "0.13";
        QTest::newRow("no minus zero") << -0.001 << 2 << "amount" << "0.00";
        QTest::newRow("rate") << 0.0505 << 4 << "amount" << "0.0505";
        QTest::newRow("whole") << 7.6 << 0 << "amount" << "8";
        QTest::newRow("count of one") << 1.0 << 2 << "count" << "1";
        QTest::newRow("count of none") << 0.0 << 2 << "count" << "0";
        QTest::newRow("count with a half") << 2.5 << 2 << "count" << "2.5";
        QTest::newRow("count in thousands") << 1200.0 << 2 << "count" << "1,200";
        QTest::newRow("count of a hundredth") << 3.01 << 2 << "count" << "3.01";
        QTest::newRow("whole owner") << 100.0 << 2 << "percent" << "100.0000";
        QTest::newRow("a third") << 33.33333 << 2 << "percent" << "33.3333";
    }

    void amountFormatting()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        DoubleLineEdit e;
        e.setDecimals(decimals);
        if (kind == QLatin1String("count"))
            e.setCount(true);
        if (kind == QLatin1String("percent"))
            e.setPercent();
        e.setValue(value);
        QCOMPARE(e.text(), text);
    }

    // A caption states a figure as the paper form prints it.
    void captionFigures_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dollars") << "Basic personal amount (claim ${bpa})" << "Basic personal amount (claim $12,580)";
        QTest::newRow("cents") << "(max ${base.00})" << "(max $3,217.50)";
        QTest::newRow("rate") << "divided by {rate%}." << "divided by 5.06%.";
        QTest::newRow("whole rate") << "X {half%} =" << "X 50% =";
        QTest::newRow("four decimals") << "X {share%} =" << "X 83.1933% =";
        QTest::newRow("four decimals kept") << "by {half.0000%}." << "by 50.0000%.";
        QTest::newRow("rate with cents") << "divided by {lowRate%}, {lowRate.00%} or {half.00%}" << "divided by 9.4%, 9.40% or 50.00%";
        QTest::newRow("tax year") << "in {taxYear} ({low} in {priorYear})"
                                  << QStringLiteral("in %1 (950 in %2)").arg(kTaxYear).arg(kTaxYear - 1);
        QTest::newRow("not listed") << "at most {other}" << "at most {other}";
    }
    void captionFigures()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(withFigures(caption, {{"bpa", 12580.0}, {"base", 3217.5}, {"rate", 0.0506}, {"half", 0.5},
                                       {"share", 0.831933}, {"low", 950.0}, {"lowRate", 0.094}}),
                 shown);
    }
};

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
