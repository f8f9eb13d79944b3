#pragma once
#include <QDialog>

class CFamilyTaxData;
class QLabel;
class QLineEdit;
class QSlider;

// A what-if on a working copy of the return: an RRSP contribution, a
// donation, an income item and a deduction item, each up to the limit typed
// beside its slider, and the result before and after. Each item starts from
// what the return holds and only its change is written, so nothing is
// counted twice and untouched entries stay as they were.
class DlgTaxPlanning : public QDialog
{
    Q_OBJECT
public:
    DlgTaxPlanning(CFamilyTaxData* family, QWidget* parent);
    CFamilyTaxData* workingCopy() const { return m_family; }

    enum Item { RRSP, Donation, Income, Deduction, ItemCount };
    double amount(Item item) const { return m_amount[item]; }

public slots:
    void onLineEditFinished();
    void onSliderRRSPChanged(int value) { sliderMoved(RRSP, value); }
    void onSliderDonationChanged(int value) { sliderMoved(Donation, value); }
    void onSliderIncomeChanged(int value) { sliderMoved(Income, value); }
    void onSliderDeductionChanged(int value) { sliderMoved(Deduction, value); }

private:
    void InitSomeValues();
    void sliderMoved(Item item, int value);
    void calc();
    void showCurResult();
    void showResult(QLabel* const lines[3]);

    CFamilyTaxData* m_family;
    double m_limit[ItemCount] = {};
    double m_amount[ItemCount] = {};
    // What the copy held when the dialog opened: each item writes only its change.
    double m_startAmount[ItemCount] = {};
    double m_startRrspEntry = 0.0;
    double m_startDonationEntry = 0.0;
    double m_startIncomeEntry = 0.0;
    double m_startDeductionEntry = 0.0;
    bool m_coupled = false;
    QLineEdit* m_max[ItemCount] = {};
    QLabel* m_current[ItemCount] = {};
    QSlider* m_slider[ItemCount] = {};
    QLabel* m_after[3] = {};
    QLabel* m_before[3] = {};
};
