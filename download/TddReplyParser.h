#pragma once
#include "NoticeData.h"
#include "TddPersonData.h"
#include <QByteArray>
#include <QSqlDatabase>
#include <QStringList>
#include <memory>
#include <vector>

// One taxpayer's item of a delivery reply that belongs to a requested S.I.N.
struct TddReplyItem
{
    QString sin; // nine digits
    std::unique_ptr<TDDTaxDataOnePerson> person;
    QByteArray xml; // the item as a standalone document
};

struct TddReply
{
    int itemCount = 0; // items met, matched or not
    int skipped = 0;   // items of no requested S.I.N. or naming no taxpayer
    std::vector<TddReplyItem> matched;
};

// Reads the agency's tax-data delivery reply and stores its items.
namespace TddReplyParser {

// Splits the reply into one person per item and matches each to the
// requested S.I.N.s by the agency's hashed identifier. A reply that is not
// XML, is a SOAP fault or holds no delivery gives false and a message in
// error; then nothing in out is to be used.
bool parseTaxData(const QByteArray& reply, const QStringList& requestedSins, int taxYear, TddReply* out,
                  QString* error);

// Splits a notice-of-assessment reply into one person per item and matches
// each to the requested S.I.N.s as above; each matched item's account number
// is masked. Failures as above; an item that names no taxpayer also fails
// the whole reply, so that nothing of it is used.
bool parseNoticeData(const QByteArray& reply, const QStringList& requestedSins, int taxYear, NoticeReply* out,
                     QString* error);

// Stores each matched person, replacing the taxpayer's earlier download.
// The number stored; every failure is added to errors.
int storeTaxData(QSqlDatabase& db, const TddReply& reply, QStringList* errors);

} // namespace TddReplyParser
