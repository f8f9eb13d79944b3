#include "SlipRules.h"
#include "Money.h"

namespace SlipRules {

void floorAtZero(std::initializer_list<CFloatField*> amounts)
{
    for (CFloatField* a : amounts)
        a->floorAtZero();
}

void holdBetween(CFloatField& amount, double low, double high)
{
    if (amount.value() < low)
        amount = low;
    else if (amount.value() > high)
        amount = high;
}

bool isCanadianCurrency(const QString& currency)
{
    const QString c = currency.trimmed();
    return c.isEmpty() || c.compare(QLatin1String("CAD"), Qt::CaseInsensitive) == 0;
}

double settledExchangeRate(const QString& currency, double rate)
{
    if (isCanadianCurrency(currency))
        return 1.0;
    const bool neutral = IsZeroAmount(rate) || IsZeroAmount(rate - 1.0);
    if (currency.trimmed().compare(QLatin1String("USD"), Qt::CaseInsensitive) == 0)
        return neutral ? kUsdRate2024 : rate;
    return IsZeroAmount(rate) ? 1.0 : rate;
}

bool isDentalCodeAccepted(const CStringField& code)
{
    if (code.IsEmptyIfRemoveBlank())
        return true;
    const QChar first = code.str().at(0);
    return first >= QLatin1Char('1') && first <= QLatin1Char('5');
}

void applyTitle(CString& name, const CStringField* title, TitleRule rule)
{
    if (!title)
        return;
    switch (rule) {
    case TitleRule::None:
        break;
    case TitleRule::IgnoreBlank:
        if (!title->IsEmptyIfRemoveBlank())
            name = title->str();
        break;
    case TitleRule::AnyText:
        if (!title->str().isEmpty())
            name = title->str();
        break;
    }
}

}
