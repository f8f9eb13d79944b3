#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <memory>

class CFamilyTaxData;
class DataAFR;
class IndividualTaxData;
class TDDTaxDataOnePerson;

// Applies one person's downloaded tax data to that person's return: slips
// become return slips (marked as auto-filled), RRSP receipts go to Schedule 7,
// T5008 dispositions to Schedule 3's extra share rows, T1204 payments to a new
// T2125, and the instalments, tuition carry-forwards, training credit limit,
// RRSP limit and HBP/LLP repayments to the T1, the schedules and the
// last-year amounts, each only as far as the options allow.
//
// Running it again replaces what the earlier run made (slips of the chosen
// types, the T2125s of T1204 slips, the share rows of T5008 slips) rather
// than adding it again; what the user entered stays.
namespace ReturnAutoFill {

// Applies the data to the person; marks the return as auto-filled on today.
// The caller closes any page showing one of the person's slips first: the
// slips of an earlier auto-fill are freed. Nothing is recalculated.
void apply(IndividualTaxData& person, const TDDTaxDataOnePerson& data, const DataAFR& options,
           const QDate& today = QDate::currentDate());

// The person's data rebuilt from its stored download (the reply item's XML);
// null, with the reason in error, when it cannot be read or names no taxpayer.
std::unique_ptr<TDDTaxDataOnePerson> personFromStored(const QByteArray& itemXml, int taxYear, QString* error);

// The stored download as the data of the person the return view shows;
// null, with the reason in error, when it cannot be read or belongs to
// another S.I.N. (the message shows it masked).
std::unique_ptr<TDDTaxDataOnePerson> dataForPersonOnView(const CFamilyTaxData& family, const QByteArray& itemXml,
                                                         int taxYear, QString* error);

// Reads the stored download, applies it and recalculates, without a view: reads the stored download, applies it
// to the person the return view shows and recalculates the return. When the
// download cannot be read nothing in the return changes and false is returned
// with the reason; a failed recalculation also gives false with its reason.
bool applyStored(CFamilyTaxData& family, const QByteArray& itemXml, int taxYear, const DataAFR& options,
                 QString* error);

} // namespace ReturnAutoFill
