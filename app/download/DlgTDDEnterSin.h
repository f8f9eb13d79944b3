#pragma once
#include <QDialog>
#include <QStringList>
#include <memory>

class QLineEdit;
namespace Ui {
class DlgTDDEnterSin;
}

// Asks for the S.I.N.s of up to ten taxpayers whose data one download fetches.
// On OK every filled field must hold a valid S.I.N.; the list then holds each
// one as its nine digits, in field order (duplicates kept).
class DlgTDDEnterSin : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kFields = 10;

    // sins must outlive the dialog: it fills the fields and is rewritten on OK.
    explicit DlgTDDEnterSin(QStringList& sins, QWidget* parent = nullptr);
    ~DlgTDDEnterSin() override;

    // The field of a number 1 to 10.
    QLineEdit* field(int number) const;

public slots:
    void accept() override;

private:
    QStringList& m_sins;
    std::unique_ptr<Ui::DlgTDDEnterSin> m_ui;
};
