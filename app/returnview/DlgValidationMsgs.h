#pragma once
#include "CString.h"
#include <QDialog>
#include <QStringList>
#include <list>

class QTabWidget;
class QLabel;
class QListWidget;
class QListWidgetItem;

// One group of review messages as the dialog shows it: 1 slip, 2 form,
// 4 whole-return checks, 5 couple checks.
struct ValidationGroup
{
    int kind = 0;
    int type = 0;
    int id = 0; // the form's or slip's id, 0 when unknown
    QStringList messages;
};

// Lists a validation's messages: one tab per person, form by form and slip by slip.
class DlgValidationMsgs : public QDialog
{
    Q_OBJECT
public:
    explicit DlgValidationMsgs(QWidget* parent = nullptr);

    // Any record type with kind, type and a list of message texts.
    template <typename Record>
    void loadValErrors(const QString& name1, const std::list<Record*>& list1, bool coupled, const QString& name2,
                       const std::list<Record*>& list2)
    {
        loadGroups(name1, toGroups(list1), coupled, name2, toGroups(list2));
    }
    void loadGroups(const QString& name1, const std::list<ValidationGroup>& list1, bool coupled,
                    const QString& name2, const std::list<ValidationGroup>& list2);

    void makeOnePersonTab(const QString& name, const std::list<ValidationGroup>& groups);
    QTabWidget* tabs() const { return m_tabs; }
    // The rows of one tab, for checking what it lists.
    QStringList rowsOfTab(int index) const;
    QListWidget* listOfTab(int index) const;

    // The form or slip whose message the user activated (double-click or
    // Enter), which closes the dialog; person is the tab: 0 the first listed.
    // A message of the return as a whole that names the T1 or one of its
    // lines leads to the T1; boxes are the entries the message names. A
    // message about the preferences leads to them (preferences set, no form).
    struct Target
    {
        int person = -1;
        int kind = 0;
        int type = 0;
        int id = 0;
        QStringList boxes;
        bool preferences = false;
        bool isValid() const { return person >= 0; }
    };
    Target target() const { return m_target; }

private:
    template <typename Record>
    static std::list<ValidationGroup> toGroups(const std::list<Record*>& records)
    {
        std::list<ValidationGroup> groups;
        for (const Record* r : records) {
            ValidationGroup g;
            g.kind = r->kind;
            g.type = r->type;
            g.id = r->id;
            for (const auto& text : r->messages)
                g.messages << QString(text);
            groups.push_back(g);
        }
        return groups;
    }
    void clearTabs();
    void goToRow(QListWidgetItem* row, int person);

    QLabel* m_summary = nullptr;
    QTabWidget* m_tabs = nullptr;
    Target m_target;
};
