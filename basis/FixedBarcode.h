#pragma once
#include "BasisGlobal.h"
#include "CString.h"
#include <QByteArray>
#include <QDate>
#include <vector>

// A fixed-width barcode record: items of fixed width written one after the
// other. Texts are 8-bit (Latin-1); a value longer than its item is cut to the
// item's width, a shorter one filled as the operation says.
class BASIS_EXPORT FixedBarcodeItem
{
public:
    FixedBarcodeItem(int width, const char* initial);
    int width() const { return m_width; }
    const QByteArray& text() const { return m_text; }
    // The text as given, blanks after it.
    void SetValue(const QString& text) { SetValueRightPadding(text, ' '); }
    // Right-aligned, fill on the left ("zero-filled" with '0').
    void SetValueLeftPadding(const QString& text, char fill);
    // Left-aligned, fill on the right ("blank-filled" with ' ').
    void SetValueRightPadding(const QString& text, char fill);
    void SetAllCharsTo(char c) { m_text = QByteArray(m_width, c); }

private:
    int m_width;
    QByteArray m_text;
};

// The items of a record in output order, numbered from 1.
class BASIS_EXPORT List_FixedBarcodeItem
{
public:
    struct Layout
    {
        int width;
        const char* initial;  // null: set by the record's fill
    };
    explicit List_FixedBarcodeItem(const std::vector<Layout>& layout);
    virtual ~List_FixedBarcodeItem() = default;
    FixedBarcodeItem& item(int number) { return m_items.at(size_t(number - 1)); }
    const FixedBarcodeItem& item(int number) const { return m_items.at(size_t(number - 1)); }
    int count() const { return int(m_items.size()); }
    // Every item at exactly its width.
    QByteArray OutputToMemoryBlock() const;

private:
    std::vector<FixedBarcodeItem> m_items;
};

// The fixed record of a statement's barcode text: 33 items, 564 characters.
class BASIS_EXPORT SFDBarcodeFixedData : public List_FixedBarcodeItem
{
public:
    SFDBarcodeFixedData();
    // The items of a statement without a business (employment expenses,
    // principal residence): item 4 on, from the taxpayer's SIN.
    void setNonBusinessDefaults(const CString& taxpayerSin);
    // Item 14: an ownership above 99.99 per cent is "0000", otherwise the
    // percentage in hundredths (50 gives 5000).
    void setOwnership(double percent);
    // Items 25, 29, 33 (co-owner 1 to 3): above 99 per cent all "0",
    // otherwise the percentage in ten-thousandths (33.3333 gives 333333).
    void setCoOwnerPercent(int coOwner, double percent);
    // A yes/no answer of a statement: 0 gives "2", any other value "1".
    void setOneTwo(int number, int answer);
    void setDate(int number, const QDate& date);
    // Items 22 to 25, 26 to 29 or 30 to 33: co-owner 1 to 3's names, blank-filled,
    // zeros and percentage.
    void setCoOwner(int coOwner, const QString& firstName, const QString& lastName, double percent);
    // The co-owner items as blanks and zeros (a partnership's text).
    void clearCoOwners();
};

// Zero-filled and blank-filled, as the records' items are filled.
inline void zeroFilled(FixedBarcodeItem& item, const QString& text) { item.SetValueLeftPadding(text, '0'); }
inline void blankFilled(FixedBarcodeItem& item, const QString& text) { item.SetValueRightPadding(text, ' '); }
