// The T1's identification page as a user fills it in a new return: the
// province's page shows first, the name reaches the result line, the review
// flags a bad SIN or postal code, and everything survives saving and opening.
#include "FormReturnView.h"
#include "AppServices.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MultiProvsTaxMgr.h"
#include "ReturnCalc.h"
#include "ScriptedPrompts.h"
#include "TaxData_T1New.h"
#include "widgets/BaseTaxPage.h"
#include "widgets/StringLineEdit.h"
#include "widgets/StyledDateEdit.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

const char* const kBadSin = "The SIN (Social Insurance Number) is not valid, it should be 9 digits only, no spaces or "
                            "dashes.";
const char* const kBadPostalCode = "Postal code should be in format of ANA NAN, leaving a space in the middle.";

QWidget* identificationPage(Form_Return& view)
{
    return view.tabForm()->widget(0);
}

// Types into a text box as a user does and leaves it.
void type(Form_Return& view, const char* box, const QString& text)
{
    auto* edit = identificationPage(view)->findChild<StringLineEdit*>(QLatin1String(box));
    QVERIFY2(edit, box);
    edit->setFocus();
    edit->setText(text);
    edit->setModified(true);
    emit edit->editingFinished();
}

void pickDate(Form_Return& view, const char* box, const QDate& date)
{
    auto* edit = identificationPage(view)->findChild<StyledDateEdit*>(QLatin1String(box));
    QVERIFY2(edit, box);
    edit->setDate(date);
}

void click(Form_Return& view, const char* button)
{
    auto* b = identificationPage(view)->findChild<QAbstractButton*>(QLatin1String(button));
    QVERIFY2(b, button);
    b->click();
}

void choose(Form_Return& view, const char* list, int index)
{
    auto* combo = identificationPage(view)->findChild<QComboBox*>(QLatin1String(list));
    QVERIFY2(combo, list);
    combo->setCurrentIndex(index);
}

QStringList reviewMessages(CFamilyTaxData& family)
{
    std::list<ValidationGroup> groups;
    QString name;
    ReturnCalc::validatePerson(family, 0, false, false, groups, name);
    QStringList out;
    for (const ValidationGroup& g : groups)
        out << g.messages;
    return out;
}

}  // namespace

class TestIdentificationView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CMultiProvsTaxMgr::setPluginDirectory(QStringLiteral(ID_TEST_PLUGIN_DIR)); }

    void fillSaveAndReopen_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("postalCode");
        QTest::newRow("Ontario") << int(PROV_ON) << "TaxForm_T1New_ON_tab1" << "Ottawa" << "K1A 0B1";
        QTest::newRow("Yukon") << int(PROV_YT) << "TaxForm_T1New_YT_tab1" << "Whitehorse" << "Y1A 2C6";
    }
    void fillSaveAndReopen()
    {
        QFETCH(int, province);
        QFETCH(QString, pageClass);
        QFETCH(QString, city);
        QFETCH(QString, postalCode);
        ScriptedPrompts prompts;
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("new.r24"));
        {
            // A new return as the new-return step leaves it: only the province.
            auto family = std::make_unique<CFamilyTaxData>();
            NewReturnAnswers a;
            a.province = ENUMTYPE_PROVINCE(province);
            family->NewData(a);
            ReturnCalc::calculate(*family, FROM_NONE, nullptr);
            QVERIFY(family->saveToFile(path));
            family->FreeData();
        }
        int read = -1;
        CFamilyTaxData* opened = CFamilyTaxData::serializeFromFile(path, read);
        QCOMPARE(read, 0);
        FormReturnView owner(opened, path, 1, 10, nullptr);
        Form_Return& view = *owner.form();
        view.forwardTaxFormThere(FORM_T1);
        QCOMPARE(view.tabForm()->tabText(0), QStringLiteral("Identification"));
        auto* page = identificationPage(view)->findChild<BaseTaxPage*>();
        QVERIFY(page || qobject_cast<BaseTaxPage*>(identificationPage(view)));
        if (!page)
            page = qobject_cast<BaseTaxPage*>(identificationPage(view));
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), pageClass);

        type(view, "fld_FirstName", QStringLiteral("Alice"));
        type(view, "fld_LastName", QStringLiteral("Nakamura"));
        type(view, "fld_Addr", QStringLiteral("12 Main Street"));
        type(view, "fld_LargerCity", city);
        choose(view, "fld_iProvResidence", province);
        type(view, "fld_PostCode", QStringLiteral("K1A"));
        type(view, "fld_SinNum", QStringLiteral("123456789"));
        pickDate(view, "fld_DOB", QDate(1975, 3, 14));
        click(view, "fld_nMaritalStatus_0");
        type(view, "fld_FirstNameOfSpouse", QStringLiteral("Kenji"));
        type(view, "fld_SinNumOfSpouse", QStringLiteral("130692544"));
        pickDate(view, "fld_DOBSpouse", QDate(1973, 11, 2));
        click(view, "fld_iHomeAddrSameAsMailAddr_0");

        TaxData_T1New* t1 = view.family()->primary()->t1();
        QCOMPARE(QString(t1->fld_FirstName.str()), QStringLiteral("Alice"));
        // The access code is masked in every log from the moment it is typed.
        type(view, "fld_nac", QStringLiteral("QX7K2M9P"));
        QCOMPARE(QString(t1->fld_nac.str()), QStringLiteral("QX7K2M9P"));
        QVERIFY(!AppServices::maskSecrets(QStringLiteral("filing with QX7K2M9P")).contains(QLatin1String("QX7K2M9P")));
        QVERIFY(view.resultLine(0)->text().contains(QLatin1String("Alice")));
        QVERIFY(view.personSelector()->currentText().contains(QLatin1String("Alice")));
        QStringList review = reviewMessages(*view.family());
        QVERIFY(review.contains(QLatin1String(kBadSin)));
        QVERIFY(review.contains(QLatin1String(kBadPostalCode)));
        // A digit too many is not cut off (its first nine pass the check digit).
        type(view, "fld_SinNum", QStringLiteral("0467454286"));
        QVERIFY(reviewMessages(*view.family()).contains(QLatin1String(kBadSin)));
        QCOMPARE(QString(t1->fld_SinNum.str()), QStringLiteral("0467454286"));

        type(view, "fld_SinNum", QStringLiteral("046454286"));
        type(view, "fld_PostCode", postalCode);
        review = reviewMessages(*view.family());
        QVERIFY2(!review.contains(QLatin1String(kBadSin)), qPrintable(review.join('\n')));
        QVERIFY2(!review.contains(QLatin1String(kBadPostalCode)), qPrintable(review.join('\n')));

        QCOMPARE(view.saveReturnFile(false), 0);
        std::unique_ptr<CFamilyTaxData> back(CFamilyTaxData::serializeFromFile(path, read));
        QCOMPARE(read, 0);
        const TaxData_T1New* saved = back->primary()->t1();
        QCOMPARE(QString(saved->fld_FirstName.str()), QStringLiteral("Alice"));
        QCOMPARE(QString(saved->fld_LastName.str()), QStringLiteral("Nakamura"));
        QCOMPARE(QString(saved->fld_Addr.str()), QStringLiteral("12 Main Street"));
        QCOMPARE(QString(saved->fld_LargerCity.str()), city);
        QCOMPARE(saved->fld_iProvResidence.value(), province);
        QCOMPARE(QString(saved->fld_PostCode.str()), postalCode);
        QCOMPARE(QString(saved->fld_SinNum.str()), QStringLiteral("046454286"));
        QCOMPARE(saved->fld_DOB.date(), QDate(1975, 3, 14));
        QCOMPARE(saved->fld_nMaritalStatus.value(), 0);
        QCOMPARE(QString(saved->fld_FirstNameOfSpouse.str()), QStringLiteral("Kenji"));
        QCOMPARE(QString(saved->fld_SinNumOfSpouse.str()), QStringLiteral("130692544"));
        QCOMPARE(saved->fld_DOBSpouse.date(), QDate(1973, 11, 2));
        QCOMPARE(saved->fld_iHomeAddrSameAsMailAddr.value(), 0);
        QCOMPARE(saved->fld_iTaxProv.value(), province);
        back->FreeData();
    }
};

QTEST_MAIN(TestIdentificationView)
#include "tst_identification_view.moc"
