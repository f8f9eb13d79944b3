#include "NewTaxpayerCheck.h"
#include "AppServices.h"
#include "Checks.h"
#include "Prompt.h"
#include <QDir>

namespace NewTaxpayerCheck {

Result check(const QString& first, const QString& last, const QString& sinDigits, const QString& sinAsTyped,
             QWidget* parent)
{
    // The same rules the return's own review applies to the T1.
    if (last.trimmed().isEmpty()) {
        gMsgInformation(QStringLiteral("Please enter the firstname and lastname."), parent);
        return BadName;
    }
    if (!CheckName(first.trimmed().toUtf8().constData()) || !CheckName(last.trimmed().toUtf8().constData())) {
        gMsgInformation(QStringLiteral("Please correct the tax payer's name. Name should start and end with an alpha "
                                       "character; no '.', '/', '&' etc."),
                        parent);
        return BadName;
    }
    if (!CheckSIN(sinDigits)) {
        gMsgInformation(QStringLiteral("The SIN (Social Insurance Number) is not valid, it should be 9 digits only, "
                                       "no spaces or dashes."),
                        parent);
        return BadSin;
    }
    AppServices* app = AppServices::instance();
    const QString existing = app ? app->recentReturnWithSin(sinDigits) : QString();
    if (!existing.isEmpty()
        && gMsgQuestion(QStringLiteral("A return for S.I.N. %1 is already in the recent list:\n%2\n\nDo you still "
                                       "want to create a new return for this S.I.N.?")
                            .arg(sinAsTyped, QDir::toNativeSeparators(existing)),
                        parent)
               != PromptService::Yes)
        return SinListed;
    return Accepted;
}

} // namespace NewTaxpayerCheck
