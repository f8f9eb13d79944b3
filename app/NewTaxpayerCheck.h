#pragma once
#include <QString>

class QWidget;

// The checks a new return's taxpayer passes before anything is created: the
// name and S.I.N. as the return's own review wants them, and a question when
// a return for that S.I.N. is already in the recent list. Each refusal is
// told to the user.
namespace NewTaxpayerCheck {

enum Result { Accepted, BadName, BadSin, SinListed };

// sinDigits: the S.I.N. without blanks or mask characters.
Result check(const QString& first, const QString& last, const QString& sinDigits, const QString& sinAsTyped,
             QWidget* parent);

} // namespace NewTaxpayerCheck
