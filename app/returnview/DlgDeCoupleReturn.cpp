#include "DlgDeCoupleReturn.h"
#include "FamilyTaxData.h"
#include "PersonName.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

DlgDeCoupleReturn::DlgDeCoupleReturn(CFamilyTaxData* family, QWidget* parent)
    : QDialog(parent), m_family(family), m_persons(new QComboBox(this))
{
    setObjectName(QStringLiteral("DlgDeCoupleReturn"));
    resize(548, 279);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("De-couple Tax Return"), this));
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* text = new QLabel(QStringLiteral("<html><head/><body><p>Please choose the tax payer's name whose return you "
                                           "want to work on; the other person's return data will be taken out. Then "
                                           "press &quot;OK&quot; button and it will create a new return file.</p>"
                                           "</body></html>"),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addSpacing(20);
    m_persons->setObjectName(QStringLiteral("comboBox"));
    m_persons->addItem(fullName(family->primary()));
    m_persons->addItem(fullName(family->spouse()));
    m_persons->setCurrentIndex(0);
    layout->addWidget(m_persons);
    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    // The family changes before the dialog closes as accepted.
    QMetaObject::connectSlotsByName(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DlgDeCoupleReturn::on_buttonBox_accepted()
{
    m_family->DeCoupleReturn(m_persons->currentIndex() != 0);
}
