#include "TaxForm_T776New_tab3.h"
#include "PageTables.h"
#include "StyledCheckBox.h"
#include "TaxData_T776New.h"
#include "cca/CcaAreas.h"
#include <QGridLayout>
#include <QVBoxLayout>

namespace {
const char* const kDontApply = "fld_dontapplycownerpcnt";

const std::vector<CcaGrid::Area>& detailAreas()
{
    static const CcaAreas::DetailTitles additions{QT_TRANSLATE_NOOP("TaxForm_T776New_tab3", "Total cost"),
                                                  QT_TRANSLATE_NOOP("TaxForm_T776New_tab3", "Personal portion"),
                                                  QT_TRANSLATE_NOOP("TaxForm_T776New_tab3", "Rental portion (col.3-col.4)")};
    static const CcaAreas::DetailTitles dispositions{
        QT_TRANSLATE_NOOP("TaxForm_T776New_tab3", "Proceeds of disposition"), additions.personal, additions.part};
    static const std::vector<CcaGrid::Area> areas = {
        CcaAreas::details("b", QT_TRANSLATE_NOOP("TaxForm_T776New_tab3", "Area B - Equipment additions in the year"),
                          QT_TRANSLATE_NOOP("TaxForm_T776New_tab3", "Total equipment additions in the year - 9925"),
                          "fld_9925", TaxData_T776New::kDetailRows, additions),
        CcaAreas::details("c", QT_TRANSLATE_NOOP("TaxForm_T776New_tab3", "Area C - Building additions in the year"),
                          QT_TRANSLATE_NOOP("TaxForm_T776New_tab3", "Total building additions in the year - 9927"),
                          "fld_9927", TaxData_T776New::kDetailRows, additions),
        CcaAreas::details("d", QT_TRANSLATE_NOOP("TaxForm_T776New_tab3", "Area D - Equipment dispositions in the year"),
                          QT_TRANSLATE_NOOP("TaxForm_T776New_tab3", "Total equipment dispositions in the year - 9926"),
                          "fld_9926", TaxData_T776New::kDetailRows, dispositions),
        CcaAreas::details("e", QT_TRANSLATE_NOOP("TaxForm_T776New_tab3", "Area E - Building dispositions in the year"),
                          QT_TRANSLATE_NOOP("TaxForm_T776New_tab3", "Total building dispositions in the year - 9928"),
                          "fld_9928", TaxData_T776New::kDetailRows, dispositions),
    };
    return areas;
}
} // namespace

TaxForm_T776New_tab3::TaxForm_T776New_tab3(int tab, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T776New_tab3"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    CcaGrid::addArea(*this, *layout, CcaAreas::classes());
    auto* choice = new QGridLayout;
    auto* dontApply = new StyledCheckBox(tr("Don't apply co-owner percentage to CCA amount"), this);
    dontApply->setObjectName(QLatin1String(kDontApply));
    choice->addItem(new QSpacerItem(1, 16, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0);
    choice->addWidget(dontApply, 1, 1);
    choice->setColumnStretch(1, 1);
    layout->addLayout(choice);
    CcaAreas::addDetailsToAgreement(*this, *layout, detailAreas());
    layout->addStretch(1);
}

void TaxForm_T776New_tab3::AssociateFormData()
{
    if (!formAs<TaxData_T776New>())
        return;
    BaseTaxPage::AssociateFormData();
    CcaGrid::markCalculated(*this, CcaAreas::classes());
    CcaAreas::markDetailsToAgreement(*this, detailAreas());
    // The first row of the agreement is the taxpayer while the answer is "Yes".
    PageTables::setCalculated(*this, {
        {"fld_epop_name_1", "Your name while the answer is \"Yes\"; empty otherwise."},
        {"fld_epop_id_1", "Your social insurance number while the answer is \"Yes\"; empty otherwise."},
    });
}

void TaxForm_T776New_tab3::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    CcaGrid::applyOverrides(*this, CcaAreas::classes());
    auto* s = formAs<TaxData_T776New>();
    if (auto* box = findChild<StyledCheckBox*>(QLatin1String(kDontApply)); box && s) {
        // Only a co-owner's claim is taken at the percentage.
        const bool coOwner = s->fld_ownership == TaxData_T776New::CoOwnership;
        box->setEnabled(coOwner);
        box->setToolTip(coOwner ? tr("Tick to deduct the whole of amount ii less line 9367 instead of your share.")
                                : tr("For a co-owner only (page 1)."));
    }
}
