#include "CWizData_Dependant.h"
#include "TaxForm_Wizard_Dependant_tab1.h"

CWizData_Dependant::CWizData_Dependant() : CTaxData_Form(TAXWIZARD_DEPENDANT)
{
    // Named after the page's widgets (stem and entry number), by which the
    // page binds them and the return document copies them. Never stored.
    for (int n = 1; n <= kEntries; ++n) {
        Entry& e = entry(n);
        const QByteArray k = QByteArray::number(n);
        const std::pair<CField*, const char*> named[] = {
            {&e.firstName, "fld_firstname"}, {&e.lastName, "fld_lastname"},   {&e.relation, "fld_relation"},
            {&e.birthDate, "fld_dob"},       {&e.netIncome, "fld_netinc"},     {&e.infirm, "fld_Infirm"},
            {&e.infirmNature, "fld_infirmnature"}, {&e.address, "fld_addr"}, {&e.province, "fld_iProv"}};
        for (const auto& [field, stem] : named)
            addField(*field, (QByteArray(stem) + k).constData());
    }
}

int CWizData_Dependant::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Wizard_Dependant_tab1(1, this, parent));
    return 1;
}

long CWizData_Dependant::Calculate02()
{
    for (Entry& e : m_entries)
        e.netIncome.floorAtZero();
    return 0;
}
