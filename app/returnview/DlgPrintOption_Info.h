#pragma once
#include <QDialog>

class QCheckBox;
class QRadioButton;
class StyledCheckBox;

// The choices asked before every print. The unmasked S.I.N. is a choice of
// this one print only: it starts unticked on every opening and is never kept.
class DlgPrintOption_Info : public QDialog
{
    Q_OBJECT
public:
    explicit DlgPrintOption_Info(QWidget* parent);

    // The choices of the last accepted dialog of this run (the client letter
    // starts from the setting PrntClientLetter on every opening).
    static int m_iPrintOption;        // 1 condensed barcode print, 0 client copy
    static int m_iPrintCurForm;       // 1 only the item selected in the tree
    static int m_iPrintClientLetter;  // 1 with the client letter
    static int m_iPrintReceipt;       // 1 with the invoice

    // What this dialog was accepted with; never stored beyond it.
    bool fullSin() const { return m_fullSin; }
    // The print engine's options word for a client copy: 36 the client letter,
    // +8 the invoice, +16 the unmasked S.I.N.
    static int optionsWord(bool clientLetter, bool invoice, bool fullSin);

private slots:
    void on_btnPrint_clicked();
    void on_btnCancel_clicked();

private:
    QRadioButton* fld_PrintOption_0;
    QRadioButton* fld_PrintOption_1;
    QCheckBox* fld_CurFormOnly;
    QCheckBox* fld_ClientLetter;
    StyledCheckBox* fld_Invoice;
    StyledCheckBox* fld_FullSIN;
    bool m_fullSin = false;
};
