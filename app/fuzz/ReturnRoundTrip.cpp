#include "ReturnRoundTrip.h"
#include "FamilyCalculation.h"
#include "FamilyTaxData.h"
#include "MyDataStream.h"
#include "ScriptedPrompts.h"
#include <memory>

namespace {

struct Family
{
    std::unique_ptr<CFamilyTaxData> data = std::make_unique<CFamilyTaxData>();
    ~Family() { data->FreeData(); }
};

// 0 when read whole, else the reader's code.
int readInto(Family& family, const QByteArray& bytes)
{
    MyDataStream ar(bytes);
    return family.data->serialize(1, ar);
}

bool writeFrom(Family& family, QByteArray& bytes)
{
    MyDataStream ar(&bytes);
    return family.data->serialize(1, ar, kCurrentFileVersion) == 0 && ar.ok();
}

} // namespace

QString returnRoundTripFault(const QByteArray& bytes)
{
    ScriptedPrompts prompts;  // messages are recorded, questions declined
    Family first;
    if (readInto(first, bytes) != 0)
        return QString();  // refused, as the program refuses it
    // The password is asked on opening; the saves below must open without it.
    for (IndividualTaxData* person : {first.data->primary(), first.data->spouse()})
        person->readPassword.clear();
    QString why;
    if (!calculateFamily(*first.data, &why))
        return QString();  // reported to the user; nothing is saved
    QByteArray saved;
    if (!writeFrom(first, saved))
        return QStringLiteral("a return that opened and calculated could not be saved");

    // Opened again as the program opens it (read, then calculated), the
    // return saves to the very same bytes: nothing saved is refused or
    // changed by reading, and calculating is settled. (What the file keeps
    // for the barcode is worked out from the calculated return.)
    Family second;
    const int reread = readInto(second, saved);
    if (reread != 0)
        return QStringLiteral("the saved return does not open again (code %1)").arg(reread);
    if (!calculateFamily(*second.data, &why))
        return QStringLiteral("the saved return does not calculate again: %1").arg(why);
    QByteArray savedAgain;
    if (!writeFrom(second, savedAgain))
        return QStringLiteral("the saved return, opened again, could not be saved");
    if (savedAgain != saved) {
        int at = 0;
        while (at < saved.size() && at < savedAgain.size() && saved.at(at) == savedAgain.at(at))
            ++at;
        return QStringLiteral("the saved return changed on opening again (from byte %1 of %2)").arg(at).arg(saved.size());
    }
    return QString();
}
