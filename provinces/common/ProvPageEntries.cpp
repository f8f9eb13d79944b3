#include "ProvPageEntries.h"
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

} // namespace ProvPageEntries
