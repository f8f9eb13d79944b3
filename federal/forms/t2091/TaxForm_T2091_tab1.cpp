#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "PlaceTables.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include "TaxData_T2091.h"
#include "TaxForm_T2091_Pages.h"
#include <QGridLayout>
#include <QLabel>

namespace {
constexpr int kBoxHeight = 25;

const std::vector<T2091Page::Line> kDesignatedYears = {
    {"1", "a) Years designated after 1981", "fld_year1", T2091Page::Years, nullptr},
    {"2", "b) Years designated after 1971 and before 1982", "fld_year2", T2091Page::Years, nullptr},
    {"3", "Total number of years designated (line 1 plus line 2) - code 9956", "fld_9956",
     T2091Page::CalculatedYears, "Calculated: line 1 plus line 2."},
};

const std::vector<T2091Page::Line> kInformation = {
    {"4", "Total number of years designated (line 3 from above)", "fld_Year1Total", T2091Page::CalculatedYears,
     "Calculated: line 3."},
    {"5", "Years owned after 1981", "fld_Years2After1981", T2091Page::Years, nullptr},
    {"6", "Years owned after 1971 and before 1982", "fld_Years2Before1982", T2091Page::Years, nullptr},
    {"7", "Total number of years owned (line 5 plus line 6)", "fld_Year2Total", T2091Page::CalculatedYears,
     "Calculated: line 5 plus line 6."},
    {"8", "Proceeds of disposition or deemed disposition", "fld_7", T2091Page::Amount, nullptr},
    {"9", "Outlays and expenses related to the disposition", "fld_8", T2091Page::Amount, nullptr},
    {"10",
     "Adjusted cost base at the time of disposition (if you or your spouse or common-law partner filed Form T664 "
     "or T664(Seniors) for this property, do not take into consideration any increase to the adjusted cost base as "
     "a result of that election)",
     "fld_9", T2091Page::Amount, nullptr},
    {"11", "Adjusted cost base on December 31, 1981", "fld_10", T2091Page::Amount, nullptr},
    {"12", "Fair market value on December 31, 1981", "fld_11", T2091Page::Amount, nullptr},
    {"13", "Adjustments to the cost base made after 1981 (for example, capital expenditures)", "fld_12",
     T2091Page::Amount, nullptr},
};

template <class W>
W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setMinimumHeight(kBoxHeight);
    return w;
}
} // namespace

TaxForm_T2091_tab1::TaxForm_T2091_tab1(int tab, CTaxData_Form* form, QWidget* parent) : T2091Page(tab, form, parent)
{
    begin("TaxForm_T2091_tab1");
    note(tr2("Use this form to designate a property as a principal residence and to calculate the capital gain for "
             "the year."));
    addProperty();
    addDesignation();
    heading(tr2("Information needed to calculate the capital gain"));
    note(tr2("Number of tax years for which the property is designated as a principal residence, and number of tax "
             "years ending after the acquisition date in which you owned the property (jointly with another person "
             "or otherwise):"));
    lines(kInformation);
    end();
    // Years owned come from the year of acquisition when one is typed.
    for (const char* name : {"fld_Years2After1981", "fld_Years2Before1982"})
        if (auto* box = findChild<DoubleLineEdit*>(QLatin1String(name)))
            box->setToolTip(tr2("Worked out from the year of acquisition when one is entered; otherwise as typed."));
}

void TaxForm_T2091_tab1::addProperty()
{
    heading(tr2("Description of property"));
    auto* box = new QWidget(this);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    auto caption = [&](const char* text, int row, int column, int span = 1) {
        auto* l = new QLabel(tr2(text), box);
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        g->addWidget(l, row, column, 1, span);
    };
    caption("Address", 0, 0, 3);
    caption("City", 0, 3, 2);
    caption("Province or state", 0, 5, 2);
    g->addWidget(named<StringLineEdit>(box, "fld_addr"), 1, 0, 1, 3);
    g->addWidget(named<StringLineEdit>(box, "fld_city"), 1, 3, 1, 2);
    auto* province = named<CT1ComboBox>(box, "fld_iprov");
    province->LoadProvs();
    province->setFocusPolicy(Qt::StrongFocus);
    g->addWidget(province, 1, 5, 1, 2);
    caption("Country (3 letters)", 2, 0, 3);
    caption("Postal code", 2, 3);
    caption("Year of acquisition", 2, 4, 1);
    caption("Proceeds of disposition", 2, 5, 2);
    auto* country = named<CT1ComboBox>(box, "fld_iCountry");
    country->LoadCountries();
    country->setFocusPolicy(Qt::StrongFocus);
    g->addWidget(country, 3, 0, 1, 2);
    auto* code = named<StringLineEdit>(box, "fld_country");
    code->setReadOnly(true);
    code->setToolTip(tr2("Calculated: the code of the country chosen."));
    g->addWidget(code, 3, 2);
    auto* postcode = named<StringLineEdit>(box, "fld_postcode");
    postcode->setMaxLength(20);
    g->addWidget(postcode, 3, 3);
    auto* year = named<StringLineEdit>(box, "fld_9955");
    year->setMaxLength(4);
    g->addWidget(year, 3, 4);
    g->addWidget(named<DoubleLineEdit>(box, "fld_9954"), 3, 5, 1, 2);
    auto* period = named<StyledCheckBox>(box, "fld_ws_bRptPeriod1");
    period->setText(tr2("Disposed before June 25, 2024"));
    period->setFocusPolicy(Qt::StrongFocus);
    g->addWidget(period, 4, 4, 1, 3);
    addRow(box);
}

void TaxForm_T2091_tab1::addDesignation()
{
    heading(tr2("Designation"));
    auto* box = new QWidget(this);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    g->setColumnStretch(3, 1);
    g->addWidget(new QLabel(tr2("I,"), box), 0, 0);
    auto* rep = named<StringLineEdit>(box, "fld_RepName");
    rep->setMinimumWidth(240);
    g->addWidget(rep, 0, 1);
    auto* repText = new QLabel(tr2(", the legal representative for the Estate of the Late"), box);
    repText->setObjectName(QStringLiteral("DESC_LEGALREP"));
    g->addWidget(repText, 0, 2, 1, 2);
    auto* name = named<StringLineEdit>(box, "fld_Name");
    name->setReadOnly(true);
    name->setToolTip(tr2("Filled from the identification of the return."));
    g->addWidget(name, 1, 1);
    auto* statement = new QLabel(tr2(", hereby designate the property described above to have been my principal "
                                     "residence for the following number of tax years ending after the acquisition "
                                     "date:"),
                                 box);
    statement->setWordWrap(true);
    g->addWidget(statement, 1, 2, 1, 2);
    addRow(box);
    lines(kDesignatedYears);
    note(tr2("For those years after 1981, I also confirm that neither I, nor my spouse or common-law partner, nor "
             "any child of mine under 18 and unmarried, designated any other property as a principal residence; for "
             "the years I was under 18 and unmarried, neither my parents nor any brother or sister under 18 and "
             "unmarried did. For those years before 1982, I confirm that I have not designated any other property as "
             "my principal residence."));
    auto* signRow = new QWidget(this);
    auto* h = new QGridLayout(signRow);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(tr2("Signature date"), signRow), 0, 0);
    auto* date = named<StyledDateEdit>(signRow, "fld_SignDate");
    date->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    date->setFocusPolicy(Qt::StrongFocus);
    h->addWidget(date, 0, 1);
    h->setColumnStretch(2, 1);
    addRow(signRow);
}

void TaxForm_T2091_tab1::GetDataFromDoc()
{
    const auto* form = formAs<TaxData_T2091>();
    // The same box holds a province for Canada and a state for the United
    // States: its list follows the country before the box is filled.
    const bool states = form && form->listsStates();
    auto* province = findChild<CT1ComboBox*>(QStringLiteral("fld_iprov"));
    if (province && states != m_showsStates) {
        if (states)
            province->LoadUSStates();
        else
            province->LoadProvs();
        m_showsStates = states;
    }
    T2091Page::GetDataFromDoc();
    // Only a T1255 names a legal representative.
    const bool representative = form && form->isT1255();
    for (const char* name : {"DESC_LEGALREP", "fld_RepName"})
        if (auto* w = findChild<QWidget*>(QLatin1String(name)))
            w->setVisible(representative);
}
