// The Scenes table's columns and their settings in the script.
#include "navigator/tables/QSSceneDynamicTableDelegate.h"

#include "characters/QSCharacterPickerDlgFactory.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/strings/QSStringUtils.h"
#include "navigator/tables/QSDynamicTable.h"
#include "script/document/QSScript.h"

#include <algorithm>

namespace {

const std::vector<std::string>& BuiltInColumns() {
    static const std::vector<std::string> columns = {
        "Order", "Color", "Intro", "Length", "Location", "Page", "Scene #", "Time", "Title"};
    return columns;
}

bool Contains(const std::vector<std::string>& list, const std::string& title) {
    return std::find(list.begin(), list.end(), title) != list.end();
}

// The size test keeps the subtraction from wrapping on short titles. "ANN'S ARC" has 9 characters
// and the suffix 6, so the comparison starts at 3.
bool EndsWithArc(const std::string& title) {
    const std::string suffix = QSSceneDynamicTableDelegate::kArcSuffix;
    return title.size() >= suffix.size() &&
           title.compare(title.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Upper(std::string text) {
    QSStringUtils::ToUpper(text);
    return text;
}

} // namespace

QSSceneDynamicTableDelegate::QSSceneDynamicTableDelegate()
    : mExporter(std::make_shared<QSSceneDynamicExporter>()) {
    SetPrefs(std::make_unique<DynamicTablePrefs>());
    SetExporter(mExporter);
}

// For a character's title this answer, like GetColumnKind's, depends on mCharacterColumns. The
// title must be in that list before either is asked, or it is treated as a left-aligned text
// column.
int QSSceneDynamicTableDelegate::GetColumnAlignment(const std::string& column) const {
    if (column == "Order" || column == "Length")
        return QSTableTypes::kAlignRight;
    if (column == "Color" || Contains(mCharacterColumns, column))
        return QSTableTypes::kAlignCentre;
    return QSTableTypes::kAlignLeft;
}

int QSSceneDynamicTableDelegate::GetColumnValueKind(const std::string& column) const {
    return column == "Length" ? 2 : QSDynamicTableDelegate::GetColumnValueKind(column);
}

int QSSceneDynamicTableDelegate::GetColumnKind(const std::string& column) const {
    if (column == "Color")
        return QSTableTypes::kColorKind;
    return Contains(mCharacterColumns, column) ? QSTableTypes::kImageKind
                                               : QSTableTypes::kTextKind;
}

// A picker title is replaced by the character's column title, or by kNoColumnName when nothing is
// to be added; any other title goes to the base class unchanged. A picker title opens a dialog, so
// code that merely lists columns must not pass one.
QSTableTypes::ColumnDesc QSSceneDynamicTableDelegate::MakeColumn(const std::string& column,
                                                                 bool& startEditing) {
    std::string title = column;
    const bool character = column == kShowCharacter;
    if (character || column == kShowCharacterArc) {
        QSCharacterPickerDlgFactory* picker =
            QSAbstractSingleton<QSCharacterPickerDlgFactory>::Instance();
        const std::string picked =
            picker != nullptr ? picker->PickCharacter(character ? "Show Character"
                                                                : "Show Character Arc")
                              : std::string();
        // Compared once upper-cased, so that "ann" finds ANN's column.
        const std::string made = character ? Upper(picked) : Upper(picked + kArcSuffix);
        std::vector<std::string>& list = character ? mCharacterColumns : mArcColumns;
        // The test is on picked, not made, because an empty pick for an arc would still make the
        // non-empty title "'S ARC".
        if (picked.empty() || Contains(list, made)) {
            title = QSTableTypes::kNoColumnName;
        } else {
            list.push_back(made);
            title = made;
        }
    }
    return QSDynamicTableDelegate::MakeColumn(title, startEditing);
}

// A title is looked for among the characters first and among the arcs only if it is not there; a
// built-in title is in neither list and changes nothing.
void QSSceneDynamicTableDelegate::ColumnRemoved(const std::string& column) {
    const auto character = std::find(mCharacterColumns.begin(), mCharacterColumns.end(), column);
    if (character != mCharacterColumns.end()) {
        mCharacterColumns.erase(character);
        return;
    }
    std::erase(mArcColumns, column);
}

// Rebuilds both title lists from the script along with the columns, so titles left from an earlier
// load do not survive, even when the script is null.
QSTableTypes::Columns QSSceneDynamicTableDelegate::LoadColumns(QSScript* script) {
    mCharacterColumns.clear();
    mArcColumns.clear();
    QSTableTypes::Columns columns;
    if (script == nullptr)
        return columns;
    const std::string key = GetKeyColumn();
    bool hasKey = false;
    bool unused = false;
    for (const QSTableColumnSetting& saved : script->GetTableColumns(kTableKey)) {
        std::string title = saved.mTitle;
        if (saved.mUserType == kCharacterType) {
            mCharacterColumns.push_back(title);
        } else if (saved.mUserType == kCharacterArcType) {
            // Arc columns are stored under the bare name, with the type telling them apart: a
            // saved "ANN" of the arc type is shown as "ANN'S ARC". SaveColumns does the reverse.
            title += kArcSuffix;
            mArcColumns.push_back(title);
        } else if (!Contains(BuiltInColumns(), title)) {
            break;
        }
        QSTableTypes::ColumnDesc column = MakeColumn(title, unused);
        // A stored width of zero or less leaves the width MakeColumn gave.
        if (saved.mWidth > 0)
            column.mWidth = saved.mWidth;
        hasKey = hasKey || title == key;
        columns.push_back(std::move(column));
    }
    // The key column is appended if the saved columns lack it, but an empty list stays empty, the
    // same answer as for a null script.
    if (!hasKey && !columns.empty())
        columns.push_back(MakeColumn(key, unused));
    return columns;
}

void QSSceneDynamicTableDelegate::SaveColumns(QSScript* script,
                                              const QSTableTypes::Columns& shown) {
    if (script == nullptr)
        return;
    std::vector<QSTableColumnSetting> saved;
    // The type stored with each column is what lets LoadColumns put its title back in the right
    // list. The 6 cut from an arc title is the length of "'S ARC", so "ANN'S ARC" is saved as
    // "ANN"; a change to kArcSuffix must change that number too.
    for (const QSTableTypes::ColumnDesc& column : shown) {
        if (Contains(mCharacterColumns, column.mName))
            saved.emplace_back(column.mName, column.mWidth, kCharacterType);
        else if (Contains(mArcColumns, column.mName) && EndsWithArc(column.mName))
            saved.emplace_back(column.mName.substr(0, column.mName.size() - 6), column.mWidth,
                               kCharacterArcType);
        else
            saved.emplace_back(column.mName, column.mWidth, std::string());
    }
    script->SetTableColumns(kTableKey, saved);
}

QSTableTypes::Columns QSSceneDynamicTableDelegate::GetAllColumns() {
    std::vector<std::string> characters = mCharacterColumns;
    characters.insert(characters.end(), mArcColumns.begin(), mArcColumns.end());
    // Characters and arcs are sorted as one list, which puts "ANN'S ARC" right after "ANN". The
    // "-" is added after the sort, as it would otherwise come before the letters, and only if
    // there are titles for it to divide from the built-in ones.
    std::sort(characters.begin(), characters.end());
    if (!characters.empty())
        characters.emplace_back("-");
    bool unused = false;
    QSTableTypes::Columns columns;
    for (const std::string& title : characters)
        columns.push_back(MakeColumn(title, unused));
    for (const std::string& title : BuiltInColumns())
        columns.push_back(MakeColumn(title, unused));
    return columns;
}

QSTableTypes::Columns QSSceneDynamicTableDelegate::GetMenuColumns() {
    // The two picker entries are written out here because MakeColumn would open the picker for
    // them. BuildHeaderMenu later turns the "-" titles into separators.
    QSTableTypes::Columns columns = {
        {kShowCharacter, QSTableTypes::kAlignLeft, QSTableTypes::kTextKind, 50},
        {kShowCharacterArc, QSTableTypes::kAlignLeft, QSTableTypes::kTextKind, 50},
        {"-", QSTableTypes::kAlignLeft, QSTableTypes::kTextKind, 50}};
    const QSTableTypes::Columns all = GetAllColumns();
    columns.insert(columns.end(), all.begin(), all.end());
    return columns;
}

// The same nine titles as BuiltInColumns, in the order a table shows them rather than the
// alphabetical order of the menu.
QSTableTypes::Columns QSSceneDynamicTableDelegate::GetDefaultColumns(QSScript*) {
    bool unused = false;
    QSTableTypes::Columns columns;
    for (const char* title :
         {"Order", "Page", "Title", "Color", "Intro", "Location", "Time", "Scene #", "Length"})
        columns.push_back(MakeColumn(title, unused));
    return columns;
}

void QSSceneDynamicTableDelegate::RenameCharacterColumn(const std::string& from,
                                                        const std::string& to, QSScript* script,
                                                        QSDynamicTable& table) {
    // Only the new name is upper-cased; from must already be spelled as the shown title. Renaming
    // "ANN" to "Anna" turns "ANN" into "ANNA" and "ANN'S ARC" into "ANNA'S ARC", while the script
    // receives both names as given.
    RenameShownColumn(from, Upper(to), mCharacterColumns, table);
    RenameShownColumn(from + kArcSuffix, Upper(to + kArcSuffix), mArcColumns, table);
    if (script != nullptr)
        script->RenameCharacterColumn(from, to);
    // Comes last, when the shown columns and the script's records both carry the new name.
    table.RefreshScript();
}

void QSSceneDynamicTableDelegate::RenameShownColumn(const std::string& from, const std::string& to,
                                                    std::vector<std::string>& titles,
                                                    QSDynamicTable& table) {
    if (from == to || !table.HasColumn(from))
        return;
    // The old title leaves the delegate's lists in both cases below. If "ANN" becomes "BOB" while
    // both are shown, "BOB" is already listed and must not be added twice.
    ColumnRemoved(from);
    // A character merged into one the table shows already keeps that column alone.
    if (table.HasColumn(to)) {
        table.RemoveColumn(from);
        return;
    }
    // In its place and at its width.
    titles.push_back(to);
    // The new title is in its list by now, so GetColumnKind and GetColumnAlignment answer for it
    // as they did for the old one.
    table.RenameColumn(from, to);
}
