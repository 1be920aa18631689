/*
 * Supplies the shared behaviour a navigator list falls back on, and does real work in three
 * places: sort settings, user column layouts and the update of a single scene row. Sort and
 * document questions go to the preferences object when there is one and otherwise get fixed
 * answers. The row update links a notification to a scene, the scene to a data item and the item
 * to its stored row, using the virtual item and row methods that a derived list fills in. It
 * therefore relies on items gathered beforehand and on an "Order" cell that holds the item's
 * number counted from 1.
 */
#include "navigator/tables/QSDynamicTableDelegate.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSPreference.h"
#include "navigator/tables/QSDynamicTable.h"
#include "navigator/tables/QSDynamicTableDelegatePrefs.h"
#include "script/document/QSScript.h"
#include "script/scenes/QSScene.h"

#include <algorithm>
#include <charconv>

namespace {

// Names are compared byte for byte, so the difference in capitals between these two matters: a
// name spelled otherwise ends in kNothingToDo.
constexpr const char* kSceneChanged = "scene properties changed";
constexpr const char* kSceneColorChanged = "Scene Color Changed";

// Reads the leading digits and ignores what follows, so "12a" gives 12. Empty text, a leading
// space or a number too large for int gives -1. A negative number comes back as it is, so callers
// test for >= 0 rather than for -1 alone.
int ParseDecimal(const std::string& text) {
    int value = -1;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last != text.data() ? value : -1;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// preferences class, and unique_ptr needs the complete type to delete it.
QSDynamicTableDelegate::QSDynamicTableDelegate() = default;
QSDynamicTableDelegate::~QSDynamicTableDelegate() = default;

// Takes ownership and destroys any earlier preferences, so a pointer got from GetPrefs before this
// call must not be used after it.
void QSDynamicTableDelegate::SetPrefs(std::unique_ptr<QSDynamicTableDelegatePrefs> prefs) {
    mPrefs = std::move(prefs);
}

std::string QSDynamicTableDelegate::GetDefaultSortColumn() const {
    return "Order";
}

std::string QSDynamicTableDelegate::GetKeyColumn() const {
    return "Order";
}

int QSDynamicTableDelegate::GetDefaultColumnWidth() const {
    return 50;
}

int QSDynamicTableDelegate::GetColumnAlignment(const std::string& column) const {
    if (column == "Order")
        return QSTableTypes::kAlignRight;
    return column == "Color" ? QSTableTypes::kAlignCentre : QSTableTypes::kAlignLeft;
}

int QSDynamicTableDelegate::GetColumnValueKind(const std::string& column) const {
    return column == "Color" ? 1 : 0;
}

int QSDynamicTableDelegate::GetColumnKind(const std::string& column) const {
    return column == "Color" ? QSTableTypes::kColorKind : QSTableTypes::kTextKind;
}

// The editing flag is left as the caller set it. Alignment, kind and width come from virtual
// calls, so a list that overrides one of those changes its new columns too.
QSTableTypes::ColumnDesc QSDynamicTableDelegate::MakeColumn(const std::string& column, bool&) {
    return {column, GetColumnAlignment(column), GetColumnKind(column), GetColumnWidth(column)};
}

void QSDynamicTableDelegate::ColumnRemoved(const std::string&) {}

std::string QSDynamicTableDelegate::GetColumnTitle(const std::string& column) const {
    return column;
}

int QSDynamicTableDelegate::GetColumnWidth(const std::string&) const {
    return GetDefaultColumnWidth();
}

bool QSDynamicTableDelegate::ReloadsWithDocument() const {
    return mPrefs && mPrefs->IsPerDocument();
}

void QSDynamicTableDelegate::SaveSort(QSScript* script, const std::string& column,
                                      bool ascending) {
    if (mPrefs)
        mPrefs->SaveSort(script, column, ascending);
}

// An empty stored name counts as nothing saved. The fallback is the virtual default, so a derived
// list's own choice applies.
std::string QSDynamicTableDelegate::GetSortColumn(QSScript* script) const {
    const std::string column = mPrefs ? mPrefs->GetSortColumn(script) : std::string();
    return column.empty() ? GetDefaultSortColumn() : column;
}

bool QSDynamicTableDelegate::GetSortAscending(QSScript* script) const {
    return !mPrefs || mPrefs->GetSortAscending(script);
}

void QSDynamicTableDelegate::ColumnsChanged(QSScript* script) {
    if (script != nullptr && mPrefs && mPrefs->MarksDocumentModified())
        script->PostDocModified();
}

std::vector<std::string> QSDynamicTableDelegate::GetValueList(QSScript*, const std::string&) {
    return {};
}

void QSDynamicTableDelegate::RefreshData(QSScript*) {}

// Replaces one row in place of a full rebuild. The parameter is the scene's paragraph index in
// decimal; text that doesn't parse, such as an empty parameter, changes nothing.
int QSDynamicTableDelegate::UpdateRowForNotification(const std::string& name, QSSortedRows& rows,
                                                     const std::string& param, QSScript* script,
                                                     QSDynamicTable& table) {
    if (script == nullptr || rows.IsEmpty())
        return kNothingToDo;
    if (name != kSceneChanged && name != kSceneColorChanged)
        return kNothingToDo;
    const int position = ParseDecimal(param);
    const int sceneIndex = position >= 0 ? script->FindSceneIndex(position) : -1;
    // The position must be the scene's own paragraph index; one that merely leads to the scene is
    // ignored.
    if (sceneIndex < 0 || script->GetScene(sceneIndex).GetParagraphIndex() != position)
        return kNothingToDo;
    // The item of that scene, whatever the rows' order and filter.
    const int count = GetRowCount(script);
    int item = 0;
    // Only items of kind 0 are matched by scene index, since an item of another kind may carry the
    // same number. With the default GetItemKind nothing matches.
    while (item < count && (GetItemKind(item) != 0 || GetItemIndex(item) != sceneIndex))
        ++item;
    if (item == count)
        return kNothingToDo;
    // Built before anything is erased, so the early return below leaves the rows untouched.
    QSTableTypes::Row cells = GetRowAt(item, script, &table, false);
    // Item 4 is looked up as "5". The text is compared rather than the position, because sorting
    // moves rows away from their item order.
    const std::string order = std::to_string(item + 1);
    int old = 0;
    while (old < rows.Count() && QSTableLookups::GetCellText(rows.At(old), "Order") != order)
        ++old;
    // Either the item no longer yields a row or it had none until now. The row count may change,
    // which a single-row answer can't express.
    if (cells.empty() || old == rows.Count())
        return kRebuildAll;
    // Erased and inserted again rather than overwritten, since the new cells may sort elsewhere.
    rows.EraseAt(old);
    // A copy is kept because the insert consumes the cells, and Find needs them to locate the new
    // position.
    const QSTableTypes::Row inserted = cells;
    rows.Insert(std::move(cells));
    const int at = rows.Find(inserted);
    // Rows are stored ascending, so a descending table mirrors the index: with 10 rows, stored
    // position 3 is display row 6.
    return table.IsAscending() ? at : rows.Count() - 1 - at;
}

void QSDynamicTableDelegate::CommitCell(QSScript*, const QSTableTypes::Cell&) {}

std::vector<QSTableTypes::MenuItemDesc> QSDynamicTableDelegate::GetSubmenu(int, QSDynamicTable&) {
    return {};
}

QSTableTypes::ColumnDesc QSDynamicTableDelegate::MakeColumnFromCommand(const QSContextMenuItem&,
                                                                       QSDynamicTable&, int,
                                                                       bool& startEditing) {
    return MakeColumn(QSTableTypes::kNoColumnName, startEditing);
}

QSContextMenuItems QSDynamicTableDelegate::GetContextMenuItems(int, int, QSDynamicTable&) {
    return {};
}

bool QSDynamicTableDelegate::HandleContextCommand(int, QSDynamicTable&, int, int) {
    return false;
}

void QSDynamicTableDelegate::DoubleClicked(const QSTableTypes::Row&,
                                           const QSTableTypes::ColumnDesc&) {}

void QSDynamicTableDelegate::Selected(const QSTableTypes::Row&, const QSTableTypes::ColumnDesc&) {}

int QSDynamicTableDelegate::FindRowForNotification(const QSSortedRows&, const QSNotification*,
                                                   QSScriptPaneInterface*, QSDynamicTable&) {
    return kNothingToDo;
}

int QSDynamicTableDelegate::GetItemKind(int) const {
    return kNoItemKind;
}

int QSDynamicTableDelegate::FindRowForParagraph(QSDynamicTable&, const QSSortedRows&, int) {
    return -1;
}

int QSDynamicTableDelegate::GetItemIndex(int) const {
    return -1;
}

std::string QSDynamicTableDelegate::GetCellText(const QSTableTypes::Row& row,
                                                const std::string& column) {
    return QSTableLookups::GetCellText(row, column);
}

// Does nothing when the preferences are absent or of another type; the cast gives null for both.
void QSDynamicTableDelegate::SaveUserColumns(const QSTableTypes::Columns& shown) {
    const auto* prefs = dynamic_cast<const QSDynamicTableDelegateUserPrefs*>(mPrefs.get());
    if (prefs == nullptr)
        return;
    QSPreference preferences;
    // Clearing first is what hides a column: loading takes a stored width as the sign that a
    // column is shown, so a leftover key would bring it back.
    for (const QSTableTypes::ColumnDesc& column : GetAllColumns()) {
        preferences.Remove(prefs->GetWidthKey(column.mName));
        preferences.Remove(prefs->GetPositionKey(column.mName));
    }
    int position = 1;
    for (const QSTableTypes::ColumnDesc& column : shown) {
        preferences.SetInt(prefs->GetWidthKey(column.mName), column.mWidth);
        preferences.SetInt(prefs->GetPositionKey(column.mName), position++);
    }
}

QSTableTypes::Columns QSDynamicTableDelegate::LoadUserColumns() {
    const auto* prefs = dynamic_cast<const QSDynamicTableDelegateUserPrefs*>(mPrefs.get());
    if (prefs == nullptr)
        return {};
    QSPreference preferences;
    // Each position read once; equal positions keep the delegate's order.
    std::vector<std::pair<int32_t, QSTableTypes::ColumnDesc>> saved;
    // Iterates by value because the width is overwritten and the column then moved into the list.
    for (QSTableTypes::ColumnDesc column : GetAllColumns()) {
        int32_t width = -1;
        preferences.GetInt(prefs->GetWidthKey(column.mName), width);
        // -1 stands for no stored width, so the column is skipped.
        if (width == -1)
            continue;
        int32_t position = -1;
        preferences.GetInt(prefs->GetPositionKey(column.mName), position);
        column.mWidth = width;
        saved.emplace_back(position, std::move(column));
    }
    // Saved positions start at 1, so a column with a width but no position keeps -1 and comes
    // first: positions 2, -1, 1 load as -1, 1, 2.
    std::stable_sort(saved.begin(), saved.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QSTableTypes::Columns columns;
    for (auto& entry : saved)
        columns.push_back(std::move(entry.second));
    return columns;
}
