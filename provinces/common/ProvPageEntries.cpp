#include "ProvPageEntries.h"
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "TaxDataForm.h"
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace ProvPageEntries {

void acceptOnly(QWidget& page, std::initializer_list<const char*> boxes, const char* pattern)
{
    const QRegularExpression allowed(QString::fromLatin1(pattern));
    for (const char* name : boxes)
        if (auto* box = page.findChild<QLineEdit*>(QString::fromLatin1(name)))
            box->setValidator(new QRegularExpressionValidator(allowed, box));
}

void showCalculated(BaseTaxPage& page, std::initializer_list<PageTables::Calculated> rows)
{
    for (const PageTables::Calculated& r : rows)
        showCalculated(page, QString::fromLatin1(r.box), r.text ? QString::fromUtf8(r.text) : QString());
}

void showCalculated(BaseTaxPage& page, const QString& name, const QString& source)
{
    const CTaxData_Form* form = page.getForm();
    auto* box = page.findChild<DoubleLineEdit*>(name);
    if (!form || !box)
        return;
    CField* field = form->findField(name);
    if (!field && name.endsWith(QLatin1String("_1")))
        field = form->findField(name.left(name.size() - 2));
    page.bindShownAmount(box, dynamic_cast<CFloatField*>(field));
    PageTables::setCalculated(page, name, source);
}

} // namespace ProvPageEntries
