#include "StatementFields.h"
#include "TaxTypes.h"
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace StatementFields {

namespace {


struct Kept
{
    std::vector<int> forms;  // empty: every statement
    QStringList names;
    const char* why;
};

QStringList fifthPartnership()
{
    QStringList names;
    for (const char* stem : {"fld_name_", "fld_address_", "fld_cityprov_", "fld_postcode_", "fld_begin_", "fld_end_",
                             "fld_partnershipID_", "fld_industrycode_", "fld_taxshelterID_", "fld_share_",
                             "fld_GSTNumber_", "fld_lastyear_", "fld_accountmethod_", "fld_businesstype_",
                             "fld_grossincome_", "fld_netincome_"})
        names << QLatin1String(stem) + QLatin1Char('5');
    return names;
}

const std::vector<Kept>& table()
{
    static const std::vector<Kept> kept = {
        {{},
         {"fld_share_reserved"},
         "the shared statement's reserved amount: stored with every sharable form, used by none"},
        {{},
         {"fld_extra_cca", "fld_extra_cca_count"},
         "a count of capital cost allowance rows beyond the 18 of Area A, which no statement has, and its flag "
         "(the business statement sets the flag from the count when it is stored)"},
        {{FORM_T2125, FORM_T2125_COMMISSION},
         {"fld_busi_return_notused", "fld_prof_wip1_notused", "fld_prof_b4_wip2_notused"},
         "lines the statement no longer has, kept for the files that carry them"},
        {{FORM_T1163},
         {"fld_contact_prov"},
         "the contact person's province as a text, from the files written before it became a choice "
         "(fld_iContactProv, the one the page shows and the filing sends)"},
        {{FORM_T1163},
         {"fld_accountmethodforprint"},
         "a print copy of the accounting method that nothing prints: the page and the filing read fld_accountmethod"},
        {{FORM_T5013},
         fifthPartnership(),
         "a fifth partnership that older files may hold: the summary, its totals, checks, filing and barcode "
         "take four, so a fifth is kept in the file but never shown nor counted"},
    };
    return kept;
}

} // namespace

QString keptWithoutBox(int formType, const QString& name)
{
    for (const Kept& k : table()) {
        const bool form = k.forms.empty() || std::find(k.forms.begin(), k.forms.end(), formType) != k.forms.end();
        if (form && k.names.contains(name))
            return QString::fromLatin1(k.why);
    }
    return {};
}

} // namespace StatementFields
