#include "ExtraDbConnection.h"
#include "AppServices.h"

ExtraDbConnection::ExtraDbConnection(AppServices& app, const QString& connectionName)
    : m_app(app), m_name(connectionName)
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_app.openExtraDBHandle(m_db);
}

ExtraDbConnection::~ExtraDbConnection()
{
    m_app.closeExtraDBHandle(m_db);
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}
