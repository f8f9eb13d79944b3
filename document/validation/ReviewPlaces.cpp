#include "ReviewPlaces.h"
#include "FormCatalog.h"
#include "TaxData_T1New.h"
#include <QRegularExpression>

namespace {

// The messages were written for the four-page paper T1 and its two-page
// Schedule 1; the program shows those lines on these tabs.
struct PaperPage
{
    const char* form;  // "T1" or "Schedule 1"
    int page;          // 0: the last page
    TaxData_T1New::Page tab;
};
const PaperPage kPaperPages[] = {
    {"T1", 1, TaxData_T1New::IdentificationTab}, {"T1", 2, TaxData_T1New::TotalIncomeTab},
    {"T1", 3, TaxData_T1New::NetIncomeTab},      {"T1", 4, TaxData_T1New::RefundTab},
    {"T1", 0, TaxData_T1New::RefundTab},         {"Schedule 1", 1, TaxData_T1New::FederalTaxTab},
    {"Schedule 1", 2, TaxData_T1New::NetTaxTab},
};

QString tabOf(const QString& form, int page)
{
    for (const PaperPage& p : kPaperPages)
        if (form == QLatin1String(p.form) && page == p.page)
            return TaxData_T1New::pageTitle(p.tab);
    return QString();
}

} // namespace

namespace ReviewPlaces {

QString withTabTitles(const QString& message, bool ofT1)
{
    // "page 2 of form T1", "the last page of T1", "page 1 of Schedule 1"; a
    // page of any other form ("page 1 of T1032") is left as it is.
    static const QRegularExpression page(
        QStringLiteral("\\b(?:the )?(?:(last) page|page ([1-4])\\b)(?: of (?:form )?(T1|Schedule 1)\\b|(?! of ))"));
    QString out;
    int from = 0;
    QRegularExpressionMatchIterator it = page.globalMatch(message);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const bool named = !m.captured(3).isEmpty();
        const QString form = named ? m.captured(3) : QStringLiteral("T1");
        const QString tab = tabOf(form, m.captured(1).isEmpty() ? m.captured(2).toInt() : 0);
        if (tab.isEmpty() || (!named && !ofT1))
            continue;
        out += message.mid(from, m.capturedStart() - from);
        out += QStringLiteral("the %1 tab").arg(tab);
        if (named)
            out += QStringLiteral(" of T1");
        from = m.capturedEnd();
    }
    return out + message.mid(from);
}

QStringList boxNames(const QString& message)
{
    static const QRegularExpression named(QStringLiteral("\\b(line|field|filed|box)\\s+(\\d{2,5}[A-Z]?)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    auto add = [&names](const QString& name) {
        if (!names.contains(name))
            names << name;
    };
    QRegularExpressionMatchIterator it = named.globalMatch(message);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString number = m.captured(2);
        if (m.captured(1).compare(QLatin1String("box"), Qt::CaseInsensitive) == 0) {
            add(QStringLiteral("box_") + number);
            continue;
        }
        if (number.size() < 3)
            continue;
        add(QStringLiteral("fld_") + number);
        // Lines of five digits ending in 00 keep their three-digit field names.
        if (number.size() == 5 && number.endsWith(QLatin1String("00")))
            add(QStringLiteral("fld_") + number.left(3));
    }
    return names;
}

bool aboutT1(const QString& message)
{
    static const QRegularExpression t1(QStringLiteral("\\b(?:T1|Schedule 1)\\b(?!\\d)"));
    static const QRegularExpression line(QStringLiteral("\\b(?:line|field|filed)\\s+\\d{3,5}\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return t1.match(message).hasMatch() || line.match(message).hasMatch();
}

int formOfNamedLine(const QString& message)
{
    static const QRegularExpression named(
        QStringLiteral("\\b(?:line|field|filed|feild)\\s+\\d{3,5}(?:/\\d{3,5})?\\s+(?:of|in)\\s+"
                       "(?:Chart [A-Z] of\\s+)?(?:form\\s+)?(Schedule\\s+\\d+|T\\d{3,4}[A-Z]*)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = named.match(message);
    if (!m.hasMatch())
        return 0;
    QString form = m.captured(1).simplified();
    form[0] = form.at(0).toUpper();
    // The T1's own lines (Schedule 1 is on its tabs) go by aboutT1.
    if (form == QLatin1String("Schedule 1"))
        return 0;
    return FormCatalog::federalFormTitled(form);
}

bool aboutPreferences(const QString& message)
{
    return message.contains(QLatin1String("Start | Preference"));
}

} // namespace ReviewPlaces
