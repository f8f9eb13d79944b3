/*
 * Checks the text that forms print, using small forms with real Qt widgets on their pages. Each
 * form's getUIPages builds its page, whose boxes carry field names as object names;
 * PrintedForm::of turns that page into lines of number, caption and value, which the tests compare
 * as joined strings. Captions come from neighbouring cells, so the grid positions are test data:
 * moving a widget can change the expected text. PrintedFormTables keeps what was learned from one
 * form's page for others of its kind, and its shared instance must be cleared between tests. The
 * last tests check FieldPrintText by itself, without a page.
 */
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "FieldPrintText.h"
#include "PageLines.h"
#include "PrintJobData.h"
#include "PrintedForm.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include "TaxDataForm.h"
#include "UnderlineLabel.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// A small form with one field of each kind a page shows.
class LinesForm : public CTaxData_Form
{
public:
    LinesForm() : CTaxData_Form(FORM_T1)
    {
        addFields({QL_FIELD(fld_SinNum), QL_FIELD(fld_Employment), QL_FIELD(fld_Volunteer), QL_FIELD(fld_Share),
                   QL_FIELD(fld_Rate), QL_FIELD(fld_Marital), QL_FIELD(fld_Resident), QL_FIELD(fld_Elect),
                   QL_FIELD(fld_DOB), QL_FIELD(fld_Other), QL_FIELD(fld_Hidden), QL_FIELD(fld_Total),
                   QL_FIELD(fld_Pension), QL_FIELD(fld_Dues), QL_FIELD(fld_SpouseName), QL_FIELD(fld_Province),
                   QL_FIELD(fld_SpouseDOB), QL_FIELD(fld_Proceeds_1), QL_FIELD(fld_Cost_1),
                   QL_FIELD(fld_Proceeds_2), QL_FIELD(fld_Cost_2)});
    }
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override { name = QStringLiteral("Lines test form"); }

    // Read in LinesPage's constructor, so a change takes effect only on pages built after it.
    bool fixedLayout = false;  // else its page says its layout follows the values
    // When false, LinesPage hides both date boxes but leaves their captions in place.
    bool showsDates = true;
    CStringField fld_SinNum{0, "", 12};
    CFloatField fld_Employment{0.0, 10100};
    CFloatField fld_Volunteer{0.0, 10105};
    CPercentField fld_Share;
    CNumberField fld_Rate;
    // Starts at -1 because 0 is a real answer: the first item of a list, or the button whose name
    // ends in _0.
    CIntField fld_Marital{-1};
    CIntField fld_Resident{-1};
    CBoolField fld_Elect;
    CDateField fld_DOB;
    CFloatField fld_Other{0.0, 13000};
    CFloatField fld_Hidden{0.0, 13500};
    CFloatField fld_Total{0.0, 15000};
    CFloatField fld_Pension{0.0, 52};
    CFloatField fld_Dues{0.0, 44};
    CStringField fld_SpouseName{0, "", 40};
    CIntField fld_Province{-1};
    CDateField fld_SpouseDOB;
    CFloatField fld_Proceeds_1;  // a table of two rows
    CFloatField fld_Cost_1;
    CFloatField fld_Proceeds_2;
    CFloatField fld_Cost_2;
};

// Makes a child of parent whose object name ties it to a field. A suffix can mean three things:
// the value of a choice (fld_Resident_1 stands for 1), a second box for the same field
// (fld_Total_1), or simply part of a declared field's name (fld_Cost_1). The name is copied into a
// QString at once, so callers may pass the temporary that qPrintable gives.
template <class W> W* named(const char* name, QWidget* parent)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Laid out as the Designer forms are: caption, line number, entry and the
// index at the margin in one grid row; a question above its buttons; a group
// box with a grid of its own; a carried copy of a line beside it.
class LinesPage : public BaseTaxPage
{
public:
    LinesPage(CTaxData_Form* form, QWidget* parent) : BaseTaxPage("Income", form, parent)
    {
        auto* top = new QVBoxLayout(this);
        auto* grid = new QGridLayout;
        top->addLayout(grid);
        int row = 0;
        // A heading with no entry in its row. It must not run into the caption of the line below,
        // which prints as "Social insurance number" alone, nor show its bold tags.
        grid->addWidget(new QLabel(QStringLiteral("<b>Identification</b>"), this), row++, 0);
        // Widgets of one grid row share the same value of row, and the last one placed advances it
        // with row++. A widget added after that lands in the next row and takes a different
        // caption.
        grid->addWidget(new UnderlineLabel(QStringLiteral("Social insurance number"), this), row, 0);
        grid->addWidget(named<StringLineEdit>("fld_SinNum", this), row++, 2);
        grid->addWidget(new UnderlineLabel(QStringLiteral("Employment income (box 14)"), this), row, 0);
        grid->addWidget(new QLabel(QStringLiteral("10100"), this), row, 1);
        grid->addWidget(named<DoubleLineEdit>("fld_Employment", this), row, 2);
        grid->addWidget(new QLabel(QStringLiteral("1"), this), row++, 3);
        grid->addWidget(new UnderlineLabel(QStringLiteral("Emergency volunteers"), this), row, 0);
        grid->addWidget(new QLabel(QStringLiteral("10105"), this), row, 1);
        grid->addWidget(named<DoubleLineEdit>("fld_Volunteer", this), row++, 2);
        grid->addWidget(new UnderlineLabel(QStringLiteral("Your share"), this), row, 0);
        grid->addWidget(named<DoubleLineEdit>("fld_Share", this), row, 2);
        // The sign beside the box is neither a line number nor part of the caption: 50.0 prints as
        // "50.00 %" under "Your share", with a single sign.
        grid->addWidget(new QLabel(QStringLiteral("%"), this), row++, 3);
        grid->addWidget(new UnderlineLabel(QStringLiteral("Exchange rate"), this), row, 0);
        auto* rate = named<DoubleLineEdit>("fld_Rate", this);
        // With four decimals 0.205 keeps its third digit, and it prints as "0.205" without being
        // padded to 0.2050.
        rate->setDecimals(4);
        grid->addWidget(rate, row++, 2);
        grid->addWidget(new QLabel(QStringLiteral("Marital status"), this), row, 0);
        auto* marital = named<QComboBox>("fld_Marital", this);
        // The field holds the index of an item, so the order of this list matters: 1 prints
        // "Living common-law" and 2 prints "Single". An index past the end prints nothing.
        marital->addItems({QStringLiteral("Married"), QStringLiteral("Living common-law"), QStringLiteral("Single")});
        grid->addWidget(marital, row++, 2);
        grid->addWidget(new QLabel(QStringLiteral("Were you a resident of Canada all year?"), this), row++, 0);
        auto* answers = new QHBoxLayout;
        auto* yes = named<QRadioButton>("fld_Resident_1", this);
        // The ampersand marks a keyboard shortcut in Qt, so the answer has to print as "Yes"
        // without it.
        yes->setText(QStringLiteral("&Yes"));
        auto* no = named<QRadioButton>("fld_Resident_0", this);
        no->setText(QStringLiteral("No"));
        answers->addWidget(yes);
        answers->addWidget(no);
        grid->addLayout(answers, row++, 2);
        auto* elect = named<StyledCheckBox>("fld_Elect", this);
        elect->setText(QStringLiteral("I elect to split my pension"));
        // The check box stands in the caption column and carries its own words, so those words are
        // the caption and the value prints as "Yes".
        grid->addWidget(elect, row++, 0);
        grid->addWidget(new QLabel(QStringLiteral("Date of birth"), this), row, 0);
        auto* birth = named<StyledDateEdit>("fld_DOB", this);
        grid->addWidget(birth, row++, 2);

        auto* box = new QGroupBox(QStringLiteral("Other"), this);
        auto* inner = new QGridLayout(box);
        inner->addWidget(new UnderlineLabel(QStringLiteral("Other income"), box), 0, 0);
        inner->addWidget(new QLabel(QStringLiteral("13000+"), box), 0, 1);
        inner->addWidget(named<DoubleLineEdit>("fld_Other", box), 0, 2);
        auto* hiddenCaption = new UnderlineLabel(QStringLiteral("Hidden line"), box);
        auto* hidden = named<DoubleLineEdit>("fld_Hidden", box);
        inner->addWidget(hiddenCaption, 1, 0);
        inner->addWidget(hidden, 1, 2);
        // Just the entry is hidden, its caption is not. The line must stay out of print even
        // though the tests put 99.0 in the field.
        hidden->hide();
        top->addWidget(box);

        auto* total = new QGridLayout;
        top->addLayout(total);
        total->addWidget(new UnderlineLabel(QStringLiteral("Total income"), this), 0, 0);
        total->addWidget(new QLabel(QStringLiteral("15000="), this), 0, 1);
        total->addWidget(named<DoubleLineEdit>("fld_Total", this), 0, 2);
        total->addWidget(named<DoubleLineEdit>("fld_Total_1", this), 0, 3);

        // Slip style: the boxes' captions in the row above them.
        auto* slip = new QGridLayout;
        top->addLayout(slip);
        slip->addWidget(new QLabel(QStringLiteral("Pension adjustment"), this), 0, 0, 1, 2);
        slip->addWidget(new QLabel(QStringLiteral("Union dues"), this), 0, 2, 1, 2);
        slip->addWidget(new QLabel(QStringLiteral("52"), this), 1, 0);
        slip->addWidget(named<DoubleLineEdit>("fld_Pension", this), 1, 1);
        slip->addWidget(new QLabel(QStringLiteral("44"), this), 1, 2);
        slip->addWidget(named<DoubleLineEdit>("fld_Dues", this), 1, 3);

        // Two columns in one grid: on the left a caption over its box, on the
        // right a caption beside its box in the same row.
        auto* sides = new QGridLayout;
        top->addLayout(sides);
        sides->addWidget(new QLabel(QStringLiteral("Province of residence"), this), 0, 0);
        sides->addWidget(new QLabel(QStringLiteral("Spouse's first name:"), this), 0, 2);
        sides->addWidget(named<StringLineEdit>("fld_SpouseName", this), 0, 3);
        auto* province = named<QComboBox>("fld_Province", this);
        province->addItems({QStringLiteral("Alberta"), QStringLiteral("Ontario")});
        // Placed in row 1, so it prints after the spouse's first name in row 0. Lines come out row
        // by row, and from left to right within a row.
        sides->addWidget(province, 1, 0);
        sides->addWidget(new QLabel(QStringLiteral("Spouse's date of birth:"), this), 1, 2);
        auto* spouseBirth = named<StyledDateEdit>("fld_SpouseDOB", this);
        sides->addWidget(spouseBirth, 1, 3);

        // A table: its columns' captions over rows of entries.
        auto* table = new QGridLayout;
        top->addLayout(table);
        // The line break inside this heading prints as a space, giving "Proceeds of disposition".
        table->addWidget(new QLabel(QStringLiteral("Proceeds of\ndisposition"), this), 0, 0);
        table->addWidget(new QLabel(QStringLiteral("Adjusted cost base"), this), 0, 1);
        for (int n = 1; n <= 2; ++n) {
            // n serves as both grid row and name suffix, with the headings in row 0. Here the
            // suffix belongs to the field's own name, so fld_Proceeds_2 is a separate field and
            // not a second box for the one above.
            table->addWidget(named<DoubleLineEdit>(qPrintable(QStringLiteral("fld_Proceeds_%1").arg(n)), this), n, 0);
            table->addWidget(named<DoubleLineEdit>(qPrintable(QStringLiteral("fld_Cost_%1").arg(n)), this), n, 1);
        }
        // The cast holds because LinesForm::getUIPages is what creates this page and passes itself
        // as the form. The page must not be given a form of another class.
        const auto* lines = static_cast<const LinesForm*>(form);
        // The property says that the page can't stand in for others of its kind. With it set, each
        // form's page is built anew; with fixedLayout on it is left unset, so one page can serve
        // several forms.
        if (!lines->fixedLayout)
            setProperty("layoutFollowsValues", true);
        if (!lines->showsDates) {
            birth->hide();
            spouseBirth->hide();
        }
        ++built;
    }

    // Counts the pages built in the whole process, across forms and tests. A test that reads it
    // has to reset it first.
    static int built;
};
int LinesPage::built = 0;

// Defined after LinesPage because it needs the complete class. Each call builds a new page as a
// child of parent and returns how many pages it added to the list.
int LinesForm::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new LinesPage(this, parent));
    return 1;
}

// Lines whose captions the layout gives only with care: a copy of a line
// inside the caption of the line worked from it, an amount divided by a rate,
// a chart's columns headed by whose they are, a remark in brackets under the
// line's text, choices under their own caption beside another box's.
class WorkedForm : public CTaxData_Form
{
public:
    WorkedForm() : CTaxData_Form(FORM_T1)
    {
        addFields({QL_FIELD(fld_Tax), QL_FIELD(fld_Surtax), QL_FIELD(fld_SpouseIncome), QL_FIELD(fld_Taxable),
                   QL_FIELD(fld_Net_1), QL_FIELD(fld_Net_2), QL_FIELD(fld_Earnings), QL_FIELD(fld_Marital),
                   QL_FIELD(fld_RR), QL_FIELD(fld_Ownership), QL_FIELD(fld_Factor), QL_FIELD(fld_Role),
                   QL_FIELD(fld_Stopped)});
    }
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override { name = QStringLiteral("Worked test form"); }

    CFloatField fld_Tax;
    CFloatField fld_Surtax;
    CFloatField fld_SpouseIncome;
    CFloatField fld_Taxable;
    CFloatField fld_Net_1;
    CFloatField fld_Net_2;
    CFloatField fld_Earnings;
    CIntField fld_Marital{-1};
    CStringField fld_RR{0, "", 10};
    CPercentField fld_Ownership;
    CNumberField fld_Factor;
    CIntField fld_Role{-1};
    CIntField fld_Stopped{-1};
};

// Uses one grid per caption problem, stacked in a vertical layout. The lines print grid by grid
// from the top, so the order of the addLayout calls fixes the order of the expected list in
// workedLinesTakeTheirOwnCaptions.
class WorkedPage : public BaseTaxPage
{
public:
    WorkedPage(CTaxData_Form* form, QWidget* parent) : BaseTaxPage("Worked", form, parent)
    {
        auto* top = new QVBoxLayout(this);
        auto* grid = new QGridLayout;
        top->addLayout(grid);
        const auto label = [this](const char* text) { return new UnderlineLabel(QString::fromUtf8(text), this); };
        grid->addWidget(label("Provincial tax"), 0, 0);
        grid->addWidget(named<DoubleLineEdit>("fld_Tax", this), 0, 4);
        grid->addWidget(label("65"), 0, 5);
        auto* surtax = new QHBoxLayout;
        surtax->addWidget(label("(Line 65"));
        auto* copy = named<DoubleLineEdit>("fld_Tax_1", this);
        copy->setEnabled(false);
        surtax->addWidget(copy);
        surtax->addWidget(label("- $5,554) X 20% (if negative, enter '0')"));
        grid->addLayout(surtax, 1, 0, 1, 3);
        grid->addWidget(named<DoubleLineEdit>("fld_Surtax", this), 1, 4);
        grid->addWidget(label("66"), 1, 5);
        // A sentence directly above the next line that is not its caption. The entry in row 3 has
        // text of its own on its left, and that text must win over this one.
        grid->addWidget(label("than $40,000, enter the result of the following calculation:"), 2, 0, 1, 4);
        grid->addWidget(label("Amount from line 81 of spouse's return"), 3, 0);
        grid->addWidget(named<DoubleLineEdit>("fld_SpouseIncome", this), 3, 2);
        grid->addWidget(label("/ 15% ="), 3, 3);
        grid->addWidget(named<DoubleLineEdit>("fld_Taxable", this), 3, 4);
        grid->addWidget(label("7"), 3, 5);

        auto* chart = new QGridLayout;
        top->addLayout(chart);
        chart->addWidget(label("Column 1"), 0, 1);
        chart->addWidget(label("Column 2"), 0, 3);
        // The headings are in columns 1 and 3 while the entries are in columns 2 and 4, so an
        // entry has no heading exactly above it. Of the two heading rows the lower one is used:
        // the captions end in " - You" and " - Spouse", not in "Column 1" or "Column 2".
        chart->addWidget(label("You"), 1, 1);
        chart->addWidget(label("Spouse"), 1, 3);
        chart->addWidget(label("Net income from line 23600"), 2, 0);
        chart->addWidget(named<DoubleLineEdit>("fld_Net_1", this), 2, 2);
        chart->addWidget(named<DoubleLineEdit>("fld_Net_2", this), 2, 4);
        chart->addWidget(label("1"), 2, 5);
        chart->addWidget(label("Pensionable net self-employment earnings"), 3, 0);
        // The entry shares a row with this remark, while the line's main text is one row up, so
        // both rows make the caption. The printed line carries no " - Spouse", although its box
        // stands in that column.
        chart->addWidget(label("(amounts from line 12200 of your return)"), 4, 0);
        chart->addWidget(named<DoubleLineEdit>("fld_Earnings", this), 4, 4);
        chart->addWidget(label("2"), 4, 5);

        auto* address = new QGridLayout;
        top->addLayout(address);
        address->addWidget(label("Marital status on December 31"), 0, 2);
        // This label is directly to the left of the marital buttons but belongs to the box below
        // it in column 1. The buttons have to take the question above them in column 2.
        address->addWidget(label("RR"), 1, 1);
        auto* choices = new QHBoxLayout;
        auto* married = named<QRadioButton>("fld_Marital_0", this);
        married->setText(QStringLiteral("1-Married"));
        auto* single = named<QRadioButton>("fld_Marital_1", this);
        single->setText(QStringLiteral("2-Single"));
        choices->addWidget(married);
        choices->addWidget(single);
        address->addLayout(choices, 1, 2);
        address->addWidget(named<StringLineEdit>("fld_RR", this), 2, 1);

        auto* rates = new QGridLayout;
        top->addLayout(rates);
        rates->addWidget(label("Your percentage of ownership"), 0, 0);
        auto* ownership = named<DoubleLineEdit>("fld_Ownership", this);
        // With setPercent, 14.5 prints as "14.5 %". Compare fld_Share in LinesPage, also a
        // CPercentField but in a box without this call, where 50.0 prints with two decimals as
        // "50.00 %".
        ownership->setPercent();
        rates->addWidget(ownership, 0, 1);
        rates->addWidget(label("Rate"), 1, 0);
        auto* factor = named<DoubleLineEdit>("fld_Factor", this);
        // Decimals alone do not make a rate a per cent: without setFractionRate, 0.05 prints as
        // "0.05" and not as "5 %".
        factor->setDecimals(4);
        rates->addWidget(factor, 1, 1);

        // Choices whose buttons have their labels on their right: under the
        // heading of a step, and in rows of their own under a question of two
        // rows (each label also stands over the next row's button).
        auto* steps = new QGridLayout;
        top->addLayout(steps);
        steps->addWidget(label("Step 1 - Identification"), 0, 0, 1, 2);
        const char* roles[] = {"I am pensioner (the transferring spouse)", "I am pension transferee (the receiving spouse)"};
        for (int n = 0; n < 2; ++n) {
            auto* role = named<QRadioButton>(qPrintable(QStringLiteral("fld_Role_%1").arg(n)), this);
            // The button has no text of its own, so the answer that prints has to come from the
            // label in column 1 of the same row. The caption is the step's heading, even for the
            // second button, which has the first answer's label above it.
            steps->addWidget(role, n + 1, 0);
            steps->addWidget(label(roles[n]), n + 1, 1);
        }
        // The question is split over rows 3 and 4, and the two halves print as one caption joined
        // by a space. It also follows the previous choices directly, so their labels must not be
        // drawn into it.
        steps->addWidget(label("If you were between 65 and 70 years old, did you file a form CPT30 to"), 3, 0, 1, 2);
        steps->addWidget(label("stop or revoke CPP contribution for employment income?"), 4, 0, 1, 2);
        const char* answers[] = {"Yes, to stop the contribution.", "Yes, to revoke an earlier election."};
        for (int n = 0; n < 2; ++n) {
            auto* row = new QHBoxLayout;
            row->addWidget(named<QRadioButton>(qPrintable(QStringLiteral("fld_Stopped_%1").arg(n)), this));
            row->addWidget(label(answers[n]));
            // Rows 5 and 6, just below the two rows of the question. Each button and its label
            // share one nested layout spanning both columns, unlike the role buttons above, whose
            // labels have a grid cell of their own.
            steps->addLayout(row, n + 5, 0, 1, 2);
        }
    }
};

int WorkedForm::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new WorkedPage(this, parent));
    return 1;
}

// One rate box, its decimals and whether it holds a fraction set per case.
class RateForm : public CTaxData_Form
{
public:
    RateForm() : CTaxData_Form(FORM_T1) { addFields({QL_FIELD(fld_Rate)}); }
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override { name = QStringLiteral("Rate test form"); }

    CNumberField fld_Rate;
    // Both settings are copied into the box when RatePage is built, so they have to be set before
    // the form is printed.
    int decimals = 4;
    bool fraction = true;
};

class RatePage : public BaseTaxPage
{
public:
    // Takes a RateForm instead of the base class, because it reads the decimals and the fraction
    // flag from the form.
    RatePage(RateForm* form, QWidget* parent) : BaseTaxPage("Rate", form, parent)
    {
        auto* grid = new QGridLayout(this);
        grid->addWidget(new UnderlineLabel(QStringLiteral("Provincial tax rate"), this), 0, 0);
        auto* rate = named<DoubleLineEdit>("fld_Rate", this);
        rate->setDecimals(form->decimals);
        rate->setFractionRate(form->fraction);
        grid->addWidget(rate, 0, 1);
        // With no other number in the row, the one at the margin is the line's number and prints
        // as "5". In LinesPage's employment row 10100 stands before the box, and there the number
        // at the margin is ignored.
        grid->addWidget(new QLabel(QStringLiteral("5"), this), 0, 2);
    }
};

int RateForm::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new RatePage(this, parent));
    return 1;
}

// A table under headings of two rows, the lower going on from the upper or
// leaving a column blank.
class HeadedForm : public CTaxData_Form
{
public:
    HeadedForm() : CTaxData_Form(FORM_T1)
    {
        addFields({QL_FIELD(fld_Address_1), QL_FIELD(fld_Paid_1), QL_FIELD(fld_Landlord_1), QL_FIELD(fld_Address_2),
                   QL_FIELD(fld_Paid_2), QL_FIELD(fld_Landlord_2)});
    }
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override { name = QStringLiteral("Headed test form"); }

    CStringField fld_Address_1{0, "", 40};
    CFloatField fld_Paid_1;
    CStringField fld_Landlord_1{0, "", 40};
    CStringField fld_Address_2{0, "", 40};
    CFloatField fld_Paid_2;
    CStringField fld_Landlord_2{0, "", 40};
};

class HeadedPage : public BaseTaxPage
{
public:
    HeadedPage(CTaxData_Form* form, QWidget* parent) : BaseTaxPage("Rent", form, parent)
    {
        auto* grid = new QGridLayout(this);
        const char* upper[] = {"Address", "Amount paid", "Name of landlord or"};
        const char* lower[] = {nullptr, "rent/prop. tax", "of municipality"};
        for (int c = 0; c < 3; ++c) {
            grid->addWidget(new QLabel(QString::fromLatin1(upper[c]), this), 0, c);
            // A null entry leaves the cell empty instead of adding a label without text. That is
            // the case of the "Address" column, which has to print under its upper heading alone.
            if (lower[c])
                grid->addWidget(new QLabel(QString::fromLatin1(lower[c]), this), 1, c);
        }
        for (int n = 1; n <= 2; ++n) {
            // Headings take rows 0 and 1, so the entries of table row n go in grid row n + 1:
            // fld_Address_1 in row 2 and fld_Address_2 in row 3.
            grid->addWidget(named<StringLineEdit>(qPrintable(QStringLiteral("fld_Address_%1").arg(n)), this), n + 1, 0);
            grid->addWidget(named<DoubleLineEdit>(qPrintable(QStringLiteral("fld_Paid_%1").arg(n)), this), n + 1, 1);
            grid->addWidget(named<StringLineEdit>(qPrintable(QStringLiteral("fld_Landlord_%1").arg(n)), this), n + 1, 2);
        }
    }
};

int HeadedForm::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new HeadedPage(this, parent));
    return 1;
}

// Texts that go on from the rows above them: the items of a question's
// list, a check box's words beside it, a remark under its line's text, the
// lower rows of a table's headings.
class SentenceForm : public CTaxData_Form
{
public:
    SentenceForm() : CTaxData_Form(FORM_T1)
    {
        addFields({QL_FIELD(fld_Clergy), QL_FIELD(fld_Service), QL_FIELD(fld_Diocese), QL_FIELD(fld_Overwrite),
                   QL_FIELD(fld_Gains), QL_FIELD(fld_Paid), QL_FIELD(fld_Metc), QL_FIELD(fld_Cmetc),
                   QL_FIELD(fld_Dependant), QL_FIELD(fld_OverwriteTheirs), QL_FIELD(fld_NetMine),
                   QL_FIELD(fld_NetTheirs)});
    }
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override { name = QStringLiteral("Sentence test form"); }

    CBoolField fld_Clergy;
    CBoolField fld_Service;
    CBoolField fld_Diocese;
    CBoolField fld_Overwrite;
    CFloatField fld_Gains;
    CFloatField fld_Paid;
    CFloatField fld_Metc;
    CFloatField fld_Cmetc;
    CFloatField fld_Dependant;
    CBoolField fld_OverwriteTheirs;
    CFloatField fld_NetMine;
    CFloatField fld_NetTheirs;
};

// Arranges three grids from top to bottom: a question with its list and two worded lines, a table
// with split headings, and a chart. Text that spans several columns is placed with a column span,
// which is what puts it over the entries it belongs to.
class SentencePage : public BaseTaxPage
{
public:
    SentencePage(CTaxData_Form* form, QWidget* parent) : BaseTaxPage("Sentences", form, parent)
    {
        auto* top = new QVBoxLayout(this);
        auto* grid = new QGridLayout;
        top->addLayout(grid);
        const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
        const auto check = [this](const char* name, const char* text) {
            auto* box = named<StyledCheckBox>(name, this);
            box->setText(QString::fromUtf8(text));
            return box;
        };
        grid->addWidget(label("1 - Was this employee (tick whichever of the following applies):"), 0, 0, 1, 3);
        // The box's own text is just a list mark, and the label beside it completes the caption as
        // "a) a member of the clergy?". This item prints without the question above it, unlike the
        // next two.
        grid->addWidget(check("fld_Clergy", "a)"), 1, 0);
        grid->addWidget(label("a member of the clergy?"), 1, 1, 1, 2);
        // No text on the box at all, so the caption is the question followed by the label on its
        // right. The next item has its words on the box itself and must print in the same way.
        grid->addWidget(check("fld_Service", ""), 2, 0);
        grid->addWidget(label("engaged in full-time administrative service?"), 2, 1, 1, 2);
        grid->addWidget(check("fld_Diocese", "in charge of a diocese, parish, or congregation?"), 3, 0, 1, 3);
        grid->addWidget(label("Amount from line 19700 of your return"), 4, 0, 1, 3);
        grid->addWidget(label("(if negative, enter '0' on line 28)"), 5, 0, 1, 3);
        // This box qualifies the amount beside it and has no line of its own. It prints under the
        // amount's caption with " - overwrite" added and without the number 15, which goes to the
        // amount alone.
        grid->addWidget(check("fld_Overwrite", "overwrite"), 6, 1);
        grid->addWidget(named<DoubleLineEdit>("fld_Gains", this), 6, 2);
        grid->addWidget(label("15"), 6, 3);
        grid->addWidget(label("Amount for an eligible dependant"), 7, 0, 1, 3);
        // Two pairs of brackets in one remark, on the same row as the entry. The text in row 7 has
        // to come first in the caption, and the brackets follow exactly as they are written.
        grid->addWidget(label("(use Worksheet NS428)(max. $11,481)"), 8, 0, 1, 2);
        grid->addWidget(named<DoubleLineEdit>("fld_Dependant", this), 8, 2);
        grid->addWidget(label("12"), 8, 3);

        auto* table = new QGridLayout;
        top->addLayout(table);
        table->addWidget(label("Amount paid"), 0, 0);
        // Spans both columns below it, so it is the first half of two captions: "Expenses
        // qualifying for ITC (METC)" and "Expenses qualifying for ITC (CMETC)".
        table->addWidget(label("Expenses qualifying for ITC"), 0, 1, 1, 2);
        table->addWidget(label("(including tax)"), 1, 0);
        table->addWidget(label("(METC)"), 1, 1);
        table->addWidget(label("(CMETC)"), 1, 2);
        table->addWidget(named<DoubleLineEdit>("fld_Paid", this), 2, 0);
        table->addWidget(named<DoubleLineEdit>("fld_Metc", this), 2, 1);
        table->addWidget(named<DoubleLineEdit>("fld_Cmetc", this), 2, 2);

        // A chart whose headings a row of check boxes parts from its lines.
        auto* chart = new QGridLayout;
        top->addLayout(chart);
        chart->addWidget(label("You"), 0, 1);
        chart->addWidget(label("Supporting person(s)"), 0, 2);
        // Stands in row 1 between the heading and the amount in row 2, so the search for a heading
        // has to pass over it. Its word must not get into the amount's caption. The test leaves
        // the box unticked, so it prints no line itself.
        chart->addWidget(check("fld_OverwriteTheirs", "overwrite"), 1, 2);
        chart->addWidget(label("Net income from line 23600 of the return"), 2, 0);
        chart->addWidget(named<DoubleLineEdit>("fld_NetMine", this), 2, 1);
        // Prints as the line's caption plus " - Supporting person(s)", while the entry in the
        // first column prints the caption alone. Both carry the line number 1 from the right
        // margin.
        chart->addWidget(named<DoubleLineEdit>("fld_NetTheirs", this), 2, 2);
        chart->addWidget(label("1"), 2, 3);
    }
};

int SentenceForm::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new SentencePage(this, parent));
    return 1;
}

// Joins each line as number|caption|value|sin so that a whole page can be compared in one step.
// Missing parts stay as empty text between the bars: an ordinary line without a number reads
// "|Your share|50.00 %|", and the last part is filled just for lines marked as holding a SIN.
QStringList texts(const std::vector<PrintedLine>& lines)
{
    QStringList out;
    for (const PrintedLine& l : lines)
        out << QStringList{l.number, l.caption, l.value, l.sin ? QStringLiteral("sin") : QString()}.join(
            QLatin1Char('|'));
    return out;
}

} // namespace

// What a form prints: each filled line of its pages, as the page shows it.
class TestPrintLines : public QObject
{
    Q_OBJECT

private slots:
    // The tables every print shares would carry one case's pages into the next.
    void init() { PrintedFormTables::shared().clear(); }

    void pageLinesReadLikeThePage()
    {
        LinesForm form;
        form.fld_SinNum = "046 454 286";
        form.fld_Employment = 52000.0;
        form.fld_Share = 50.0;
        form.fld_Rate = 0.205;
        // The same value means different things in the two choices: in the list it is the second
        // item, for the buttons it is the one named fld_Resident_1, which says "Yes".
        form.fld_Marital = 1;
        form.fld_Resident = 1;
        form.fld_Elect = true;
        form.fld_DOB = QDate(1980, 5, 17);
        form.fld_Other = 1234.5;
        form.fld_Hidden = 99.0;
        form.fld_Total = 53234.5;
        form.fld_Pension = 1500.0;
        form.fld_Dues = 250.0;
        form.fld_SpouseName = "Odo";
        form.fld_Province = 1;
        form.fld_SpouseDOB = QDate(1979, 2, 2);

        const PrintedForm printed = PrintedForm::of(form);
        QCOMPARE(printed.title, QStringLiteral("Lines test form"));
        // QCOMPARE wants the same type on both sides, hence the cast of the size.
        QCOMPARE(int(printed.sections.size()), 1);
        QCOMPARE(printed.sections.front().title, QStringLiteral("Income"));
        // The zero line 10105 and the hidden box stay out; the carried copy of
        // line 15000 prints once; the number at the margin ("1") is no line
        // number; the province takes the caption over its box, not the one of
        // the spouse's date on its right.
        const QStringList expected{
            "|Social insurance number|046 454 286|sin",
            "10100|Employment income (box 14)|52,000.00|",
            "|Your share|50.00 %|",
            "|Exchange rate|0.205|",
            "|Marital status|Living common-law|",
            "|Were you a resident of Canada all year?|Yes|",
            "|I elect to split my pension|Yes|",
            "|Date of birth|1980/05/17|",
            "13000|Other income|1,234.50|",
            "15000|Total income|53,234.50|",
            "52|Pension adjustment|1,500.00|",
            "44|Union dues|250.00|",
            "|Spouse's first name:|Odo|",
            "|Province of residence|Ontario|",
            "|Spouse's date of birth:|1979/02/02|",
        };
        QCOMPARE(texts(printed.sections.front().lines), expected);
    }

    // Every row of a table prints under the captions of its columns.
    void tableRowsTakeTheirColumnsCaptions()
    {
        LinesForm form;
        form.fld_Proceeds_1 = 1000.0;
        form.fld_Cost_1 = 400.0;
        form.fld_Proceeds_2 = 500.0;
        form.fld_Cost_2 = 800.0;
        const PrintedForm printed = PrintedForm::of(form);
        // The expected order is row by row, not column by column. Both rows carry the same
        // captions and nothing in the text tells the row, so the amounts alone show that no entry
        // was mixed up.
        QCOMPARE(texts(printed.sections.front().lines),
                 QStringList({"|Proceeds of disposition|1,000.00|", "|Adjusted cost base|400.00|",
                              "|Proceeds of disposition|500.00|", "|Adjusted cost base|800.00|"}));
    }

    // Under headings of two rows each column takes both ("Amount paid
    // rent/prop. tax"), or the upper one where the lower leaves it blank.
    void tableRowsTakeHeadingsOfTwoRows()
    {
        HeadedForm form;
        form.fld_Address_1 = "12 Elm St";
        form.fld_Paid_1 = 9600.0;
        form.fld_Landlord_1 = "Elm Homes";
        form.fld_Address_2 = "3 Oak Ave";
        form.fld_Paid_2 = 2400.0;
        form.fld_Landlord_2 = "City of Sudbury";
        QCOMPARE(texts(PrintedForm::of(form).sections.front().lines),
                 QStringList({"|Address|12 Elm St|", "|Amount paid rent/prop. tax|9,600.00|",
                              "|Name of landlord or of municipality|Elm Homes|", "|Address|3 Oak Ave|",
                              "|Amount paid rent/prop. tax|2,400.00|",
                              "|Name of landlord or of municipality|City of Sudbury|"}));
    }

    // A line whose caption goes on from the rows above it prints with them:
    // a check box under its question's list, by the words beside it; a line
    // under the remark below its text (and the box that only qualifies it);
    // a column under its heading's lower row, or under a heading over two; a
    // chart's second column under its line's caption and its heading.
    void captionsGoOnFromTheRowsAbove()
    {
        SentenceForm form;
        form.fld_Clergy = true;
        form.fld_Service = true;
        form.fld_Diocese = true;
        form.fld_Overwrite = true;
        form.fld_Gains = 1500.0;
        form.fld_Paid = 800.0;
        form.fld_Metc = 300.0;
        form.fld_Cmetc = 200.0;
        form.fld_Dependant = 11481.0;
        form.fld_NetMine = 42000.0;
        form.fld_NetTheirs = 18000.0;
        // Ends in a space because the words of the list items are appended to it directly.
        const QString question = "1 - Was this employee (tick whichever of the following applies): ";
        const QString gains = "Amount from line 19700 of your return (if negative, enter '0' on line 28)";
        QCOMPARE(texts(PrintedForm::of(form).sections.front().lines),
                 QStringList({"|a) a member of the clergy?|Yes|",
                              "|" + question + "engaged in full-time administrative service?|Yes|",
                              "|" + question + "in charge of a diocese, parish, or congregation?|Yes|",
                              "|" + gains + " - overwrite|Yes|", "15|" + gains + "|1,500.00|",
                              "12|Amount for an eligible dependant (use Worksheet NS428)(max. $11,481)|11,481.00|",
                              "|Amount paid (including tax)|800.00|", "|Expenses qualifying for ITC (METC)|300.00|",
                              "|Expenses qualifying for ITC (CMETC)|200.00|",
                              "1|Net income from line 23600 of the return|42,000.00|",
                              "1|Net income from line 23600 of the return - Supporting person(s)|18,000.00|"}));
    }

    // Each line under its own caption: the copy of line 65 inside the
    // surtax's caption prints with line 65 only; the amount divided by a rate
    // takes its row's caption, not the text above; each column of a chart
    // says whose it is; a remark in brackets goes on from the text above it;
    // the marital status prints under its question, not under the box beside;
    // a rate prints with the decimals it has; an answer prints as the label
    // beside its button, under the whole question.
    void workedLinesTakeTheirOwnCaptions()
    {
        WorkedForm form;
        form.fld_Tax = 5810.80;
        // These amounts agree with their captions: (5810.80 - 5554) x 20% is 51.36, and 9000 / 15%
        // is 60000. The form works nothing out; the test sets both results itself, so changing one
        // input does not change the others.
        form.fld_Surtax = 51.36;
        form.fld_SpouseIncome = 9000.0;
        form.fld_Taxable = 60000.0;
        form.fld_Net_1 = 45000.0;
        form.fld_Net_2 = 38000.0;
        form.fld_Earnings = 12000.0;
        // The value is the digit in the button's name, not the one in its text: 1 selects
        // fld_Marital_1, whose label reads "2-Single".
        form.fld_Marital = 1;
        form.fld_RR = "12";
        form.fld_Ownership = 14.5;
        form.fld_Factor = 0.05;
        // A choice of 0 is an answer and must print, whereas an amount of 0 stays out.
        form.fld_Role = 0;
        form.fld_Stopped = 1;
        const PrintedForm printed = PrintedForm::of(form);
        QCOMPARE(texts(printed.sections.front().lines),
                 QStringList({"65|Provincial tax|5,810.80|",
                              "66|(Line 65 - $5,554) X 20% (if negative, enter '0')|51.36|",
                              "|Amount from line 81 of spouse's return|9,000.00|",
                              "7|Amount from line 81 of spouse's return / 15% =|60,000.00|",
                              "1|Net income from line 23600 - You|45,000.00|",
                              "1|Net income from line 23600 - Spouse|38,000.00|",
                              "2|Pensionable net self-employment earnings (amounts from line 12200 of your return)|12,000.00|",
                              "|Marital status on December 31|2-Single|",
                              "|RR|12|",
                              "|Your percentage of ownership|14.5 %|",
                              "|Rate|0.05|",
                              "|Step 1 - Identification|I am pensioner (the transferring spouse)|",
                              "|If you were between 65 and 70 years old, did you file a form CPT30 to stop or revoke CPP "
                              "contribution for employment income?|Yes, to revoke an earlier election.|"}));
    }

    // A rate held as a fraction prints as the per cent the paper form states,
    // to its box's precision less the two places the per cent takes; a
    // factor or an exchange rate prints as held. Alike from the page and from
    // the table the forms of its kind print from.
    void ratesPrintAsPerCents_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("fraction");
        QTest::addColumn<QString>("printed");
        // Four decimals in the box less two for the per cent leave two, so 0.0915 prints as 9.15.
        // Zeros at the end are dropped, which is why the rows below give "14.5 %" and "5 %".
        QTest::newRow("Ontario's second rate") << 0.0915 << 4 << true << "9.15 %";
        QTest::newRow("uneven decimals") << 0.145 << 4 << true << "14.5 %";
        QTest::newRow("whole per cent") << 0.05 << 4 << true << "5 %";
        // Two decimals less two leave none, so 0.65 has to come out as a whole per cent.
        QTest::newRow("box of two decimals") << 0.65 << 2 << true << "65 %";
        QTest::newRow("box of three decimals") << 0.105 << 3 << true << "10.5 %";
        // Six decimals leave four places, yet 13.16 prints without the two zeros that would fill
        // them.
        QTest::newRow("box of six decimals") << 0.1316 << 6 << true << "13.16 %";
        // The same value and decimals as the "whole per cent" row; the fraction flag alone turns
        // "5 %" into "0.05".
        QTest::newRow("a factor") << 0.05 << 4 << false << "0.05";
        QTest::newRow("an exchange rate") << 1.3698 << 4 << false << "1.3698";
    }

    void ratesPrintAsPerCents()
    {
        QFETCH(double, rate);
        QFETCH(int, decimals);
        QFETCH(bool, fraction);
        QFETCH(QString, printed);
        RateForm form;
        form.fld_Rate = rate;
        form.decimals = decimals;
        form.fraction = fraction;
        const QStringList expected{"5|Provincial tax rate|" + printed + "|"};
        QCOMPARE(texts(PrintedForm::of(form).sections.front().lines), expected);
        // A table set of the test's own, empty at first, so the second print has to fill it. The
        // lines must equal those read straight from the page.
        PrintedFormTables tables;
        QCOMPARE(texts(PrintedForm::of(form, &tables).sections.front().lines), expected);
        // Shows that the form's kind was really kept. Without this check the compare above would
        // also pass if the page had just been read again.
        QVERIFY(tables.holds(form));
    }

    void unansweredLinesStayOut()
    {
        LinesForm form;
        const PrintedForm printed = PrintedForm::of(form);
        // front() needs a section to exist, so this also relies on a page with no filled line
        // still giving its section, with an empty list of lines.
        QCOMPARE(texts(printed.sections.front().lines), QStringList());
    }

    // Forms of a kind whose page never lays out by its values print from the
    // table of the first one: the same lines, one page built, its dates read
    // from the data as its boxes show them.
    void fixedPagesPrintFromTheFirstFormsTable_data()
    {
        QTest::addColumn<bool>("showsDates");
        QTest::addColumn<int>("built");
        // Three forms are printed in both rows, and one page is expected for all of them. The
        // second row shows that visible date boxes do not force a page for each form.
        QTest::newRow("amounts, texts, lists, choices") << false << 1;
        QTest::newRow("with dates") << true << 1;
    }

    void fixedPagesPrintFromTheFirstFormsTable()
    {
        QFETCH(bool, showsDates);
        QFETCH(int, built);
        // The three forms fill mostly different fields. Lines such as the spouse's name or the
        // total are empty in the first form, so the table made from its page must also describe
        // lines that it did not print itself.
        LinesForm forms[3];
        forms[0].fld_SinNum = "046 454 286";
        forms[0].fld_Employment = 52000.0;
        forms[0].fld_Marital = 1;
        forms[0].fld_Resident = 1;
        forms[0].fld_DOB = QDate(1980, 5, 17);
        forms[0].fld_Proceeds_2 = 500.0;
        forms[1].fld_Share = 50.0;
        forms[1].fld_Rate = 0.205;
        forms[1].fld_Marital = 2;
        forms[1].fld_Resident = 0;
        forms[1].fld_Elect = true;
        forms[1].fld_Other = 1234.5;
        forms[1].fld_Hidden = 99.0;
        forms[1].fld_SpouseDOB = QDate(1979, 2, 2);
        forms[2].fld_Total = 53234.5;
        forms[2].fld_Pension = 1500.0;
        forms[2].fld_SpouseName = "Odo";
        forms[2].fld_Province = 1;
        forms[2].fld_Marital = 7;  // no such item: prints nothing
        std::vector<PrintForm> items;
        for (LinesForm& form : forms) {
            form.showsDates = showsDates;
            // The size is read before the new item is added, so the forms are numbered 1, 2 and 3.
            // The items hold pointers to the forms, so a flag changed on a form later on is seen
            // when the same items are printed again.
            items.push_back(PrintForm{&form, int(items.size()) + 1, QString()});
        }
        // The reference output. fixedLayout is still false here, so each page says that it follows
        // its values and the forms do not share a table.
        const QByteArray eachBuilt = PrintJobData::toXml(QStringLiteral("r.r24"), false, items);
        for (LinesForm& form : forms)
            form.fixedLayout = true;
        // The reference run above has already raised the counter, so it is reset to count the
        // pages of the second run alone.
        LinesPage::built = 0;
        QCOMPARE(PrintJobData::toXml(QStringLiteral("r.r24"), false, items), eachBuilt);
        QCOMPARE(LinesPage::built, built);
        // Two outputs can be equal and still both lack text, so this looks for values that must be
        // there, one or more from each form. The ">No<" is the second form's answer of 0, which
        // must not be taken for unanswered.
        QVERIFY(eachBuilt.contains("Living common-law") && eachBuilt.contains("Single")
                && eachBuilt.contains("Odo") && eachBuilt.contains(">No<"));
    }

    // A control character typed into a name would make the job unreadable to
    // the engine: it prints as a space.
    void controlCharactersDoNotBreakTheJob()
    {
        LinesForm form;
        form.fld_SpouseName = QStringLiteral("Odo\x01Quill");
        // The literal is split after \x02 because a hex escape takes in every hex digit that
        // follows, and the b of the file name is one. In "Odo\x01Quill" no split is needed, since
        // Q is not a hex digit.
        const QByteArray xml = PrintJobData::toXml(QStringLiteral("/r/a\x02" "b.r24"), false,
                                                   {{&form, 1, QStringLiteral("Lines\x1f form")}});
        QXmlStreamReader reader(xml);
        QStringList seen;
        // Gathers the file name, the form title and the text of the lines in document order. A
        // parse error also ends the loop, because atEnd() is then true, so the error check after
        // it is needed to tell a broken job from a complete one.
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == QLatin1String("return"))
                seen << reader.attributes().value(QLatin1String("file")).toString();
            else if (reader.name() == QLatin1String("form"))
                seen << reader.attributes().value(QLatin1String("title")).toString();
            else if (reader.name() == QLatin1String("line"))
                seen << reader.readElementText();
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        // The title has two spaces: one replaces the control character and the other was already
        // there. Characters are replaced one for one, and the spaces are not merged.
        QCOMPARE(seen, QStringList({"/r/a b.r24", "Lines  form", "Odo Quill"}));
    }

    void fieldTextsWithoutAPage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("money") << "money" << 1234567.5 << "1,234,567.50";
        QTest::newRow("negative money") << "money" << -12.5 << "-12.50";
        QTest::newRow("zero is blank") << "money" << 0.0 << "";
        // A per cent field holds the per cent itself, so 20.5 prints as "20.50 %". The number
        // field in the next row prints 0.205 as held, with no sign and no fixed decimals.
        QTest::newRow("per cent") << "percent" << 20.5 << "20.50 %";
        QTest::newRow("rate") << "number" << 0.205 << "0.205";
        QTest::newRow("count") << "number" << 365.0 << "365";
    }

    void fieldTextsWithoutAPage()
    {
        QFETCH(QString, kind);
        QFETCH(double, value);
        QFETCH(QString, text);
        CFloatField money;
        CPercentField percent;
        CNumberField number;
        // The reference is bound to one of the three objects without copying it. Since its
        // declared type is CFloatField in all cases, the different texts for money, per cent and
        // number have to come from the object's actual class.
        CFloatField& field = kind == QLatin1String("percent") ? percent : kind == QLatin1String("money") ? money : number;
        field = value;
        QCOMPARE(FieldPrintText::of(field), text);
    }

    void otherKindsWithoutAPage()
    {
        CBoolField ticked;
        ticked = true;
        CIntField unanswered{-1};
        CDateField date;
        date = QDate(2024, 12, 31);
        CStringField name;
        name = "  Jean  ";
        QCOMPARE(FieldPrintText::of(ticked), QStringLiteral("Yes"));
        QCOMPARE(FieldPrintText::of(CBoolField()), QString());
        // -1 stands for no answer and gives empty text, as do an unticked box and a date that was
        // not set.
        QCOMPARE(FieldPrintText::of(unanswered), QString());
        QCOMPARE(FieldPrintText::of(date), QStringLiteral("2024/12/31"));
        QCOMPARE(FieldPrintText::of(CDateField()), QString());
        QCOMPARE(FieldPrintText::of(name), QStringLiteral("Jean"));
    }

    void sinFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sin");
        // SIN counts as a separate word of the name, in capitals or not: at the end, before a
        // digit as in fld_SIN2, or before a new capitalised word as in fld_SinNum.
        for (const char* n : {"fld_SIN", "fld_SinNum", "fld_SinNumOfSpouse", "fld_eqspouse_sin", "fld_SIN2"})
            QTest::newRow(n) << QString::fromLatin1(n) << true;
        // Finding the three letters is not enough. They also begin "Single", "SINGLE" and "Since"
        // and stand inside "business", and a match there would mark an ordinary field as holding a
        // SIN.
        for (const char* n : {"fld_Single", "fld_SINGLE", "fld_Since", "fld_business", "box_14"})
            QTest::newRow(n) << QString::fromLatin1(n) << false;
    }

    void sinFields()
    {
        QFETCH(QString, name);
        QFETCH(bool, sin);
        QCOMPARE(FieldPrintText::holdsSin(name), sin);
    }
};

// The pages are made of widgets, which need a QApplication. QTEST_MAIN creates one when Qt Widgets
// is in use, while the guiless variant would not.
QTEST_MAIN(TestPrintLines)
#include "tst_print_lines.moc"
