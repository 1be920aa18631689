/*
 * Builds the rows of a per-scene table of tags and looks after the columns the writer adds to it.
 * Two lists, one of tag titles and one of category titles, tell which columns are added ones;
 * loading refills them, picking extends them and a deletion notice prunes them, while saving,
 * sorting and row building read them. A row starts from a gathered item, resolves the scene's text
 * range once, collects the tags in it, applies the filter and then fills the cells. Load the
 * columns before asking for rows, since the added cells follow the lists.
 */
#include "navigator/tables/QSTagsDynamicTableDelegate.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "navigator/tables/QSDynamicTable.h"
#include "script/document/QSScript.h"
#include "script/scenes/QSScene.h"
#include "script/scenes/QSSceneDynamicSceneHeading.h"
#include "script/tags/QSTagManager.h"
#include "script/tags/QSTagTextRuns.h"
#include "script/tags/QSTagsTableDefaults.h"
#include "script/text/QSSPText.h"
#include "tags/QSTagsPickerDlgFactory.h"
#include "windows/display/QSDisplayMgr.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace {

// Stands between a tag's name and its category's in a tag column's title. CountInRange skips its
// three characters by number, so a change of length has to be made there as well.
constexpr const char* kTagSeparator = " : ";

// LoadColumns accepts a saved title without a type only if it is listed here. GetMenuColumns
// repeats the titles and GetRowAt writes their cells, so a new built-in column has to be added in
// those places too.
const std::vector<std::string>& BuiltInColumns() {
    static const std::vector<std::string> columns = {
        "Order", "Color", "Intro", "Length", "Location", "Page", "Scene #", "Time", "Title",
        QSTagsDynamicTableDelegate::kTagsColumn, QSTagsDynamicTableDelegate::kCategoriesColumn};
    return columns;
}

bool Contains(const std::vector<std::string>& list, const std::string& title) {
    return std::find(list.begin(), list.end(), title) != list.end();
}

// Strips spaces only; a tab or other white space at the end stays. Text made of nothing but spaces
// becomes empty, which callers use to detect a blank name.
std::string TrimmedRight(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Trimming first makes this repeatable: "Gun" and "Gun " both give "Gun ". The title can therefore
// be rebuilt from a saved name or from a title that already has its space.
std::string TagTitle(const std::string& name) {
    return TrimmedRight(name) + " ";
}

// The same scheme with two spaces: "Props" becomes "Props  ". A tag and a category of the same
// name thus never compare equal as titles.
std::string CategoryTitle(const std::string& name) {
    return TrimmedRight(name) + "  ";
}

bool LessNoCase(const std::string& a, const std::string& b) {
    return QSStringUtils::CompareNoCase(a, b) < 0;
}

// A count cell's number; an empty or unreadable one is 0.
int CountOf(const QSTableTypes::Row& row, const std::string& column) {
    const std::string text = QSTableLookups::GetCellText(row, column);
    int value = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not part of the number, so "12" gives 12. An
    // error, as for an empty cell or a number too large for int, gives 0.
    return error == std::errc() && last != text.data() ? value : 0;
}

// Returns a reference, so the fallback is a static that outlives the call. A tag whose category is
// not found, or whose category has no font, is shown in this plain style.
const QSFontDesc& StyleOf(const QSTagCategory* category) {
    static const QSFontDesc plain;
    return category != nullptr && category->GetFontDesc() != nullptr ? *category->GetFontDesc()
                                                                     : plain;
}

// Null when there is no display manager or no active script; Notify checks for it.
QSScript* ActiveScript() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetActiveScript() : nullptr;
}

} // namespace

// The preferences use the same table key under which LoadColumns and SaveColumns reach the
// script's columns.
QSDynamicTableDelegatePrefsTags::QSDynamicTableDelegatePrefsTags()
    : QSDynamicTableDelegateXMLPrefs(QSTagsTableDefaults::kTable) {}

QSTagsDynamicTableDelegate::QSTagsDynamicTableDelegate() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    center.AddObserver(this, QSNotificationNames::kTagItemWasDeleted, nullptr);
    center.AddObserver(this, QSNotificationNames::kTagItemWasEdited, nullptr);
    SetPrefs(std::make_unique<QSDynamicTableDelegatePrefsTags>());
}

// The constructor registered this object by address, so it has to leave the center before it goes.
// The center is fetched as a pointer here and tested, because it may no longer exist at shutdown.
QSTagsDynamicTableDelegate::~QSTagsDynamicTableDelegate() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

bool QSTagsDynamicTableDelegate::IsTagColumn(const std::string& column) const {
    return Contains(mTagColumns, column);
}

bool QSTagsDynamicTableDelegate::IsCategoryColumn(const std::string& column) const {
    return Contains(mCategoryColumns, column);
}

// Titles are compared exactly, so an added column, whose title ends in spaces, matches no entry
// and gets the default of 50. LoadColumns replaces this width when the script holds a positive
// one.
int QSTagsDynamicTableDelegate::GetColumnWidth(const std::string& column) const {
    static const std::pair<const char*, int> kWidths[] = {
        {"Page", 50},      {"Scene #", 64},  {"Intro", 50},        {"Location", 260},
        {"Time", 90},      {"Length", 60},   {"Synopsis", 360},    {"Cast Members", 360},
        {kTagsColumn, 360}, {"Order", 52}};
    for (const auto& [title, width] : kWidths) {
        if (column == title)
            return width;
    }
    return 50;
}

int QSTagsDynamicTableDelegate::GetColumnAlignment(const std::string& column) const {
    if (column == kTagsColumn)
        return QSTableTypes::kAlignLeft;
    // TagTitle normalises the ending, so a tag column is recognised with or without its trailing
    // space. Its counts are aligned right, as numbers.
    if (IsTagColumn(TagTitle(column)))
        return QSTableTypes::kAlignRight;
    return QSSceneDynamicTableDelegate::GetColumnAlignment(column);
}

// The two picker titles do not become columns themselves: they open a dialog and are replaced by
// the title made from the pick. Any other title goes straight to the base class, so calling this
// for ordinary columns opens nothing.
QSTableTypes::ColumnDesc QSTagsDynamicTableDelegate::MakeColumn(const std::string& column,
                                                                bool& startEditing) {
    const bool tag = column == kShowTag;
    if (!tag && column != kShowCategory)
        return QSSceneDynamicTableDelegate::MakeColumn(column, startEditing);
    QSTagsPickerDlgFactory* picker = QSAbstractSingleton<QSTagsPickerDlgFactory>::Instance();
    std::string picked;
    if (picker != nullptr)
        picked = tag ? picker->ChooseTag() : picker->ChooseCategory();
    // The title of no column is the starting value, and it is kept when there is no picker, when
    // the pick is blank or when the column is already listed. The caller thus still gets a
    // descriptor, but one that is never shown.
    std::string title = QSTableTypes::kNoColumnName;
    if (!TrimmedRight(picked).empty()) {
        const std::string made = tag ? TagTitle(picked) : CategoryTitle(picked);
        std::vector<std::string>& list = tag ? mTagColumns : mCategoryColumns;
        if (!Contains(list, made)) {
            // The title goes into the list before the base class makes the descriptor, so that
            // IsTagColumn or IsCategoryColumn already recognises the new column.
            list.push_back(made);
            title = made;
            TrackAnalyticsEvent(tag ? QSUsageEvents::kEventAddTagColumn
                                    : QSUsageEvents::kEventAddCategoryColumn,
                                QSUsageEvents::kCategoryTags, "");
        }
    }
    return QSSceneDynamicTableDelegate::MakeColumn(title, startEditing);
}

std::string QSTagsDynamicTableDelegate::GetColumnTitle(const std::string& column) const {
    return TrimmedRight(column);
}

// Both lists are emptied before the script is checked, so loading without a script also forgets
// the added columns of the previous one. They are then refilled in saved order while the
// descriptors are made.
QSTableTypes::Columns QSTagsDynamicTableDelegate::LoadColumns(QSScript* script) {
    mTagColumns.clear();
    mCategoryColumns.clear();
    QSTableTypes::Columns columns;
    if (script == nullptr)
        return columns;
    const std::string key = GetKeyColumn();
    bool hasKey = false;
    bool unused = false;
    for (const QSTableColumnSetting& saved : script->GetTableColumns(QSTagsTableDefaults::kTable)) {
        std::string title = saved.mTitle;
        if (saved.mUserType == kTagType || saved.mUserType == kCategoryType) {
            const bool tag = saved.mUserType == kTagType;
            // Saved names have no trailing spaces; the saved type decides which ending comes back.
            // "Gun" of the tag type becomes "Gun ". The ending also keeps a name from equalling a
            // picker title, so loading does not open a dialog.
            title = tag ? TagTitle(title) : CategoryTitle(title);
            std::vector<std::string>& list = tag ? mTagColumns : mCategoryColumns;
            // A blank name or a repeat would be a column of no tag, or one shown twice.
            if (TrimmedRight(title).empty() || Contains(list, title))
                continue;
            list.push_back(title);
        } else if (!Contains(BuiltInColumns(), title)) {
            // A title that is neither typed nor built in ends the reading: the columns gathered so
            // far are kept and the later ones are not read.
            break;
        }
        QSTableTypes::ColumnDesc column = MakeColumn(title, unused);
        // A saved width of zero or less leaves the width that MakeColumn chose.
        if (saved.mWidth > 0)
            column.mWidth = saved.mWidth;
        hasKey = hasKey || title == key;
        columns.push_back(std::move(column));
    }
    // The key column is appended when the saved set lacks it. A set with no columns at all stays
    // empty instead of turning into a table of the key column alone.
    if (!hasKey && !columns.empty())
        columns.push_back(MakeColumn(key, unused));
    return columns;
}

// Writes the columns in the order shown. The type is taken from the lists, so they have to be up
// to date by now: "Gun " at width 80 is stored as "Gun", 80 and the tag type, from which
// LoadColumns rebuilds the title. A column in neither list is stored with its title unchanged and
// no type.
void QSTagsDynamicTableDelegate::SaveColumns(QSScript* script, const QSTableTypes::Columns& shown) {
    if (script == nullptr)
        return;
    std::vector<QSTableColumnSetting> saved;
    for (const QSTableTypes::ColumnDesc& column : shown) {
        if (IsTagColumn(column.mName))
            saved.emplace_back(TrimmedRight(column.mName), column.mWidth, kTagType);
        else if (IsCategoryColumn(column.mName))
            saved.emplace_back(TrimmedRight(column.mName), column.mWidth, kCategoryType);
        else
            saved.emplace_back(column.mName, column.mWidth, std::string());
    }
    script->SetTableColumns(QSTagsTableDefaults::kTable, saved);
}

void QSTagsDynamicTableDelegate::RefreshData(QSScript* script) {
    GatherItems(script, true);
}

// The default columns stand for the full set; the null script does no harm because
// GetDefaultColumns ignores its argument.
QSTableTypes::Columns QSTagsDynamicTableDelegate::GetAllColumns() {
    return GetDefaultColumns(nullptr);
}

QSTableTypes::Columns QSTagsDynamicTableDelegate::GetMenuColumns() {
    // These two descriptors are written out by hand because MakeColumn would open the picker for
    // their titles while the menu is still being built.
    QSTableTypes::Columns columns = {
        {kShowTag, QSTableTypes::kAlignLeft, QSTableTypes::kTextKind, 50},
        {kShowCategory, QSTableTypes::kAlignLeft, QSTableTypes::kTextKind, 50}};
    std::vector<std::string> titles = {"-"};
    // Sorting works on a copy, so mTagColumns keeps its own order, which GetRowAt follows for its
    // cells. With the tag "Gun " and the category "Props  " the titles run: separator, "Gun ",
    // "Props  ", separator, then the built-in ones. Without added columns the second separator is
    // left out.
    std::vector<std::string> chosen = mTagColumns;
    chosen.insert(chosen.end(), mCategoryColumns.begin(), mCategoryColumns.end());
    std::erase_if(chosen, [](const std::string& title) {
        return title == kTagsColumn || title == kCategoriesColumn;
    });
    std::stable_sort(chosen.begin(), chosen.end(), LessNoCase);
    titles.insert(titles.end(), chosen.begin(), chosen.end());
    if (!chosen.empty())
        titles.emplace_back("-");
    for (const char* title :
         {"Order", "Color", "Intro", "Length", "Location", "Page", "Scene #", "Time", "Title",
          kTagsColumn, kCategoriesColumn})
        titles.emplace_back(title);
    bool unused = false;
    for (const std::string& title : titles)
        columns.push_back(MakeColumn(title, unused));
    return columns;
}

QSTableTypes::Columns QSTagsDynamicTableDelegate::GetDefaultColumns(QSScript*) {
    bool unused = false;
    QSTableTypes::Columns columns;
    for (const QSTableColumnSetting& setting : QSTagsTableDefaults::GetDefaultColumns())
        columns.push_back(MakeColumn(setting.mTitle, unused));
    return columns;
}

// Counts are compared as numbers because as text "10" would come before "9". Scenes with equal
// counts fall back to script order through the base class; "Order" has no trailing space, so it
// can't be a tag column itself.
bool QSTagsDynamicTableDelegate::IsAfter(const QSTableTypes::Row& a, const QSTableTypes::Row& b,
                                         const std::string& column) const {
    if (!IsTagColumn(column))
        return QSSceneDynamicTableDelegate::IsAfter(a, b, column);
    const int first = CountOf(a, column);
    const int second = CountOf(b, column);
    return first != second ? first > second
                           : QSSceneDynamicTableDelegate::IsAfter(a, b, "Order");
}

// Collects the tags of a text range in two passes: definitions first, then the categories of those
// definitions. The result holds plain pointers that it does not own, so use it at once and don't
// keep it past a change to the script's tags. An empty range gives two empty lists.
QSTagsDynamicTableDelegate::SceneTags QSTagsDynamicTableDelegate::GetSceneTags(
    QSScript& script, const QSGenericRange<int>& range) {
    SceneTags tags;
    if (range.start >= range.end)
        return tags;
    const QSTagManager& manager = script.GetTagManager();
    std::set<QSUUID> seen;
    for (const std::uint16_t number : manager.GetTagNumsInRange(range)) {
        for (const QSUUID& id : manager.GetDefinitionIDsForTagNumber(number)) {
            const QSTagDefinition* definition = manager.FindDefinition(id);
            // One definition can be reached through several tag numbers; the set lets it in the
            // first time only. An id without a definition is skipped.
            if (definition != nullptr && seen.insert(id).second)
                tags.mDefinitions.push_back(definition);
        }
    }
    // A definition whose category is not found counts as having an empty category name, so it
    // sorts before others of the same name.
    const auto categoryName = [&manager](const QSTagDefinition* definition) {
        const QSTagCategory* category = manager.FindCategory(definition->GetCategoryID());
        return category != nullptr ? category->GetName() : std::string();
    };
    std::stable_sort(tags.mDefinitions.begin(), tags.mDefinitions.end(),
                     [&](const QSTagDefinition* x, const QSTagDefinition* y) {
                         // Names that differ only in case are treated as equal here, and the
                         // category name then decides between them.
                         const int names = QSStringUtils::CompareNoCase(x->GetName(), y->GetName());
                         if (names != 0)
                             return names < 0;
                         return LessNoCase(categoryName(x), categoryName(y));
                     });
    std::set<QSUUID> categories;
    for (const QSTagDefinition* definition : tags.mDefinitions) {
        const QSTagCategory* category = manager.FindCategory(definition->GetCategoryID());
        if (category != nullptr && categories.insert(category->GetID()).second)
            tags.mCategories.push_back(category);
    }
    // Categories with the same sort order stay in the order in which the sorted definitions first
    // named them.
    std::stable_sort(tags.mCategories.begin(), tags.mCategories.end(),
                     [](const QSTagCategory* x, const QSTagCategory* y) {
                         return x->GetSortOrder() < y->GetSortOrder();
                     });
    return tags;
}

// An empty row means that there is nothing to show at this index: no script or text, an index out
// of range, a scene that is no longer valid, or tags that fail the table's filter. The filter is
// tested before any cell is made, which spares the work for scenes left out.
QSTableTypes::Row QSTagsDynamicTableDelegate::GetRowAt(int index, QSScript* script,
                                                       QSDynamicTable* table, bool) {
    const std::vector<QSNavDynamicTableDelegateData::Data>& items = GetItems();
    if (script == nullptr || !script->GetSPText() || index < 0 ||
        index >= static_cast<int>(items.size()))
        return {};
    // The row index picks a gathered item, and the item's own index picks the scene; the two need
    // not be the same number.
    const QSScene scene = script->GetScene(static_cast<int>(items[index].mIndex));
    if (!scene.IsValid())
        return {};
    const QSGenericRange<int> range = scene.GetRange();
    // Gathered once and used for the filter and for both tag cells, so they agree on what the
    // scene holds.
    const SceneTags tags = GetSceneTags(*script, range);
    if (!PassesTagFilter(FilterOf(table), tags, table))
        return {};
    QSTableTypes::Row row;
    const auto add = [&row](const std::string& column, std::string text) {
        row.emplace_back(column, std::move(text), QSDynamicTableCell::kNoSortValue);
    };
    // Shown counting from one: the scene at index 4 has "5" here. IsAfter falls back to this
    // column on equal counts.
    add("Order", std::to_string(script->GetSceneIndex(scene) + 1));
    add("Title", scene.GetTitle());
    const QSSceneDynamicSceneHeading heading(scene, *script);
    add("Intro", heading.GetIntro());
    add("Location", heading.GetLocation());
    add("Time", heading.GetTime());
    add("Color", scene.GetColor().GetColor().ToHexString());
    add("Scene #", scene.GetSceneNumber());
    add("Page", scene.GetPageNumberText());
    add("Length", GetSceneLengthText(*script->GetSPText(), scene));

    const QSTagManager& manager = script->GetTagManager();
    const QSFontDesc plain;
    QSTableTypes::Cell used(kTagsColumn, "", QSDynamicTableCell::kNoSortValue);
    for (const QSTagDefinition* definition : tags.mDefinitions) {
        // The joiner goes in before each name but the first, always in the plain style, so that a
        // category's style covers just the names.
        if (!used.mAttributedText.IsEmpty())
            used.mAttributedText.Append(kJoiner, plain);
        used.mAttributedText.Append(definition->GetName(),
                                    StyleOf(manager.FindCategory(definition->GetCategoryID())));
    }
    QSTableTypes::Cell categories(kCategoriesColumn, "", QSDynamicTableCell::kNoSortValue);
    for (const QSTagCategory* category : tags.mCategories) {
        if (!categories.mAttributedText.IsEmpty())
            categories.mAttributedText.Append(kJoiner, plain);
        categories.mAttributedText.Append(category->GetName(), StyleOf(category));
    }
    for (QSTableTypes::Cell* cell : {&used, &categories}) {
        // The plain text is copied from the finished attributed text, so the two say the same.
        // This has to come before the move, which empties the cell.
        cell->mText = cell->mAttributedText.GetText();
        cell->mFlag = true;
        row.push_back(std::move(*cell));
    }
    // One cell per added column, under its full title with the trailing spaces, since that title
    // is what IsAfter and the column descriptors use to find it.
    for (const std::string& column : mTagColumns)
        add(column, CountInRange(*script, range, column));
    for (const std::string& column : mCategoryColumns)
        add(column, CategoryDefsInRange(*script, range, column));
    return row;
}

// An empty filter lets a scene through without its tags being gathered. Otherwise this applies the
// same test as GetRowAt, so both agree on which scenes belong to the table.
bool QSTagsDynamicTableDelegate::PassesSceneFilter(const std::string& filter, QSScript* script,
                                                   const QSScene& scene, QSDynamicTable* table) {
    if (filter.empty() || script == nullptr)
        return true;
    return PassesTagFilter(filter, GetSceneTags(*script, scene.GetRange()), table);
}

bool QSTagsDynamicTableDelegate::PassesTagFilter(const std::string& filter, const SceneTags& tags,
                                                 QSDynamicTable* table) const {
    if (filter.empty())
        return true;
    std::string search;
    for (const QSTagDefinition* definition : tags.mDefinitions) {
        if (!search.empty())
            search += ' ';
        search += definition->GetName();
    }
    // Category names are searched only while their column is in the table. For a scene with the
    // tag Gun of the category Props, the filter "props" finds it with the column shown and misses
    // it with the column hidden.
    if (table != nullptr && table->HasColumn(kCategoriesColumn)) {
        // A space between the two lists too, so that no filter matches across them.
        for (const QSTagCategory* category : tags.mCategories) {
            if (!search.empty())
                search += ' ';
            search += category->GetName();
        }
    }
    // Just the searched text is put in lower case; the filter has to arrive that way already.
    QSStringUtils::ToLower(search);
    return search.find(filter) != std::string::npos;
}

std::string QSTagsDynamicTableDelegate::GetCountOfDefInScene(QSScript& script,
                                                             const QSScene& scene,
                                                             const std::string& column) {
    return CountInRange(script, scene.GetRange(), column);
}

// Walks the tagged runs of the range and counts those that carry the column's tag, comparing names
// without regard to case. No text, an empty range or no occurrence gives an empty string, not "0",
// and CountOf turns that back into 0 for sorting.
std::string QSTagsDynamicTableDelegate::CountInRange(QSScript& script,
                                                     const QSGenericRange<int>& range,
                                                     const std::string& column) {
    if (!script.GetSPText() || range.start >= range.end)
        return {};
    const QSTagManager& manager = script.GetTagManager();
    std::string name = TrimmedRight(column);
    const QSTagCategory* restricted = nullptr;
    // A title may name the category too. "Gun : Props" splits at 3: the category is "Props", from
    // position 6, and the name is cut to "Gun" if that category has such a tag. If the category is
    // not found, the whole text is taken as the tag's name and no category is required.
    if (const std::size_t at = name.find(kTagSeparator); at != std::string::npos) {
        restricted = manager.FindCategoryByName(name.substr(at + 3), false);
        const std::string before = name.substr(0, at);
        if (restricted != nullptr &&
            manager.FindDefinitionByName(before, restricted->GetID(), false) != nullptr)
            name = before;
    }
    int count = 0;
    // The previous range starts out as 0 to 0, so a first run at position 0 would look like a
    // continuation. This flag makes sure that it is counted.
    bool counted = false;
    QSGenericRange<int> previous(0, 0);
    for (const QSTagTextRun& run : QSListTagTextRuns(*script.GetSPText(), range)) {
        if (!QSTagManager::IsValidTagNumber(run.number))
            continue;
        for (const QSUUID& id : manager.GetDefinitionIDsForTagNumber(run.number)) {
            const QSTagDefinition* definition = manager.FindDefinition(id);
            if (definition == nullptr || !QSStringUtils::EqualsNoCase(definition->GetName(), name))
                continue;
            if (restricted != nullptr && definition->GetCategoryID() != restricted->GetID())
                continue;
            // A tag that runs on across a change of style is one occurrence.
            if (!counted || run.range.start != previous.end)
                ++count;
            counted = true;
            // Moves on with each matching run. Runs 10 to 14, 14 to 18 and 30 to 34 give 2: the
            // second starts where the first ended, the third does not.
            previous = run.range;
        }
    }
    return count == 0 ? std::string() : std::to_string(count);
}

std::string QSTagsDynamicTableDelegate::GetCategoryDefsInScene(QSScript& script,
                                                               const QSScene& scene,
                                                               const std::string& column) {
    return CategoryDefsInRange(script, scene.GetRange(), column);
}

// Looks the category up by the title without its spaces, then lists the names of its tags found in
// the range. A category that is not found, a script without text or an empty range gives an empty
// string.
std::string QSTagsDynamicTableDelegate::CategoryDefsInRange(QSScript& script,
                                                            const QSGenericRange<int>& range,
                                                            const std::string& column) {
    const QSTagManager& manager = script.GetTagManager();
    const QSTagCategory* category = manager.FindCategoryByName(TrimmedRight(column), false);
    if (category == nullptr || !script.GetSPText() || range.start >= range.end)
        return {};
    std::vector<std::string> names;
    for (const QSTagTextRun& run : QSListTagTextRuns(*script.GetSPText(), range)) {
        if (!QSTagManager::IsValidTagNumber(run.number))
            continue;
        for (const QSUUID& id : manager.GetDefinitionIDsForTagNumber(run.number)) {
            const QSTagDefinition* definition = manager.FindDefinition(id);
            // Each name is kept once however often the tag occurs. This check minds case, unlike
            // the sort below.
            if (definition != nullptr && definition->GetCategoryID() == category->GetID() &&
                !Contains(names, definition->GetName()))
                names.push_back(definition->GetName());
        }
    }
    // The runs come from the text, so the names are put in alphabetical order before they are
    // joined.
    std::stable_sort(names.begin(), names.end(), LessNoCase);
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty())
            joined += kJoiner;
        joined += name;
    }
    return joined;
}

// Removes the columns whose tag or category no longer exists in the active script. Other
// notifications are ignored, and so are these two while no script is active or the table is gone.
// An edit matters as well as a deletion, since a renamed tag is no longer found under its column's
// title.
void QSTagsDynamicTableDelegate::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    if (name != QSNotificationNames::kTagItemWasDeleted &&
        name != QSNotificationNames::kTagItemWasEdited)
        return;
    QSScript* script = ActiveScript();
    const std::shared_ptr<QSDynamicTable> table = mTable.lock();
    if (script == nullptr || !table)
        return;
    const QSTagManager& manager = script->GetTagManager();
    std::vector<std::string> gone;
    // The predicate also notes what it drops. That works because it runs exactly once for each
    // element, so a column enters the list of gone ones once.
    std::erase_if(mCategoryColumns, [&](const std::string& column) {
        const bool missing = manager.FindCategoryByName(TrimmedRight(column), true) == nullptr;
        if (missing)
            gone.push_back(column);
        return missing;
    });
    std::erase_if(mTagColumns, [&](const std::string& column) {
        std::string tag = TrimmedRight(column);
        // For "Gun : Props" just "Gun" is looked for, so the column stays as long as some tag has
        // that name.
        if (const std::size_t at = tag.find(kTagSeparator); at != std::string::npos)
            tag.resize(at);
        const bool missing =
            std::none_of(manager.GetDefinitions().begin(), manager.GetDefinitions().end(),
                         [&](const auto& entry) {
                             return QSStringUtils::EqualsNoCase(entry.second.GetName(), tag);
                         });
        if (missing)
            gone.push_back(column);
        return missing;
    });
    // The table is changed only after both lists have been pruned, so whatever asks this delegate
    // about its columns meanwhile no longer finds the dropped ones.
    for (const std::string& column : gone)
        table->RemoveColumn(column);
    // The saved columns follow, so that a column of no tag does not come back on opening.
    if (!gone.empty())
        table->SaveColumns();
}
