#include "FieldBinder.h"
#include "DoubleLineEdit.h"
#include "Fields.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "StyledPlainTextEdit.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <cmath>
#include <memory>
#include <vector>

FieldBinder::~FieldBinder() = default;

namespace {
template <typename W, typename F>
void registerWidget(QMap<QString, W*>& names, QMap<W*, F*>& fields, W* w, F* f)
{
    names.insert(w->objectName(), w);
    fields.insert(w, f);
}

bool explicitlyDisabled(const QWidget* w)
{
    return w->testAttribute(Qt::WA_ForceDisabled);
}

// "<name>_<n>" -> n; -1 when the name has no such ending.
int suffixNumber(const QString& objectName, const QString& groupName)
{
    if (!objectName.startsWith(groupName + QLatin1Char('_')))
        return -1;
    bool ok = false;
    const int n = objectName.mid(groupName.length() + 1).toInt(&ok);
    return ok && n >= 0 ? n : -1;
}

void showRadioValue(QButtonGroup* g, int value)
{
    const QSignalBlocker blockGroup(g);
    const auto buttons = g->buttons();
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QAbstractButton* b : buttons)
        blockers.push_back(std::make_unique<QSignalBlocker>(b));
    // An exclusive group cannot uncheck its checked button; an unanswered
    // question (-1, or any value without a button) shows none checked.
    const bool exclusive = g->exclusive();
    g->setExclusive(false);
    for (QAbstractButton* b : buttons)
        b->setChecked(false);
    if (QAbstractButton* b = g->button(value); b && value >= 0)
        b->setChecked(true);
    g->setExclusive(exclusive);
}

double roundTo(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}
}

bool FieldBinder::bindAmount(DoubleLineEdit* w, CFloatField* f)
{
    if (!w || !f)
        return false;
    registerWidget(m_mapNameToFloatEdit, m_mapFloatEditToField, w, f);
    QObject::connect(w, SIGNAL(editingFinished()), bindingReceiver(), SLOT(onFloatEditFinished()),
                     Qt::UniqueConnection);
    return true;
}

bool FieldBinder::bindShownAmount(DoubleLineEdit* w, CFloatField* f)
{
    if (!w || !f)
        return false;
    registerWidget(m_mapNameToFloatShow, m_mapFloatShowToField, w, f);
    return true;
}

bool FieldBinder::bindText(StringLineEdit* w, CStringField* f)
{
    if (!w || !f)
        return false;
    registerWidget(m_mapNameToStringEdit, m_mapStringEditToField, w, f);
    if (f->maxLength() > 0)
        w->setMaxLength(f->maxLength());
    QObject::connect(w, SIGNAL(editingFinished()), bindingReceiver(), SLOT(onStringEditFinished()),
                     Qt::UniqueConnection);
    return true;
}

bool FieldBinder::bindShownText(StringLineEdit* w, CStringField* f)
{
    if (!w || !f)
        return false;
    registerWidget(m_mapNameToStringShow, m_mapStringShowToField, w, f);
    return true;
}

bool FieldBinder::bindCheckBox(QCheckBox* w, CIntField* f)
{
    if (!w || !f)
        return false;
    registerWidget(m_mapNameToCheckBox, m_mapCheckBoxToField, w, f);
    w->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(w, SIGNAL(stateChanged(int)), bindingReceiver(), SLOT(onBoolChanged(int)),
                     Qt::UniqueConnection);
    return true;
}

bool FieldBinder::bindRadioGroup(QButtonGroup* g, CIntField* f)
{
    if (!g || !f)
        return false;
    registerWidget(m_mapNameToRadioGroup, m_mapRadioGroupToField, g, f);
    QObject::connect(g, SIGNAL(buttonClicked(int)), bindingReceiver(), SLOT(onRadioIdClicked(int)),
                     Qt::UniqueConnection);
    const auto buttons = g->buttons();
    for (int i = 0; i < buttons.size(); ++i) {
        QAbstractButton* b = buttons.at(i);
        const int n = suffixNumber(b->objectName(), g->objectName());
        if (n >= 0)
            g->setId(b, n);
        else if (g->id(b) < 0)
            g->setId(b, i);
    }
    return true;
}

bool FieldBinder::bindComboBox(QComboBox* w, CIntField* f)
{
    if (!w || !f)
        return false;
    registerWidget(m_mapNameToComboBox, m_mapComboBoxToField, w, f);
    w->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(w, SIGNAL(currentIndexChanged(int)), bindingReceiver(),
                     SLOT(onCmbCurIndexChanged(int)), Qt::UniqueConnection);
    return true;
}

bool FieldBinder::bindDate(StyledDateEdit* w, CDateField* f)
{
    if (!w || !f)
        return false;
    registerWidget(m_mapNameToDateEdit, m_mapDateEditToField, w, f);
    w->setCalendarPopup(true);
    QObject::connect(w, SIGNAL(dateChanged(QDate)), bindingReceiver(), SLOT(onDateChanged(QDate)),
                     Qt::UniqueConnection);
    return true;
}

bool FieldBinder::bindDateTime(StyledDateTimeEdit* w, CDateTimeField* f)
{
    if (!w || !f)
        return false;
    registerWidget(m_mapNameToDateTimeEdit, m_mapDateTimeEditToField, w, f);
    w->setCalendarPopup(true);
    QObject::connect(w, SIGNAL(dateTimeChanged(QDateTime)), bindingReceiver(),
                     SLOT(onDateTimeChanged(QDateTime)), Qt::UniqueConnection);
    return true;
}

bool FieldBinder::bindMultiLine(QPlainTextEdit* w, CStringField* f)
{
    if (!w || !f)
        return false;
    registerWidget(m_mapNameToMultiLineEdit, m_mapMultiLineEditToField, w, f);
    // Our own box reports once per edit; a plain one on every change.
    if (qobject_cast<StyledPlainTextEdit*>(w))
        QObject::connect(w, SIGNAL(editingFinished()), bindingReceiver(),
                         SLOT(onMultiLineEditFinished()), Qt::UniqueConnection);
    else
        QObject::connect(w, SIGNAL(textChanged()), bindingReceiver(), SLOT(onMultiLineEditFinished()),
                         Qt::UniqueConnection);
    return true;
}

int FieldBinder::bindByObjectNames(QWidget* root)
{
    if (!root)
        return 0;
    int bound = 0;
    auto fieldOf = [this](const QString& name) -> CField* {
        return name.isEmpty() ? nullptr : findBoundField(name);
    };
    // Carried copy: "<field>_1" showing the field of the same name without the ending.
    auto copiedField = [&fieldOf](const QString& name) -> CField* {
        return name.endsWith(QLatin1String("_1")) ? fieldOf(name.left(name.length() - 2)) : nullptr;
    };

    for (QObject* o : root->findChildren<QObject*>()) {
        const QString name = o->objectName();
        if (auto* w = qobject_cast<DoubleLineEdit*>(o)) {
            if (m_mapFloatEditToField.contains(w) || m_mapFloatShowToField.contains(w))
                continue;
            if (auto* f = dynamic_cast<CFloatField*>(fieldOf(name)))
                bound += explicitlyDisabled(w) ? bindShownAmount(w, f) : bindAmount(w, f);
            else if (auto* c = dynamic_cast<CFloatField*>(copiedField(name)))
                bound += bindShownAmount(w, c);
        } else if (auto* w = qobject_cast<StringLineEdit*>(o)) {
            if (m_mapStringEditToField.contains(w) || m_mapStringShowToField.contains(w))
                continue;
            if (auto* f = dynamic_cast<CStringField*>(fieldOf(name)))
                bound += explicitlyDisabled(w) ? bindShownText(w, f) : bindText(w, f);
            else if (auto* c = dynamic_cast<CStringField*>(copiedField(name)))
                bound += bindShownText(w, c);
        } else if (auto* w = qobject_cast<QCheckBox*>(o)) {
            if (!m_mapCheckBoxToField.contains(w))
                bound += bindCheckBox(w, dynamic_cast<CIntField*>(fieldOf(name)));
        } else if (auto* w = qobject_cast<QComboBox*>(o)) {
            if (!m_mapComboBoxToField.contains(w))
                bound += bindComboBox(w, dynamic_cast<CIntField*>(fieldOf(name)));
        } else if (auto* w = qobject_cast<StyledDateEdit*>(o)) {
            if (!m_mapDateEditToField.contains(w))
                bound += bindDate(w, dynamic_cast<CDateField*>(fieldOf(name)));
        } else if (auto* w = qobject_cast<StyledDateTimeEdit*>(o)) {
            if (!m_mapDateTimeEditToField.contains(w))
                bound += bindDateTime(w, dynamic_cast<CDateTimeField*>(fieldOf(name)));
        } else if (auto* w = qobject_cast<QPlainTextEdit*>(o)) {
            if (!m_mapMultiLineEditToField.contains(w))
                bound += bindMultiLine(w, dynamic_cast<CStringField*>(fieldOf(name)));
        } else if (auto* g = qobject_cast<QButtonGroup*>(o)) {
            if (!m_mapRadioGroupToField.contains(g))
                bound += bindRadioGroup(g, dynamic_cast<CIntField*>(fieldOf(name)));
        }
    }

    // Radio buttons "<field>_<n>" that no group holds yet.
    static const QRegularExpression numbered(QStringLiteral("^(.+)_(\\d+)$"));
    QMap<QString, QList<QRadioButton*>> loose;
    for (QRadioButton* b : root->findChildren<QRadioButton*>()) {
        if (b->group())
            continue;
        const auto m = numbered.match(b->objectName());
        if (m.hasMatch() && dynamic_cast<CIntField*>(fieldOf(m.captured(1))))
            loose[m.captured(1)].append(b);
    }
    for (auto it = loose.constBegin(); it != loose.constEnd(); ++it) {
        if (m_mapNameToRadioGroup.contains(it.key()))
            continue;
        auto* g = new QButtonGroup(root);
        g->setObjectName(it.key());
        for (QRadioButton* b : it.value())
            g->addButton(b, suffixNumber(b->objectName(), it.key()));
        bound += bindRadioGroup(g, dynamic_cast<CIntField*>(fieldOf(it.key())));
    }
    return bound;
}

void FieldBinder::fillWidgets()
{
    auto fillAmounts = [](const QMap<DoubleLineEdit*, CFloatField*>& map) {
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            const QSignalBlocker block(it.key());
            it.key()->setValue(it.value()->value());
        }
    };
    fillAmounts(m_mapFloatEditToField);
    fillAmounts(m_mapFloatShowToField);
    auto fillTexts = [](const QMap<StringLineEdit*, CStringField*>& map) {
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            const QSignalBlocker block(it.key());
            it.key()->setText(it.value()->str());
        }
    };
    fillTexts(m_mapStringEditToField);
    fillTexts(m_mapStringShowToField);
    for (auto it = m_mapCheckBoxToField.constBegin(); it != m_mapCheckBoxToField.constEnd(); ++it) {
        const QSignalBlocker block(it.key());
        it.key()->setChecked(it.value()->value() != 0);
    }
    for (auto it = m_mapRadioGroupToField.constBegin(); it != m_mapRadioGroupToField.constEnd(); ++it)
        showRadioValue(it.key(), it.value()->value());
    for (auto it = m_mapComboBoxToField.constBegin(); it != m_mapComboBoxToField.constEnd(); ++it) {
        const QSignalBlocker block(it.key());
        it.key()->setCurrentIndex(comboIndexOf(it.key(), it.value()->value()));
    }
    for (auto it = m_mapDateEditToField.constBegin(); it != m_mapDateEditToField.constEnd(); ++it) {
        const QSignalBlocker block(it.key());
        it.key()->setNullableDate(it.value()->date());
    }
    for (auto it = m_mapDateTimeEditToField.constBegin(); it != m_mapDateTimeEditToField.constEnd(); ++it) {
        const QSignalBlocker block(it.key());
        it.key()->setNullableDateTime(it.value()->dateTime());
    }
    for (auto it = m_mapMultiLineEditToField.constBegin(); it != m_mapMultiLineEditToField.constEnd(); ++it) {
        const QSignalBlocker block(it.key());
        if (it.key()->toPlainText() != it.value()->str())
            it.key()->setPlainText(it.value()->str());
        it.key()->document()->setModified(false);
    }
}

// A list whose items carry numbers (a dependant chooser: the record number of
// each dependant it lists) stores the chosen item's number; any other list
// stores the item's position. A value the list does not hold selects nothing.
static bool carriesNumbers(const QComboBox* w)
{
    return w->count() > 0 && w->itemData(0).isValid();
}

int FieldBinder::comboValueAt(const QComboBox* w, int index)
{
    if (index < 0 || !carriesNumbers(w))
        return index;
    bool ok = false;
    const int v = w->itemData(index).toInt(&ok);
    return ok ? v : -1;
}

int FieldBinder::comboIndexOf(const QComboBox* w, int value)
{
    if (carriesNumbers(w))
        return w->findData(value);
    return value >= 0 && value < w->count() ? value : -1;
}

// A list the page disabled only shows its field (the T1's tax province, which
// only the change-of-province command sets): whatever moves it writes nothing.
static bool onlyShows(const QComboBox* w)
{
    return w->testAttribute(Qt::WA_ForceDisabled);
}

// Stores what the user changed and nothing else: a box not typed in since the
// last fill keeps its field's exact value (a calculated 1234.5678 is not cut to
// the box's decimals), and a list or group that cannot show its field's value
// (nothing selected) leaves the value alone.
void FieldBinder::storeWidgets()
{
    for (auto it = m_mapFloatEditToField.constBegin(); it != m_mapFloatEditToField.constEnd(); ++it) {
        if (!it.key()->isModified())
            continue;
        bool ok = false;
        const double v = it.key()->value(&ok);
        if (ok || it.key()->text().trimmed().isEmpty())
            *it.value() = roundTo(v, it.key()->decimals());
        it.key()->setModified(false);
    }
    for (auto it = m_mapStringEditToField.constBegin(); it != m_mapStringEditToField.constEnd(); ++it) {
        if (!it.key()->isModified())
            continue;
        *it.value() = it.key()->text();
        it.key()->setModified(false);
    }
    for (auto it = m_mapCheckBoxToField.constBegin(); it != m_mapCheckBoxToField.constEnd(); ++it)
        if ((it.value()->value() != 0) != it.key()->isChecked())
            *it.value() = it.key()->isChecked() ? 1 : 0;
    for (auto it = m_mapRadioGroupToField.constBegin(); it != m_mapRadioGroupToField.constEnd(); ++it)
        if (it.key()->checkedId() >= 0)
            *it.value() = it.key()->checkedId();
    for (auto it = m_mapComboBoxToField.constBegin(); it != m_mapComboBoxToField.constEnd(); ++it) {
        const int v = comboValueAt(it.key(), it.key()->currentIndex());
        if (v >= 0 && !onlyShows(it.key()))
            *it.value() = v;
    }
    for (auto it = m_mapDateEditToField.constBegin(); it != m_mapDateEditToField.constEnd(); ++it)
        *it.value() = it.key()->nullableDate();
    for (auto it = m_mapDateTimeEditToField.constBegin(); it != m_mapDateTimeEditToField.constEnd(); ++it)
        *it.value() = it.key()->nullableDateTime();
    for (auto it = m_mapMultiLineEditToField.constBegin(); it != m_mapMultiLineEditToField.constEnd(); ++it) {
        if (!it.key()->document()->isModified())
            continue;
        *it.value() = it.key()->toPlainText();
        it.key()->document()->setModified(false);
    }
}

void FieldBinder::clearBindings()
{
    m_mapNameToFloatEdit.clear();
    m_mapFloatEditToField.clear();
    m_mapNameToFloatShow.clear();
    m_mapFloatShowToField.clear();
    m_mapNameToStringEdit.clear();
    m_mapStringEditToField.clear();
    m_mapNameToStringShow.clear();
    m_mapStringShowToField.clear();
    m_mapNameToCheckBox.clear();
    m_mapCheckBoxToField.clear();
    m_mapNameToRadioGroup.clear();
    m_mapRadioGroupToField.clear();
    m_mapNameToComboBox.clear();
    m_mapComboBoxToField.clear();
    m_mapNameToDateEdit.clear();
    m_mapDateEditToField.clear();
    m_mapNameToDateTimeEdit.clear();
    m_mapDateTimeEditToField.clear();
    m_mapNameToMultiLineEdit.clear();
    m_mapMultiLineEditToField.clear();
}

bool FieldBinder::hasBindings() const
{
    return !(m_mapFloatEditToField.isEmpty() && m_mapFloatShowToField.isEmpty()
             && m_mapStringEditToField.isEmpty() && m_mapStringShowToField.isEmpty()
             && m_mapCheckBoxToField.isEmpty() && m_mapRadioGroupToField.isEmpty()
             && m_mapComboBoxToField.isEmpty() && m_mapDateEditToField.isEmpty()
             && m_mapDateTimeEditToField.isEmpty() && m_mapMultiLineEditToField.isEmpty());
}

CField* FieldBinder::storeFloatEdit(QObject* sender)
{
    auto* w = qobject_cast<DoubleLineEdit*>(sender);
    CFloatField* f = m_mapFloatEditToField.value(w);
    if (!f || !w->isModified())
        return nullptr;  // Return and then leaving the box report twice; the first stored it
    w->setModified(false);
    bool ok = false;
    double v = w->value(&ok);
    if (!ok && !w->text().trimmed().isEmpty()) {
        const QSignalBlocker block(w);
        w->setValue(f->value());  // not a number: show the stored amount again
        return nullptr;
    }
    v = roundTo(v, w->decimals());
    {
        const QSignalBlocker block(w);
        w->setValue(v);
    }
    if (v == f->value())
        return nullptr;
    *f = v;
    return f;
}

CField* FieldBinder::storeStringEdit(QObject* sender)
{
    auto* w = qobject_cast<StringLineEdit*>(sender);
    CStringField* f = m_mapStringEditToField.value(w);
    if (!f || !w->isModified())
        return nullptr;
    w->setModified(false);
    if (w->text() == f->str())
        return nullptr;
    *f = w->text();
    return f;
}

CField* FieldBinder::storeCheckBox(QObject* sender, int state)
{
    CIntField* f = m_mapCheckBoxToField.value(qobject_cast<QCheckBox*>(sender));
    const int v = state == Qt::Unchecked ? 0 : 1;
    if (!f || f->value() == v)
        return nullptr;
    *f = v;
    return f;
}

CField* FieldBinder::storeRadioGroup(QObject* sender, int id)
{
    CIntField* f = m_mapRadioGroupToField.value(qobject_cast<QButtonGroup*>(sender));
    if (!f || f->value() == id)
        return nullptr;
    *f = id;
    return f;
}

CField* FieldBinder::storeComboBox(QObject* sender, int index)
{
    auto* w = qobject_cast<QComboBox*>(sender);
    CIntField* f = m_mapComboBoxToField.value(w);
    const int v = w ? comboValueAt(w, index) : -1;
    if (!f || onlyShows(w) || f->value() == v)
        return nullptr;
    *f = v;
    return f;
}

CField* FieldBinder::storeDateEdit(QObject* sender, const QDate&)
{
    auto* w = qobject_cast<StyledDateEdit*>(sender);
    CDateField* f = m_mapDateEditToField.value(w);
    if (!f)
        return nullptr;
    const QDate d = w->nullableDate();
    if (d == f->date())
        return nullptr;
    *f = d;
    return f;
}

CField* FieldBinder::storeDateTimeEdit(QObject* sender)
{
    auto* w = qobject_cast<StyledDateTimeEdit*>(sender);
    CDateTimeField* f = m_mapDateTimeEditToField.value(w);
    if (!f)
        return nullptr;
    const QDateTime d = w->nullableDateTime();
    if (d == f->dateTime())
        return nullptr;
    *f = d;
    return f;
}

CField* FieldBinder::storeMultiLine(QObject* sender)
{
    auto* w = qobject_cast<QPlainTextEdit*>(sender);
    CStringField* f = m_mapMultiLineEditToField.value(w);
    if (!f || w->toPlainText() == f->str())
        return nullptr;
    *f = w->toPlainText();
    return f;
}
