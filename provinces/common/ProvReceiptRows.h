#pragma once
#include "ProvFieldKinds.h"
#include <QByteArray>
#include <array>
#include <utility>
#include <vector>

// One receipt of a provincial credit form that lists its expenses receipt by
// receipt (home renovation, physical activity): date, supplier, GST/HST
// number, description and the amount paid. The form registers each row's
// fields under the names `named` gives, row after row.
struct ProvReceiptRow
{
    CDateField date{0};
    CStringField supplier{0, "", 40};
    CStringField gstNumber{0, "", 20};
    CStringField description{0, "", 80};
    ProvField::Plain<> amount;

    // The fields of row number n (from 1) with their persistent names, in
    // stream order: fld_date_n, fld_SupplierName_n, fld_GSTNumber_n, fld_Desc_n, fld_Amount_n.
    std::array<std::pair<CField*, QByteArray>, 5> named(int n);

    // The fields of every row with their persistent names, row after row from
    // row 1: the form registers each in turn.
    template <std::size_t N>
    static std::vector<std::pair<CField*, QByteArray>> namedRows(ProvReceiptRow (&rows)[N])
    {
        std::vector<std::pair<CField*, QByteArray>> all;
        for (std::size_t i = 0; i < N; ++i)
            for (auto& field : rows[i].named(int(i) + 1))
                all.push_back(std::move(field));
        return all;
    }

    // The total of the rows' amounts as entered.
    template <std::size_t N>
    static double total(const ProvReceiptRow (&rows)[N])
    {
        double sum = 0.0;
        for (const ProvReceiptRow& row : rows)
            sum += row.amount;
        return sum;
    }

    // The total of the rows' amounts; a negative amount is set to 0 first.
    template <std::size_t N>
    static double flooredTotal(ProvReceiptRow (&rows)[N])
    {
        double sum = 0.0;
        for (ProvReceiptRow& row : rows)
            sum += row.amount.floorAtZero();
        return sum;
    }
};
