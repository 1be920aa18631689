// The delegate of the navigator's Characters table: one row per character with its dialogues
// and the scenes it stands in, speaks in and is silent in, and a column per trait the writer
// shows, whose cells are typed into. The header menu adds, hides, shows, renames and deletes
// traits; the row menu removes a character who never speaks from every scene's cast list. The
// shown columns and the sort are kept in the script under "NavDynCharacters".
#pragma once

#include "core/ui/QSInputFilter.h"
#include "navigator/tables/QSDynamicTableDelegate.h"
#include "navigator/tables/QSDynamicTableDelegatePrefs.h"
#include "navigator/tables/QSDynamicTableExporter.h"
#include "script/characters/QSCastReportDataGathered.h"

#include <memory>
#include <string>
#include <vector>

class QSTraitManager;

class QSCharactersDynamicTableDelegate : public QSDynamicTableDelegate {
public:
    static constexpr const char* kTableKey = "NavDynCharacters";
    static constexpr const char* kTraitType = "TraitColumnType";
    static constexpr int kAddTrait = 10;
    static constexpr int kHideTrait = 20;
    static constexpr int kRenameTrait = 30;
    static constexpr int kDeleteTrait = 40;
    static constexpr int kTraitsSubmenu = 5;
    static constexpr int kRemoveNonSpeaking = 1711;

    QSCharactersDynamicTableDelegate();

    std::string GetDefaultSortColumn() const override { return GetKeyColumn(); }
    std::string GetKeyColumn() const override { return "Character"; }
    int GetColumnAlignment(const std::string& column) const override;
    int GetColumnKind(const std::string& column) const override;
    // The menu's command and submenu titles make no column.
    QSTableTypes::ColumnDesc MakeColumn(const std::string& column, bool& startEditing) override;
    // Without its trailing spaces.
    std::string GetColumnTitle(const std::string& column) const override;
    int GetColumnWidth(const std::string& column) const override;
    QSTableTypes::Columns LoadColumns(QSScript* script) override;
    void SaveColumns(QSScript* script, const QSTableTypes::Columns& shown) override;
    std::vector<std::string> GetValueList(QSScript* script, const std::string& column) override;
    // Counts every character's dialogues and scenes.
    void RefreshData(QSScript* script) override;
    // Posts the trimmed cell, for the trait's column, as "Table Cell Updated".
    void CommitCell(QSScript* script, const QSTableTypes::Cell& cell) override;
    QSTableTypes::Columns GetAllColumns() override;
    QSTableTypes::Columns GetMenuColumns() override { return {}; }
    std::vector<QSTableTypes::MenuItemDesc> GetSubmenu(int submenu, QSDynamicTable& table) override;
    QSTableTypes::ColumnDesc MakeColumnFromCommand(const QSContextMenuItem& item,
                                                   QSDynamicTable& table, int column,
                                                   bool& startEditing) override;
    QSTableTypes::Columns GetDefaultColumns(QSScript* script) override;
    bool IsAfter(const QSTableTypes::Row& a, const QSTableTypes::Row& b,
                 const std::string& column) const override;
    int GetRowCount(QSScript* script) const override;
    QSTableTypes::Row GetRowAt(int index, QSScript* script, QSDynamicTable* table,
                               bool forExport) override;
    QSContextMenuItems GetContextMenuItems(int column, int row, QSDynamicTable& table) override;
    bool HandleContextCommand(int command, QSDynamicTable& table, int column, int row) override;
    // "Navigator Selected Character" with the row's name.
    void Selected(const QSTableTypes::Row& row, const QSTableTypes::ColumnDesc& column) override;
    int FindRowForNotification(const QSSortedRows& rows, const QSNotification* notification,
                               QSScriptPaneInterface* pane, QSDynamicTable& table) override;

    // The header menu for the shown column at that index (-1: none).
    QSContextMenuItems BuildTraitHeaderMenu(int column, QSDynamicTable& table);
    // A trait's column: its name with one space.
    static std::string TraitColumn(const std::string& trait);
    static bool IsTraitColumn(const std::string& column);
    const std::vector<std::string>& GetTraitColumns() const { return mTraitColumns; }

private:
    class DynamicTablePrefs : public QSDynamicTableDelegateXMLPrefs {
    public:
        DynamicTablePrefs() : QSDynamicTableDelegateXMLPrefs(kTableKey) {}
    };

    bool RenameTrait(const std::string& column, QSDynamicTable& table);
    bool DeleteTrait(const std::string& column, QSDynamicTable& table);

    std::vector<std::string> mTraitColumns;
    // The same vector from one refresh to the next, which the Characters pane reads.
    std::shared_ptr<QSCastReportDataGathered::Data> mRows;
    std::shared_ptr<QSCharacterDynamicExporter> mExporter;
};

// The input checks of the trait dialogs: a blank name or one a trait has already (ignoring case)
// is refused with an alert; a rename may keep the old name or change only its case.
class NewTraitFilter : public Filter {
public:
    explicit NewTraitFilter(const QSTraitManager& traits) : mTraits(traits) {}
    bool AcceptEntry(const std::string& text) const override;
    // The refusal's text, empty when the entry is accepted.
    virtual std::string CheckEntry(const std::string& text) const;

protected:
    const QSTraitManager& mTraits;
};

class RenameTraitFilter : public NewTraitFilter {
public:
    RenameTraitFilter(const QSTraitManager& traits, std::string oldName)
        : NewTraitFilter(traits), mOldName(std::move(oldName)) {}
    std::string CheckEntry(const std::string& text) const override;

private:
    std::string mOldName;
};
