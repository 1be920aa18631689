/*
 * Fills the table of a script's characters: a row for each entry of the cast data, with its
 * dialogue and scene counts and its trait values. RefreshData gathers the entries into mRows, and
 * GetRowAt turns one into cells and applies the filter. Trait columns have a trailing space in
 * their names, which keeps them apart from the fixed ones and is taken off before a name goes to
 * the trait manager, the document or a title. LoadColumns and SaveColumns rebuild mTraitColumns,
 * which GetAllColumns and the traits submenu read. The header commands change traits and columns
 * together, then mark the document modified.
 */
#include "navigator/tables/QSCharactersDynamicTableDelegate.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSUsageEvents.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "core/ui/QSDialogFactory.h"
#include "navigator/tables/QSDynamicTable.h"
#include "navigator/tables/QSTableCellUpdateMessage.h"
#include "navigator/tables/QSTableContextMenu.h"
#include "reports/generators/QSCastReport.h"
#include "script/characters/QSTraitManager.h"
#include "script/document/QSCastListUtils.h"
#include "script/document/QSScript.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

using Item = QSTableTypes::MenuItemDesc;

// A line feed is not among the characters trimmed from names and values.
constexpr const char* kTrimSet = "\t\r ";

// The order here is the order in the header menu and in GetAllColumns. The names also label the
// cells in GetRowAt and are saved in the document, so after a change of spelling LoadColumns would
// skip columns saved under the old name.
const std::vector<std::string>& FixedColumns() {
    static const std::vector<std::string> columns = {"Character", "Dialogues", "Scenes",
                                                     "Speaking Scenes", "Non-Speaking Scenes"};
    return columns;
}

// A new count column has to be named here as well as in FixedColumns; otherwise it would be
// aligned left and sorted as text, with "10" before "9".
bool IsCount(const std::string& column) {
    return column == "Dialogues" || column == "Scenes" || column == "Speaking Scenes" ||
           column == "Non-Speaking Scenes";
}

bool IsFixed(const std::string& column) {
    return std::find(FixedColumns().begin(), FixedColumns().end(), column) != FixedColumns().end();
}

// These must match the titles in BuildTraitHeaderMenu letter for letter. A trait's column is not
// mistaken for a command, since its name ends in a space.
bool IsMenuCommand(const std::string& column) {
    return column == "Add Trait..." || column == "Hide this Trait" ||
           column == "Rename this Trait..." || column == "Delete this Trait" ||
           column == "Show/Hide Traits";
}

// Reads the number at the start of the text: "12 x" gives 12. Empty text, a leading space or a
// number too large for an int gives -1, which lies below every real count.
int ParseCount(const std::string& text) {
    int value = -1;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last != text.data() ? value : -1;
}

std::string TrimmedRight(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string Lower(std::string text) {
    QSStringUtils::ToLower(text);
    return text;
}

QSScript* ActiveScript() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetActiveScript() : nullptr;
}

void ShowError(const std::string& message) {
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance()) {
        const QSDialogType standard(std::make_unique<QSDialogTypeImp>(0));
        dialogs->Alert(message, std::string(), 0, standard, nullptr, std::string(), std::string());
    }
}

} // namespace

// --- The input checks.

std::string NewTraitFilter::CheckEntry(const std::string& text) const {
    // The check runs on the trimmed name because the trimmed name is what gets stored, so an entry
    // of spaces alone counts as blank.
    const std::string name = QSStringUtils::Trim(text, kTrimSet);
    if (name.empty())
        return "Trait names cannot be blank";
    if (!mTraits.HasTrait(name))
        return {};
    // The stored name may be spelled differently from the one typed; the longer message then shows
    // the user which trait is in the way.
    const std::string existing = mTraits.GetTraitName(name);
    return existing == name ? "Trait already exists" : "Trait already exists as '" + existing + "'";
}

bool NewTraitFilter::AcceptEntry(const std::string& text) const {
    const std::string error = CheckEntry(text);
    if (!error.empty())
        ShowError(error);
    return error.empty();
}

std::string RenameTraitFilter::CheckEntry(const std::string& text) const {
    const std::string name = QSStringUtils::Trim(text, kTrimSet);
    if (name.empty())
        return "New Trait name cannot be blank";
    // An entry that finds the very trait being renamed is let through, so that a rename may change
    // no more than its spelling. The name of another trait goes on to the check for new traits and
    // is refused there.
    if (mTraits.HasTrait(name) && mTraits.GetTraitName(name) == mOldName)
        return {};
    return NewTraitFilter::CheckEntry(text);
}

// --- The delegate.

QSCharactersDynamicTableDelegate::QSCharactersDynamicTableDelegate()
    : mRows(std::make_shared<QSCastReportDataGathered::Data>()),
      mExporter(std::make_shared<QSCharacterDynamicExporter>()) {
    SetPrefs(std::make_unique<DynamicTablePrefs>());
    SetExporter(mExporter);
}

// The trailing space lets a trait share the name of a fixed column: a trait "Scenes" becomes
// "Scenes ", distinct from the count. Spaces already at the end are dropped first, so applying
// this to a column name gives the same name again.
std::string QSCharactersDynamicTableDelegate::TraitColumn(const std::string& trait) {
    return TrimmedRight(trait) + " ";
}

bool QSCharactersDynamicTableDelegate::IsTraitColumn(const std::string& column) {
    return !column.empty() && column.back() == ' ';
}

int QSCharactersDynamicTableDelegate::GetColumnAlignment(const std::string& column) const {
    return IsCount(column) ? QSTableTypes::kAlignRight : QSTableTypes::kAlignLeft;
}

// Any name outside the fixed columns is taken for a trait here, without a look at its trailing
// space.
int QSCharactersDynamicTableDelegate::GetColumnKind(const std::string& column) const {
    return IsFixed(column) ? QSTableTypes::kTextKind : QSTableTypes::kChoiceKind;
}

int QSCharactersDynamicTableDelegate::GetColumnWidth(const std::string& column) const {
    return column == "Character" ? 150 : QSDynamicTableDelegate::GetColumnWidth(column);
}

// The title of a header command becomes the no-column name, so that the command does not end up as
// a column of that title.
QSTableTypes::ColumnDesc QSCharactersDynamicTableDelegate::MakeColumn(const std::string& column,
                                                                      bool& startEditing) {
    return QSDynamicTableDelegate::MakeColumn(
        IsMenuCommand(column) ? QSTableTypes::kNoColumnName : column, startEditing);
}

std::string QSCharactersDynamicTableDelegate::GetColumnTitle(const std::string& column) const {
    return TrimmedRight(column);
}

// Reads back what SaveColumns stored: entries marked kTraitType get their trailing space again,
// and other names count only when they are fixed columns. Without a script, or with nothing usable
// saved, the result is empty.
QSTableTypes::Columns QSCharactersDynamicTableDelegate::LoadColumns(QSScript* script) {
    mTraitColumns.clear();
    QSTableTypes::Columns columns;
    if (script == nullptr)
        return columns;
    bool hasKey = false;
    bool unused = false;
    for (const QSTableColumnSetting& saved : script->GetTableColumns(kTableKey)) {
        std::string name = saved.mTitle;
        if (saved.mUserType == kTraitType) {
            name = TraitColumn(name);
            mTraitColumns.push_back(name);
        } else if (!IsFixed(name)) {
            continue;
        }
        QSTableTypes::ColumnDesc column = MakeColumn(name, unused);
        // A saved width of zero or less keeps the width that MakeColumn gave.
        if (saved.mWidth > 0)
            column.mWidth = saved.mWidth;
        hasKey = hasKey || name == GetKeyColumn();
        columns.push_back(std::move(column));
    }
    // The key column is added at the end when the saved columns lack it, but an empty list stays
    // empty instead of becoming a table of the key alone.
    if (!hasKey && !columns.empty())
        columns.push_back(MakeColumn(GetKeyColumn(), unused));
    return columns;
}

// Rebuilds mTraitColumns from the columns shown, so a trait that is no longer shown drops out of
// it. The trailing space is not saved; the kTraitType mark takes its place.
void QSCharactersDynamicTableDelegate::SaveColumns(QSScript* script,
                                                   const QSTableTypes::Columns& shown) {
    mTraitColumns.clear();
    if (script == nullptr)
        return;
    std::vector<QSTableColumnSetting> saved;
    for (const QSTableTypes::ColumnDesc& column : shown) {
        if (IsTraitColumn(column.mName)) {
            mTraitColumns.push_back(column.mName);
            saved.emplace_back(TrimmedRight(column.mName), column.mWidth, kTraitType);
        } else {
            saved.emplace_back(column.mName, column.mWidth, std::string());
        }
    }
    // Saving what is stored already, as leaving the tab does, leaves the document unmodified.
    if (saved == script->GetTableColumns(kTableKey))
        return;
    script->SetTableColumns(kTableKey, saved);
    script->PostDocModified();
}

// The trait manager knows the trait by its bare name, so the column's trailing space is removed
// before its values are looked up.
std::vector<std::string> QSCharactersDynamicTableDelegate::GetValueList(QSScript* script,
                                                                        const std::string& column) {
    std::vector<std::string> values;
    if (script == nullptr)
        return values;
    for (const std::string& value :
         script->GetCharacterTraits().GetValueNames(GetColumnTitle(column)))
        values.push_back(QSStringUtils::Trim(value, kTrimSet));
    return values;
}

void QSCharactersDynamicTableDelegate::RefreshData(QSScript* script) {
    // The same list is emptied and refilled. With no script or no text it stays empty, and no
    // notification goes out.
    mRows->clear();
    if (script == nullptr || !script->GetSPText())
        return;
    // The script's display leaves the text to the gathering, however it ends.
    QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    QSTextDisplay* display = displays != nullptr ? displays->GetActiveTextDisplay() : nullptr;
    // The optional makes the busy scope only when there is a display, yet lets it last until the
    // method returns, so it covers the gathering and the dispatch.
    std::optional<QSTextDisplayBusyScope> busy;
    if (display != nullptr)
        busy.emplace(*display);
    // All four counts of the cast report, without a report document and without its settings,
    // which stay the user's.
    QSCastReport report(*script->GetSPText(), nullptr, nullptr, std::string());
    for (const QSCastReport::Entry& entry : report.GetCastData())
        mRows->push_back({entry.mName, entry.mDialogueCount, entry.mSpeakingScenes,
                          entry.mAppearanceScenes});
    // A local whose address goes into the notification, so receivers may use that pointer during
    // the dispatch only.
    const QSCastReportDataGathered gathered(mRows);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&gathered, script));
}

// Does not write to the trait manager itself: it dispatches the edited cell, its text trimmed and
// its column given by the bare trait name. The document is marked modified only after that, and
// without comparing the new text with the old.
void QSCharactersDynamicTableDelegate::CommitCell(QSScript* script,
                                                  const QSTableTypes::Cell& cell) {
    QSTableTypes::Cell edited = cell;
    edited.mText = QSStringUtils::Trim(cell.mText, kTrimSet);
    edited.mColumn = TrimmedRight(cell.mColumn);
    const QSTableCellUpdateMessage message(edited);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
    if (script != nullptr)
        script->PostDocModified();
}

// Traits come first, then the fixed columns. Only traits in mTraitColumns are included, that is
// those in the table at the last load or save, not every trait of the script.
QSTableTypes::Columns QSCharactersDynamicTableDelegate::GetAllColumns() {
    bool unused = false;
    QSTableTypes::Columns columns;
    for (const std::string& trait : mTraitColumns)
        columns.push_back(MakeColumn(trait, unused));
    for (const std::string& fixed : FixedColumns())
        columns.push_back(MakeColumn(fixed, unused));
    return columns;
}

// Lists the traits of mTraitColumns in their table order, then a separator, then the script's
// other traits sorted by name without regard to case. Any other submenu, or no active script,
// gives an empty list.
std::vector<Item> QSCharactersDynamicTableDelegate::GetSubmenu(int submenu, QSDynamicTable& table) {
    std::vector<Item> items;
    QSScript* script = ActiveScript();
    if (script == nullptr || submenu != kTraitsSubmenu)
        return items;
    for (const std::string& trait : mTraitColumns)
        items.push_back({trait, Item::kColumn, 0});
    std::vector<std::string> all;
    for (const auto& [name, id] : script->GetCharacterTraits().GetTraits())
        all.push_back(name);
    std::stable_sort(all.begin(), all.end(), [](const std::string& a, const std::string& b) {
        return QSStringUtils::CompareNoCase(a, b) < 0;
    });
    if (!items.empty() && !all.empty())
        items.push_back({"", Item::kSeparator, 0});
    for (const std::string& trait : all) {
        // Items carry the full column name with its trailing space, because the table is asked for
        // its columns by that name.
        const std::string column = TraitColumn(trait);
        if (!table.HasColumn(column))
            items.push_back({column, Item::kColumn, 0});
    }
    return items;
}

// The commands for a single trait appear only when the header clicked is a trait's; a fixed
// column, or an index out of range, gets just the common part.
QSContextMenuItems QSCharactersDynamicTableDelegate::BuildTraitHeaderMenu(int column,
                                                                          QSDynamicTable& table) {
    // The index counts visible columns. MakeColumnFromCommand has to ask for the columns with the
    // same argument, or a command would act on a different column from the one clicked.
    const QSTableTypes::Columns shown = table.GetVisibleColumns(true);
    const bool trait = column >= 0 && column < static_cast<int>(shown.size()) &&
                       IsTraitColumn(shown[column].mName);
    std::vector<Item> items;
    if (trait)
        items = {{"Hide this Trait", Item::kCommand, kHideTrait},
                 {"Rename this Trait...", Item::kCommand, kRenameTrait},
                 {"Delete this Trait", Item::kCommand, kDeleteTrait},
                 {"-", Item::kSeparator, 0}};
    for (const Item& item : std::vector<Item>{{"Add Trait...", Item::kCommand, kAddTrait},
                                              {"-", Item::kSeparator, 0},
                                              {"Show/Hide Traits", Item::kSubmenu, kTraitsSubmenu},
                                              {"-", Item::kSeparator, 0}})
        items.push_back(item);
    for (const std::string& fixed : FixedColumns())
        items.push_back({fixed, Item::kColumn, 0});
    return QSTableContextMenu(&table).BuildItems(items);
}

// Carries out a header command, recognised by its title and not by its id. Only a trait that was
// really added comes back as a column, with startEditing set; hiding, renaming and deleting act on
// the table directly and return the no-column name, as do a cancelled dialog and an item with a
// submenu.
QSTableTypes::ColumnDesc
QSCharactersDynamicTableDelegate::MakeColumnFromCommand(const QSContextMenuItem& item,
                                                        QSDynamicTable& table, int column,
                                                        bool& startEditing) {
    startEditing = false;
    std::string made = QSTableTypes::kNoColumnName;
    QSScript* script = ActiveScript();
    bool modified = false;
    if (item.mSubItems.empty() && script != nullptr) {
        QSTraitManager& traits = script->GetCharacterTraits();
        if (item.mTitle == "Add Trait...") {
            QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
            const NewTraitFilter filter(traits);
            const QSDialogFactory::StringAnswer answer =
                dialogs != nullptr
                    ? dialogs->AskForString("Trait Name:", "Add New Trait", "", "Add", &filter)
                    : QSDialogFactory::StringAnswer();
            // The answer is trimmed again because the filter only judges the text and does not
            // change it. A cancelled dialog gives an empty name, which adds nothing.
            const std::string name = answer.response == QSDialogFactory::kConfirmed
                                         ? QSStringUtils::Trim(answer.text, kTrimSet)
                                         : std::string();
            if (!name.empty() && traits.AddTrait(name)) {
                startEditing = true;
                made = TraitColumn(name);
                TrackAnalyticsEvent(QSUsageEvents::kEventAddTrait,
                                    QSUsageEvents::kCategoryCharacterTraits, "");
                modified = true;
            }
        } else {
            const QSTableTypes::Columns shown = table.GetVisibleColumns(true);
            // An index out of range gives an empty name, which all three trait commands refuse.
            const std::string target = column >= 0 && column < static_cast<int>(shown.size())
                                           ? shown[column].mName
                                           : std::string();
            if (item.mTitle == "Hide this Trait" && !target.empty()) {
                table.HideColumn(target);
                TrackAnalyticsEvent(QSUsageEvents::kEventShowHideTrait,
                                    QSUsageEvents::kCategoryCharacterTraits, "");
                modified = true;
            } else if (item.mTitle == "Rename this Trait..." && RenameTrait(target, table)) {
                QSNotificationCenter::The().PostNotification("Character Trait Renamed", nullptr);
                TrackAnalyticsEvent(QSUsageEvents::kEventRenameTrait,
                                    QSUsageEvents::kCategoryCharacterTraits, "");
                modified = true;
            } else if (item.mTitle == "Delete this Trait" && DeleteTrait(target, table)) {
                QSNotificationCenter::The().PostNotification("Character Trait Deleted", nullptr);
                TrackAnalyticsEvent(QSUsageEvents::kEventDeleteTrait,
                                    QSUsageEvents::kCategoryCharacterTraits, "");
                modified = true;
            }
        }
    }
    // The flag is set only inside the branch that checked the script, so the script is not null
    // here.
    if (modified)
        script->PostDocModified();
    bool unused = false;
    return MakeColumn(made, unused);
}

// Returns true only when both the trait and its column have the new name; a missing column, script
// or dialog factory, a cancelled dialog or a refusal by the trait manager returns false and leaves
// the column alone.
bool QSCharactersDynamicTableDelegate::RenameTrait(const std::string& column,
                                                   QSDynamicTable& table) {
    QSScript* script = ActiveScript();
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (column.empty() || script == nullptr || dialogs == nullptr)
        return false;
    QSTraitManager& traits = script->GetCharacterTraits();
    const std::string old = GetColumnTitle(column);
    // The shortened name is for the message only; the filter, the dialog's text and the rename
    // itself use the full one.
    const std::string message = "Rename Trait \n \"" + QSStringUtils::Abbreviate(old, 30, true) +
                                "\" \n to: ";
    const RenameTraitFilter filter(traits, old);
    const QSDialogFactory::StringAnswer answer =
        dialogs->AskForString(message, "Rename Trait", old, "Rename", &filter);
    if (answer.response != QSDialogFactory::kConfirmed)
        return false;
    const std::string name = QSStringUtils::Trim(answer.text, kTrimSet);
    // The trait manager goes first, so that the column keeps its old name if the rename is
    // refused.
    if (name.empty() || !traits.RenameTrait(old, name))
        return false;
    table.RenameColumnAndSort(column, TraitColumn(name));
    return true;
}

// Asks the user first, then deletes the trait and hides its column. The column goes only after the
// trait manager has agreed, so a failed deletion leaves the table as it was.
bool QSCharactersDynamicTableDelegate::DeleteTrait(const std::string& column,
                                                   QSDynamicTable& table) {
    QSScript* script = ActiveScript();
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (column.empty() || script == nullptr || dialogs == nullptr)
        return false;
    const std::string name = GetColumnTitle(column);
    const int answer = dialogs->Alert("Are you sure you want to delete the trait \n   \"" +
                                          QSStringUtils::Abbreviate(name, 30, true) + "\"?",
                                      std::string(), QSAlertType::OKCancel, QSDialogTypeCaution,
                                      nullptr, "Delete", "Cancel");
    if (answer != QSDialogFactory::kFirstButton)
        return false;
    if (!script->GetCharacterTraits().DeleteTrait(name))
        return false;
    table.HideColumn(column);
    return true;
}

QSTableTypes::Columns QSCharactersDynamicTableDelegate::GetDefaultColumns(QSScript*) {
    bool unused = false;
    return {MakeColumn("Character", unused)};
}

// Tells whether row a belongs below row b in ascending order; an empty column name means the key
// column. Two rows that are equal throughout give false both ways, as sorting needs.
bool QSCharactersDynamicTableDelegate::IsAfter(const QSTableTypes::Row& a,
                                               const QSTableTypes::Row& b,
                                               const std::string& column) const {
    const std::string key = column.empty() ? GetKeyColumn() : column;
    const std::string first = QSTableLookups::GetCellText(a, key);
    const std::string second = QSTableLookups::GetCellText(b, key);
    if (IsCount(key)) {
        // Counts are compared as numbers: 10 comes after 9, though as text it would come before. A
        // cell without a number reads as -1 and goes ahead of 0.
        const int x = ParseCount(first);
        const int y = ParseCount(second);
        if (x != y)
            return x > y;
    } else if (const int compared = QSStringUtils::CompareNoCase(first, second); compared != 0) {
        return compared > 0;
    }
    // Rows that tie in the sorted column are ordered by character name, so that ten characters
    // with the same count do not stand in random order.
    return QSStringUtils::CompareNoCase(QSTableLookups::GetCellText(a, "Character"),
                                        QSTableLookups::GetCellText(b, "Character")) > 0;
}

// Counts the characters before filtering; those the filter rejects are still counted, and GetRowAt
// gives an empty row for them.
int QSCharactersDynamicTableDelegate::GetRowCount(QSScript*) const {
    return static_cast<int>(mRows->size());
}

// Builds the cells of one character. An empty row means either an index out of range or a
// character the filter rejects, so callers have to expect one even at a valid index.
QSTableTypes::Row QSCharactersDynamicTableDelegate::GetRowAt(int index, QSScript* script,
                                                             QSDynamicTable* table, bool) {
    if (mRows->empty() || index < 0 || index >= GetRowCount(script))
        return {};
    const QSCharacterData& entry = (*mRows)[index];
    const int scenes = static_cast<int>(entry.mPresentScenes.size());
    const int speaking = static_cast<int>(entry.mSpeakingScenes.size());
    QSTableTypes::Row row;
    const auto add = [&row](const std::string& column, std::string text) {
        row.emplace_back(column, std::move(text), QSDynamicTableCell::kNoSortValue);
    };
    add("Character", entry.mName);
    add("Dialogues", std::to_string(entry.mDialogues));
    add("Scenes", std::to_string(scenes));
    add("Speaking Scenes", std::to_string(speaking));
    // A character present in 7 scenes who speaks in 5 of them has 2 non-speaking scenes.
    add("Non-Speaking Scenes", std::to_string(scenes - speaking));
    if (script != nullptr) {
        // Every trait of the script gets a cell, shown or not, so the filter below also finds text
        // in traits whose columns are hidden.
        const QSTraitManager& traits = script->GetCharacterTraits();
        for (const auto& [trait, id] : traits.GetTraits())
            add(TraitColumn(trait), traits.GetCharacterValue(entry.mName, trait));
    }
    const std::string filter = table != nullptr ? table->GetFilterText() : std::string();
    if (filter.empty())
        return row;
    // One matching cell keeps the whole row, counts included: a filter of "1" keeps a character
    // with 12 dialogues. Only the cell text is put into lower case here, so the filter text has to
    // arrive in lower case already.
    const bool kept = std::any_of(row.begin(), row.end(), [&](const QSTableTypes::Cell& cell) {
        return Lower(cell.mText).find(filter) != std::string::npos;
    });
    return kept ? row : QSTableTypes::Row();
}

QSContextMenuItems QSCharactersDynamicTableDelegate::GetContextMenuItems(int, int row,
                                                                         QSDynamicTable& table) {
    if (row < 0)
        return {};
    // The item is always offered on a row but enabled only for a character who is present and
    // silent throughout: 3 non-speaking and 0 speaking scenes enable it, 3 and 1 do not. Cells
    // without a number read as -1 and leave it disabled.
    const int silent = ParseCount(table.GetCell(row, "Non-Speaking Scenes").mText);
    const int speaking = ParseCount(table.GetCell(row, "Speaking Scenes").mText);
    auto item = std::make_shared<QSContextMenuItem>();
    item->mTitle = "Remove Non-Speaking Character";
    item->mCommandId = kRemoveNonSpeaking;
    item->mEnabled = silent > 0 && speaking == 0;
    return {item};
}

bool QSCharactersDynamicTableDelegate::HandleContextCommand(int command, QSDynamicTable& table,
                                                            int, int row) {
    QSScript* script = ActiveScript();
    if (row < 0 || script == nullptr || command != kRemoveNonSpeaking)
        return false;
    // The character is found by the name in the table's own cell, since the table's row number
    // need not be an index into mRows once rows are sorted or filtered.
    QSCastListUtils(script).RemoveCharacterFromAllScenes(table.GetCell(row, "Character").mText);
    return true;
}

void QSCharactersDynamicTableDelegate::Selected(const QSTableTypes::Row& row,
                                                const QSTableTypes::ColumnDesc&) {
    QSNotificationCenter::The().PostNotification("Navigator Selected Character",
                                                 GetCellText(row, "Character"), nullptr);
}

// Does not look for a matching row, whatever the notification: the answer is -1 while the table
// has a script and rows, and kNothingToDo when either is missing.
int QSCharactersDynamicTableDelegate::FindRowForNotification(const QSSortedRows& rows,
                                                             const QSNotification*,
                                                             QSScriptPaneInterface*,
                                                             QSDynamicTable& table) {
    return table.GetScript() != nullptr && !rows.IsEmpty() ? -1 : kNothingToDo;
}
