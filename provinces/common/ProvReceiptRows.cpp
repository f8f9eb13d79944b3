#include "ProvReceiptRows.h"

std::array<std::pair<CField*, QByteArray>, 5> ProvReceiptRow::named(int n)
{
    const QByteArray number = QByteArray::number(n);
    return {{{&date, "fld_date_" + number},
             {&supplier, "fld_SupplierName_" + number},
             {&gstNumber, "fld_GSTNumber_" + number},
             {&description, "fld_Desc_" + number},
             {&amount, "fld_Amount_" + number}}};
}
