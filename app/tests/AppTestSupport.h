#pragma once
#include "AppStart.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"
#include "MultiProvsTaxMgr.h"
#include "ScriptedPrompts.h"
#include "TabWndApp.h"
#include "TaxData_T1New.h"
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

namespace AppTest {

// A return for Ontario (stand-in plug-in) with the given names, written to path.
inline bool writeReturn(const QString& path, const QString& first, const QString& last,
                        const std::function<void(CFamilyTaxData&)>& edit = {})
{
    CFamilyTaxData family;
    NewReturnAnswers answers;
    answers.firstName = CString(first);
    answers.lastName = CString(last);
    answers.birthDate = QDate(1980, 1, 1);
    answers.province = PROV_ON;
    family.NewData(answers);
    if (edit)
        edit(family);
    QString error;
    const bool ok = family.saveToFile(path, &error);
    if (!ok)
        qWarning() << "fixture not written:" << error;
    family.FreeData();
    return ok;
}

// Last year's return file: written like this year's, then the person's record
// (version, then tax year) marked 2023.
inline bool writePriorYearReturn(const QString& path, const QString& first, const QString& last,
                                 const std::function<void(CFamilyTaxData&)>& edit = {})
{
    if (!writeReturn(path, first, last, edit))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = f.readAll();
    if (bytes.mid(4, 4) != QByteArray::fromHex("000007e8"))
        return false;
    bytes.replace(4, 4, QByteArray::fromHex("000007e7"));
    return f.seek(0) && f.write(bytes) == bytes.size();
}

inline NewReturnAnswers answersFor(const QString& first, const QString& last)
{
    NewReturnAnswers answers;
    answers.firstName = CString(first);
    answers.lastName = CString(last);
    answers.birthDate = QDate(1980, 1, 1);
    answers.province = PROV_ON;
    return answers;
}

// A data column "province" with a row for each province a plug-in serves, named by the province.
inline void addProvinceRows()
{
    QTest::addColumn<int>("province");
    for (int p = 1; p <= kProvinceCount; ++p)
        if (FormCatalog::isProvinceSupported(p))
            QTest::newRow(qPrintable(QString(FormCatalog::provinceName(p)))) << p;
}

} // namespace AppTest

// A main for suites that need the application object: a fresh document
// folder per run, stand-in plug-ins, no update check, the program's return views.
#define APP_TEST_MAIN(TestClass)                                                                            \
    int main(int argc, char** argv)                                                                        \
    {                                                                                                      \
        QTemporaryDir home;                                                                                \
        qputenv("QUILLORA_DOC_DIR", (home.path() + "/docs/2024").toUtf8());                                \
        qputenv("QUILLORA_KEY_DIR", (home.path() + "/keys").toUtf8());                                     \
        TabWndApp* app = TabWndApp::initMainApp(argc, argv);                                               \
        app->setUpdateCheckEnabled(false);                                                                 \
        CMultiProvsTaxMgr::setPluginDirectory(QStringLiteral(APP_TEST_PLUGIN_DIR));                         \
        if (app->initApp() != 0)                                                                           \
            return 1;                                                                                      \
        installReturnViews();                                                                              \
        TestClass tc;                                                                                      \
        return QTest::qExec(&tc, argc, argv);                                                              \
    }
