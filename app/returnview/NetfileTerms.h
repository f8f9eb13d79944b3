#pragma once
#include <QString>

class QWidget;

// The NETFILE terms the taxpayer must accept before the return goes: fetched
// from the agency (those of a re-filing when refile) and shown in the terms
// dialog. Returns 0 with agreement 1 when accepted; 10 with agreement 2 when
// the dialog was closed without acceptance; otherwise the exchange's code,
// after a message saying why (agreement unchanged).
int NetfileSOAP_request1(int& agreement, bool refile, QWidget* parent);

namespace NetfileTerms {
// The agency's public page on the re-filing terms.
QString refileTermsPage();
// The link the dialog shows: the fixed page for a re-filing, else the
// agency's link when it is an https address (empty otherwise).
QString shownLink(bool refile, const QString& replyTarget);
}
