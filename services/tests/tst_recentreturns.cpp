#include "AppServices.h"
#include "ScriptedPrompts.h"
#include "TestSupport.h"
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

using namespace TestSupport;

namespace {
int historyRows(AppServices& app, const QString& path)
{
    QSqlQuery q(app.dbManager().database());
    q.prepare("select count(*) from tb_retfile where filepath=:p");
    q.bindValue(":p", path);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

void ageAllRows(AppServices& app)
{
    QSqlQuery q(app.dbManager().database());
    QVERIFY(q.exec("update tb_retfile set open_time='2020-01-01 00:00:00'"));
}

QStringList column(ReturnFileEntriesModel& model, int col)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.data(model.index(row, col)).toString();
    return out;
}
}

class TestRecentReturns : public QObject
{
    Q_OBJECT
private slots:
    void modelShape()
    {
        ReturnFileEntriesModel model;
        model.append(new ReturnFileEntry(4, "Ann Lee & Tom Lee", "2024-04-01 10:00:00", "/r/lee.r24"));
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Tax Payer's Name"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Last Open Time"));
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("Return File Path"));
        QVERIFY(!model.headerData(3, Qt::Horizontal).isValid());
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QCOMPARE(model.data(model.index(0, 1), Qt::EditRole).toString(), QString("2024-04-01 10:00:00"));
        QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
        QCOMPARE(model.getFilePath(0), QString("/r/lee.r24"));
        QCOMPARE(model.getFilePath(1), QString());
        QCOMPARE(model.getFilePath(-1), QString());
        QVERIFY(model.getElementData(1) == nullptr);
        QCOMPARE(model.remove(QModelIndex()), 0);
        QCOMPARE(model.count(), 1);
    }

    void clearingAnEmptyModelEmitsNothing()
    {
        ReturnFileEntriesModel model;
        QSignalSpy removing(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
        model.clear();
        QCOMPARE(removing.count(), 0);
        model.append(new ReturnFileEntry(1, "a", "t", "p"));
        model.append(new ReturnFileEntry(2, "b", "t", "q"));
        model.clear();
        QCOMPARE(removing.count(), 1);
        QCOMPARE(removing.at(0).at(1).toInt(), 0);
        QCOMPARE(removing.at(0).at(2).toInt(), 1);
        QCOMPARE(model.rowCount(), 0);
    }

    void entriesLoadNewestFirstAndFilter()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        AppServices& app = *f.app;
        QVERIFY(app.saveReturnEntry("Ann Lee", "Tom Lee", "/r/lee.r24") > 0);
        ageAllRows(app);
        QVERIFY(app.saveReturnEntry("Bob Roy", "", "/r/roy.r24") > 0);
        ReturnFileEntriesModel* model = app.loadReturnEntriesIntoModel(QString());
        QCOMPARE(column(*model, 0), QStringList({"Bob Roy", "Ann Lee & Tom Lee"}));
        QCOMPARE(column(*model, 2), QStringList({"/r/roy.r24", "/r/lee.r24"}));
        app.loadReturnEntriesIntoModel("Tom");
        QCOMPARE(column(*model, 0), QStringList({"Ann Lee & Tom Lee"}));

        // Opening the same file again leaves one row, now on top.
        ageAllRows(app);
        QVERIFY(app.saveReturnEntry("Ann Lee", "", "/r/lee.r24") > 0);
        app.loadReturnEntriesIntoModel(QString());
        QCOMPARE(column(*model, 0), QStringList({"Ann Lee", "Bob Roy"}));
        QCOMPARE(historyRows(app, "/r/lee.r24"), 1);
    }

    // The filter is plain text: % and _ match only themselves.
    void filterWildcardsAreText_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("%") << "%" << QStringList{"Cy 100% Ng"};
        QTest::newRow("_") << "_" << QStringList{"Di_Mo"};
        QTest::newRow("i_M") << "i_M" << QStringList{"Di_Mo"};
        QTest::newRow("_ is no single letter") << "Bob_Roy" << QStringList();
        QTest::newRow("backslash") << "\\" << QStringList();
        QTest::newRow("plain part") << "Ng" << QStringList{"Cy 100% Ng"};
    }
    void filterWildcardsAreText()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        AppServices& app = *f.app;
        for (const char* name : {"Bob Roy", "Cy 100% Ng", "Di_Mo"})
            QVERIFY(app.saveReturnEntry(name, "", QStringLiteral("/r/%1.r24").arg(name)) > 0);
        ReturnFileEntriesModel* model = app.loadReturnEntriesIntoModel(filter);
        QCOMPARE(column(*model, 0), shown);
    }

    void removingTheOnlyRowDeletesTheFile()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        AppServices& app = *f.app;
        const QString file = f.root() + "/ann.r24";
        writeFile(file, "return");
        app.saveReturnEntry("Ann", "", file);
        ReturnFileEntriesModel* model = app.loadReturnEntriesIntoModel(QString());
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(app.removeReturnEntry(model->index(0, 0)), 1);
        QCOMPARE(model->rowCount(), 0);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(historyRows(app, file), 0);
        QCOMPARE(app.removeReturnEntry(model->index(0, 0)), 0);
    }

    void aFileAlreadyGoneStillLeavesTheList()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        AppServices& app = *f.app;
        app.saveReturnEntry("Gone", "", f.root() + "/gone.r24");
        ReturnFileEntriesModel* model = app.loadReturnEntriesIntoModel(QString());
        QCOMPARE(app.removeReturnEntry(model->index(0, 0)), 1);
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(historyRows(app, f.root() + "/gone.r24"), 0);
    }

    // A file that cannot be deleted is reported and keeps its history row.
    void failedDeleteIsReportedAndChangesNothing()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        AppServices& app = *f.app;
        const QString stuck = f.root() + "/stuck.r24";
        writeFile(stuck + "/inside", "x"); // a non-empty folder: no file delete removes it
        app.saveReturnEntry("Stuck", "", stuck);
        ReturnFileEntriesModel* model = app.loadReturnEntriesIntoModel(QString());
        QCOMPARE(app.removeReturnEntry(model->index(0, 0)), -1);
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(historyRows(app, stuck), 1);
        QVERIFY(QFileInfo::exists(stuck));
    }
};

QTEST_MAIN(TestRecentReturns)
#include "tst_recentreturns.moc"
