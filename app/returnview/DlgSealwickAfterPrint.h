#pragma once
#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Shown after a PDF was made: a link to the file and the offer to send it to
// the taxpayer through the e-signature service, for signature (mode 0: T183,
// RC71, T1013) or as an e-delivery (any other mode). The e-mail can be edited;
// the action button checks it and hands it back, Close sends nothing.
class DlgSealwickAfterPrint : public QDialog
{
    Q_OBJECT
public:
    DlgSealwickAfterPrint(int mode, const QString& link, const QString& email, QWidget* parent);

    void accept() override;

    // The recipient: the given e-mail, or what the box held when the action button was pressed.
    QString m_strEmail;

    QLineEdit* emailEdit() const { return m_edit; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }
    QLabel* signatureNote() const { return m_signature; }
    QLabel* deliveryNote() const { return m_delivery; }
    QLabel* fileLink() const { return m_link; }

private:
    int m_iMode;
    QLineEdit* m_edit;
    QDialogButtonBox* m_buttons;
    QLabel* m_signature;
    QLabel* m_delivery;
    QLabel* m_link;
};
