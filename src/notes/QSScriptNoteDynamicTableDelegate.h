// The delegate of the navigator's Script Notes table: one row per note with its order, title,
// type, colour, times, page, scene and writer; a search text matches any of them, the body and
// the note's position; rows equal under the sort column keep the script's order of the notes,
// then that of their identifiers. A note's change replaces its one row. The columns and the
// sort are the user's, under "ScriptNoteDynamic".
#pragma once

#include "navigator/tables/QSDynamicTableDelegate.h"

#include <memory>
#include <string>

class QSScriptNote;

class QSScriptNoteDynamicTableDelegate : public QSDynamicTableDelegate {
public:
    // Separates the note's fields in the searched text: a byte that never stands alone in UTF-8.
    static constexpr char kSearchSeparator = static_cast<char>(0xC8);

    QSScriptNoteDynamicTableDelegate();

    std::string GetDefaultSortColumn() const override { return "Order"; }
    std::string GetKeyColumn() const override { return "Order"; }
    QSTableTypes::Columns LoadColumns(QSScript* script) override;
    void SaveColumns(QSScript* script, const QSTableTypes::Columns& shown) override;
    // "Script Note Data Updated": the note's row built again, or removed when the note is gone
    // (kRebuildAll); kNothingToDo for a note without a row and for every other notification.
    int UpdateRowForNotification(const std::string& name, QSSortedRows& rows,
                                 const std::string& param, QSScript* script,
                                 QSDynamicTable& table) override;
    QSTableTypes::Columns GetAllColumns() override;
    QSTableTypes::Columns GetMenuColumns() override { return GetAllColumns(); }
    QSTableTypes::Columns GetDefaultColumns(QSScript* script) override;
    bool IsAfter(const QSTableTypes::Row& a, const QSTableTypes::Row& b,
                 const std::string& column) const override;
    int GetRowCount(QSScript* script) const override;
    // Empty for a note the table's search text does not match.
    QSTableTypes::Row GetRowAt(int index, QSScript* script, QSDynamicTable* table,
                               bool forExport) override;
    // "Navigate ScriptNote" with the row's note.
    void DoubleClicked(const QSTableTypes::Row& row,
                       const QSTableTypes::ColumnDesc& column) override;
    // "Select ScriptNote" with the row's note.
    void Selected(const QSTableTypes::Row& row, const QSTableTypes::ColumnDesc& column) override;
    // The row of the selected note ("Select ScriptNote"), else of the note whose dialog is
    // shown, else of the notes pane's current note.
    int FindRowForNotification(const QSSortedRows& rows, const QSNotification* notification,
                               QSScriptPaneInterface* pane, QSDynamicTable& table) override;

    // The row of the note, whatever the search text.
    static QSTableTypes::Row MakeRow(const QSScriptNote& note);
    // An empty search text matches every note; the text is lower-cased already.
    static bool Matches(const std::string& search, int index, const QSScriptNote& note);
};
