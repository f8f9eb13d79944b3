#pragma once
#include "FamilyTaxData.h"
#include "ScriptedPrompts.h"
#include "TaxData_T1New.h"
#include "slips/SlipFactory.h"
#include "TaxDataForm.h"
#include <QStringList>
#include <QtTest>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Sets an amount as a return file holds it: exactly, so that a case can sit a
// fraction of a cent from a limit (a calculated amount is held to the cent).
inline void setAsStored(CFloatField& field, double value)
{
    field.readFromString(QString::number(value, 'g', 17));
}

// A form or slip with whatever named amounts and texts a case needs, and its
// own review answer.
class NamedForm : public CTaxData_Form
{
public:
    using Amounts = std::initializer_list<std::pair<const char*, double>>;
    using Texts = std::initializer_list<std::pair<const char*, const char*>>;

    NamedForm(int type, Amounts amounts = {}, Texts texts = {}) : CTaxData_Form(ENUMTYPE_FORM(type))
    {
        fill(amounts, texts);
    }
    NamedForm(ENUMTYPE_SLIP type, Amounts amounts = {}, Texts texts = {}) : CTaxData_Form(type)
    {
        fill(amounts, texts);
    }

    int Validate(unsigned char, std::list<CString>& messages) override
    {
        for (const QString& e : errors)
            messages.push_back(e);
        return reportNothing ? 0 : int(errors.size());
    }
    void Warning(std::list<CString>& warnings) override
    {
        for (const QString& w : warnings_)
            warnings.push_back(w);
    }

    QStringList errors;
    QStringList warnings_;
    bool reportNothing = false;  // adds its texts yet answers 0

private:
    void fill(Amounts amounts, Texts texts)
    {
        for (const auto& [name, value] : amounts) {
            m_amounts.push_back(std::make_unique<CFloatField>(0.0, 0));
            setAsStored(*m_amounts.back(), value);
            addField(*m_amounts.back(), name);
        }
        for (const auto& [name, value] : texts) {
            m_texts.push_back(std::make_unique<CStringField>(0, "", 80, 65536));
            *m_texts.back() = value;
            addField(*m_texts.back(), name);
        }
    }
    std::vector<std::unique_ptr<CFloatField>> m_amounts;
    std::vector<std::unique_ptr<CStringField>> m_texts;
};

// A family whose persons are filled record by record, without plug-ins.
struct ReturnFixture
{
    CFamilyTaxData family;
    int nextId = 500;

    IndividualTaxData& person(bool spouseSide = false) { return *(spouseSide ? family.spouse() : family.primary()); }
    TaxData_T1New& t1(bool spouseSide = false)
    {
        IndividualTaxData& p = person(spouseSide);
        if (!p.t1())
            add(int(FORM_T1), new TaxData_T1New, spouseSide);
        return *p.t1();
    }
    CTaxData_Form* add(int type, CTaxData_Form* form, bool spouseSide = false)
    {
        person(spouseSide).forms.push_back(new STRUCT_FORMDATA_ITEM_2004(type, nextId++, 0, form));
        return form;
    }
    NamedForm* addNamed(int type, NamedForm::Amounts amounts = {}, bool spouseSide = false)
    {
        auto* form = new NamedForm(type, amounts);
        add(type, form, spouseSide);
        return form;
    }
    NamedForm* addSlip(int type, NamedForm::Amounts amounts = {}, NamedForm::Texts texts = {}, bool spouseSide = false)
    {
        auto* slip = new NamedForm(ENUMTYPE_SLIP(type), amounts, texts);
        person(spouseSide).slips.push_back(new STRUCT_SLIPDATA_ITEM_2004{type, nextId++, 0, slip});
        return slip;
    }
    // An amount of the person's T1 by persistent name ("worksheet.field" for worksheets).
    void setT1(const char* name, double value, bool spouseSide = false)
    {
        auto* field = dynamic_cast<CFloatField*>(t1(spouseSide).findField(QString::fromLatin1(name)));
        QVERIFY2(field, name);
        setAsStored(*field, value);
    }
    // A slip of the federal library's own class, with amounts set by name.
    CTaxData_Form* addFederalSlip(int type, NamedForm::Amounts amounts = {}, bool spouseSide = false)
    {
        CTaxData_Form* slip = NewSlipData(type);
        for (const auto& [name, value] : amounts)
            if (auto* f = dynamic_cast<CFloatField*>(slip->findField(QString::fromLatin1(name))))
                setAsStored(*f, value);
            else if (auto* i = dynamic_cast<CIntField*>(slip->findField(QString::fromLatin1(name))))
                *i = int(value);
        person(spouseSide).slips.push_back(new STRUCT_SLIPDATA_ITEM_2004{type, nextId++, 0, slip});
        return slip;
    }
    void setAge(int age, bool spouseSide = false) { t1(spouseSide).fld_DOB = QDate(2024 - age, 6, 1); }
    void marry()
    {
        t1().fld_nMaritalStatus = MARITAL_MARRIED;
        t1(true).fld_nMaritalStatus = MARITAL_MARRIED;
    }
};

using Setup = std::function<void(ReturnFixture&)>;
Q_DECLARE_METATYPE(Setup)

// Answers No to every box whose text contains `decline`, Yes to the others.
class DecliningPrompts : public ScriptedPrompts
{
public:
    Answer ask(Kind kind, const QString& title, const QString& text, QWidget* parent) override
    {
        titles << title;
        const bool declined = !decline.isEmpty() && text.contains(decline);
        // The emigrant question goes on with No and stops with Yes.
        if (title == QLatin1String("Emigrant Return Note"))
            answers.push_front(declined ? Yes : No);
        else
            answers.push_front(declined ? No : Yes);
        return ScriptedPrompts::ask(kind, title, text, parent);
    }
    QString decline;
    QStringList titles;
};
