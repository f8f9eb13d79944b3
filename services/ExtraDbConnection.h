#pragma once
#include <QSqlDatabase>
#include <QString>

class AppServices;

// A worker thread's own connection to the program's database, under its own
// name, for one piece of work: opened on construction, closed and removed on
// destruction. Create and destroy it on the thread that uses it.
class ExtraDbConnection
{
public:
    ExtraDbConnection(AppServices& app, const QString& connectionName);
    ~ExtraDbConnection();
    ExtraDbConnection(const ExtraDbConnection&) = delete;
    ExtraDbConnection& operator=(const ExtraDbConnection&) = delete;

    bool isOpen() const { return m_db.isOpen(); }
    QSqlDatabase& database() { return m_db; }

private:
    AppServices& m_app;
    QString m_name;
    QSqlDatabase m_db;
};
