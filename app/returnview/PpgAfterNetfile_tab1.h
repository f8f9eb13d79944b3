#pragma once
#include <QWizardPage>

class QLabel;

// The page shown after an accepted NETFILE filing: what the taxpayer does next
// with the agency's online services, given whether the return carried an
// e-mail address and its balance (line 48300: above zero owing, below zero a
// refund). It only informs; nothing on it changes the return.
class PpgAfterNetfile_tab1 : public QWizardPage
{
    Q_OBJECT
public:
    PpgAfterNetfile_tab1(bool emailGiven, double balance, QWidget* parent = nullptr);

    // Whether a balance differs enough from zero to be worth a word (and the page).
    static bool balanceMatters(double balance) { return balance > 0.01 || balance < -0.01; }

private:
    QLabel* addParagraph(const char* name, const QString& text);
};
