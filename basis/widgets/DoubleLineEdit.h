#pragma once
#include "Money.h"
#include "StringLineEdit.h"

// An amount box: right-aligned, shows its value with a fixed number of
// decimals (2 unless the page sets another) and thousands separated
// ("1,234.56"), accepts "1,234.56" and "-3". Taking the focus, by mouse or
// keyboard, selects the whole amount, so typing replaces it.
class BASIS_EXPORT DoubleLineEdit : public StringLineEdit
{
    Q_OBJECT
    // Settable in a Designer form: <property name="decimals"><number>4</number></property>
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    // A count (units, webpages) is no money: <property name="count"><bool>true</bool></property>
    Q_PROPERTY(bool count READ isCount WRITE setCount)
    // A rate held as a fraction (0.0915) shows as held and prints as the per
    // cent the paper form states (9.15 %): <property name="fractionRate"><bool>true</bool></property>
    Q_PROPERTY(bool fractionRate READ isFractionRate WRITE setFractionRate)
public:
    // Every box of a percentage of ownership (and of a rate typed as a
    // percentage) shows four decimals, the precision the filing takes.
    static constexpr int kPercentDecimals = 4;

    explicit DoubleLineEdit(QWidget* parent = nullptr);

    int decimals() const { return m_decimals; }
    void setDecimals(int n);
    void setNDecimals(int n) { setDecimals(n); }
    void setPrecision(int n) { setDecimals(n); }
    // A count shows as a whole number ("3"); a fraction typed keeps its
    // decimals, up to the box's decimals ("2.5").
    bool isCount() const { return m_count; }
    void setCount(bool count) { m_count = count; }
    void setPercent() { setDecimals(kPercentDecimals); }
    bool isFractionRate() const { return m_fractionRate; }
    void setFractionRate(bool fraction) { m_fractionRate = fraction; }

    // Shows v with the box's decimals (leaves the box unmodified).
    void setValue(double v);
    // Largest amount a box takes (either sign): the program's largest amount.
    static constexpr double kMaxMagnitude = kMaxAmount;

    // The typed amount; 0 for an empty box, ok false for text that is no number
    // or an amount beyond kMaxMagnitude.
    double value(bool* ok = nullptr) const;
    static QString format(double v, int decimals);
    // What setValue shows: v formatted, a count without its trailing zeros.
    static QString shownText(double v, int decimals, bool count);
    // A figure without the zeros after its last digit: "9.1500" as "9.15", "5.00" as "5".
    static QString withoutTrailingZeros(QString figure);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int m_decimals = 2;
    bool m_count = false;
    bool m_fractionRate = false;
    bool m_selectOnRelease = false;
};
