#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QVBoxLayout;
class Ui_T1Id_CarbonRebate;
class Ui_T1Id_Closing;
class Ui_T1Id_Elections;
class Ui_T1Id_ForeignProperty;
class Ui_T1Id_LabradorInuit;
class Ui_T1Id_OrganDonor;
class Ui_T1Id_TlichoDeline;
class Ui_T1Id_Top;
class Ui_T1Id_YukonFirstNation;

// The T1's first page, "Identification": names, mailing address,
// identification and marital status, the NETFILE access code, residence,
// immigration, death, spouse and bankruptcy, Elections Canada and the closing
// questions. Each variant (TaxForm_T1New_tab1.h) is this page with the
// sections of its province added; the sections are Designer forms (T1Id_*.ui)
// stacked in page order, their inputs bound by name to the T1's fields.
//
// The base holds what every variant shares: the spouse amounts open only while
// spouse amounts can be claimed, a couple's return locks the answers the
// spouse's return decides, the spouse income and CRA e-mail worksheets, the
// country-code link, the re-file notice, the foreign-address reminder and the
// request to copy the mailing address into the spouse's return.
class NATIONFORMS_EXPORT TaxForm_T1New_Page1_Base : public BaseTaxPage
{
    Q_OBJECT
public:
    ~TaxForm_T1New_Page1_Base() override;

    void GetDataFromDoc() override;
    // Also clears the spouse amounts of a person who claims none.
    void PutDataToDoc() override;
    void AssociateFormData() override;
    using BaseTaxPage::getWorksheetEditDlg;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;

    // Asks the return view (event 5001) to copy the mailing address into the spouse's return.
    void OnCopyMailAddr();
    // The residency reminder when "Use Non-Canadian address" is ticked.
    void onUseFrgnAddr(bool checked);
    // Opens (non-zero) or closes the five spouse amounts.
    void enableSpouseUIElements(int enable);

    // The agency's list of country codes (guide T4061); a fixed address.
    static const char* const kCountryCodesUrl;

protected:
    // The sections a variant adds to the common page; they stand in this order.
    enum Section {
        LabradorInuit = 0x01,     // after bankruptcy
        TlichoDeline = 0x02,      // after bankruptcy
        YukonFirstNation = 0x04,  // after bankruptcy
        CarbonRebate = 0x08,      // after the Indian Act box
        OrganDonor = 0x10,        // after foreign property
    };
    struct Variant
    {
        int sections;
        const char* carbonRebateText;  // the rural box's explanation, set in code
        const char* organDonorText;    // the consent, set in code
    };
    // className: the variant's, the page's object name and window title.
    TaxForm_T1New_Page1_Base(const char* title, CTaxData_Form* form, QWidget* parent, const char* className,
                             const Variant& variant);

    // A new translation sets the forms' texts again, and then those set in code.
    void changeEvent(QEvent* e) override;

private:
    template <class Ui> std::unique_ptr<Ui> addSection(QVBoxLayout* layout);
    void fillChoiceLists();
    void setOwnTexts();
    // Whether the person may claim spouse amounts (the spouse amounts are open).
    bool spouseAmountsOpen() const;

    Variant m_variant;
    std::unique_ptr<Ui_T1Id_Top> m_top;
    std::unique_ptr<Ui_T1Id_LabradorInuit> m_labradorInuit;
    std::unique_ptr<Ui_T1Id_TlichoDeline> m_tlichoDeline;
    std::unique_ptr<Ui_T1Id_YukonFirstNation> m_yukonFirstNation;
    std::unique_ptr<Ui_T1Id_Elections> m_elections;
    std::unique_ptr<Ui_T1Id_CarbonRebate> m_carbonRebate;
    std::unique_ptr<Ui_T1Id_ForeignProperty> m_foreignProperty;
    std::unique_ptr<Ui_T1Id_OrganDonor> m_organDonor;
    std::unique_ptr<Ui_T1Id_Closing> m_closing;
    // Each section's retranslateUi on its host widget.
    std::vector<std::function<void()>> m_retranslate;
};
