#pragma once
#include <QList>
#include <QStringList>
#include <QtGlobal>
#include <vector>

class CTaxData_Form;
class QWidget;
class ScrollTaxForm;

// The tabs of every form shown since the return was opened, with their titles
// and the pages built on them so far. Clicking back to a form shows its kept
// tabs refilled instead of building them again. A form is known by its
// address and its serial, so a freed form's address never hands its pages to
// a new form.
class KeptPages
{
public:
    struct Entry
    {
        CTaxData_Form* form = nullptr;
        quint64 serial = 0;
        QList<ScrollTaxForm*> tabs;
        QStringList titles;
    };

    KeptPages() = default;
    KeptPages(const KeptPages&) = delete;
    KeptPages& operator=(const KeptPages&) = delete;
    ~KeptPages();

    // The kept tabs of form, null when it has none.
    Entry* find(const CTaxData_Form* form);
    void keep(CTaxData_Form* form, const QList<ScrollTaxForm*>& tabs, const QStringList& titles);
    bool holdsTab(const QWidget* tab) const;
    // Frees every kept tab but those of shown (null: all): at once (a plug-in
    // whose code they run may be unloaded next), or once the event loop runs
    // again (the click or edit that releases them may still be on their
    // stack). Their bindings go first: a form they read may be freed already.
    void releaseAllBut(const CTaxData_Form* shown, bool now);
    void releaseAll(bool now) { releaseAllBut(nullptr, now); }
    bool empty() const { return m_entries.empty(); }

private:
    static void release(Entry& entry, bool now);
    std::vector<Entry> m_entries;
};
