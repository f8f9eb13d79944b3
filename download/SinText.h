#pragma once
#include <QString>

// A S.I.N. as the download uses it: the nine digits only, the agency's
// identifier of a taxpayer (hashed), and the masked form that is the only
// one messages and logs may show.
namespace SinText {

// The nine digits of text with blanks and dashes dropped; empty when text is
// not a nine-digit S.I.N. in any such spacing.
QString normalised(const QString& text);
// 64 lower-case hexadecimal characters: SHA-256 of the normalised S.I.N.
QString identifier(const QString& sin);
// "xxxxx" followed by the last four digits; "xxxxxxxxx" when fewer are known.
QString masked(const QString& sin);

} // namespace SinText
