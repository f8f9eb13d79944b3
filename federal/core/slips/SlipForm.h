#pragma once
#include "FormPages.h"
#include "SlipRules.h"
#include "TaxDataForm.h"

// What every slip data class shares: its pages come from the page registry,
// its title field names it in the return's tree, and a slip cleared for a new
// year gets back the values its constructor gives (not the bare field defaults).
template <class FormBase>
class TSlipForm : public FormBase
{
public:
    void getPageTabs(PageTabs& tabs) override { FormPages::tabs(*this, tabs); }

    void GetDisplayName(CString& name) override
    {
        FormBase::GetDisplayName(name);
        SlipRules::applyTitle(name, m_title, m_titleRule);
    }

    void ChangeToNewYearData(bool keepAll) override
    {
        FormBase::ChangeToNewYearData(keepAll);
        if (!keepAll)
            setInitialValues();
    }

protected:
    TSlipForm(ENUMTYPE_SLIP type, const char* standardName) : FormBase(type)
    {
        this->setStandardName(QString::fromUtf8(standardName));
    }
    // A field registered under its member name (slips name their fields after
    // their members).
    struct Box
    {
        CField& field;
        const char* name;
    };
    void addBoxes(std::initializer_list<Box> boxes)
    {
        for (const Box& b : boxes)
            this->addField(b.field, b.name);
    }
    void setTitleField(const CStringField& title, SlipRules::TitleRule rule)
    {
        m_title = &title;
        m_titleRule = rule;
    }
    // The values the constructor sets beyond the field defaults; the derived
    // constructor calls it once its fields are registered.
    virtual void setInitialValues() {}

private:
    const CStringField* m_title = nullptr;
    SlipRules::TitleRule m_titleRule = SlipRules::TitleRule::None;
};

#define QL_BOX(member) Box{member, #member}

using CSlipForm = TSlipForm<CTaxData_Form>;
