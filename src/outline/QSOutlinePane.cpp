/*
 * Lists the script's scenes as rows in which the title, summary and action can each be shown or
 * hidden. Three flags hold that choice: the constructor reads them from the script text, each row
 * is built from them, and a change to one measures the row height anew. Menu entries carry command
 * numbers, which the command factory turns into commands. The editing methods move between a
 * scene's heading and its title, leaving out titles while they are hidden.
 */
#include "outline/QSOutlinePane.h"

#include "outline/QSScenePaneArea.h"
#include "outline/QSScenePaneCommands.h"
#include "script/items/QSSceneItem.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextData.h"

#include <memory>

namespace {

// The three toggle numbers are handled by this pane's factory; the two insert numbers fall through
// to the base factory.
constexpr int32_t kInsertNewSceneCommand = 1701;
constexpr int32_t kInsertNonSpeakingCharacterCommand = 1211;
constexpr int32_t kToggleSummaryCommand = 1707;
constexpr int32_t kToggleActionCommand = 1708;
constexpr int32_t kToggleTitleCommand = 1709;

// The right and bottom edges are outside: a rectangle at x 10 and 5 wide holds 10 to 14 but not
// 15, and an empty one holds no point.
bool Inside(const QSGenericRect<int>& rect, const QSGenericPoint<int>& point) {
    return rect.x <= point.x && point.x < rect.x + rect.width && rect.y <= point.y &&
           point.y < rect.y + rect.height;
}

std::shared_ptr<QSContextMenuItem> MenuItem(const std::string& title, int32_t id, bool enabled,
                                            const std::string& kind) {
    auto item = std::make_shared<QSContextMenuItem>();
    item->mTitle = title;
    item->mCommandId = id;
    item->mEnabled = enabled;
    item->mKind = kind;
    return item;
}

} // namespace

QSCommand QSOutlinePaneCommandFactory::CreateCommand(int32_t commandId, QSScenePane& pane) {
    auto* outline = dynamic_cast<QSOutlinePane*>(&pane);
    switch (commandId) {
    case kToggleTitleCommand:
        return QSCommand(
            std::make_unique<QSHideShowOutlineFieldCommand>(outline, QSOutlinePane::kTitleToggle));
    case kToggleSummaryCommand:
        return QSCommand(std::make_unique<QSHideShowOutlineFieldCommand>(
            outline, QSOutlinePane::kSummaryToggle));
    case kToggleActionCommand:
        return QSCommand(std::make_unique<QSHideShowOutlineFieldCommand>(
            outline, QSOutlinePane::kActionToggle));
    default:
        return QSScenePaneCommandFactory::CreateCommand(commandId, pane);
    }
}

QSOutlinePane::QSOutlinePane(QSScript* script) : QSScenePane(kSceneView, script) {
    SetCommandFactory(std::make_shared<QSOutlinePaneCommandFactory>());
    // Without a script text the flags keep their initial values.
    if (QSSPText* text = GetSPText()) {
        const QSSPTextData& data = text->GetTextData();
        mShowTitle = data.GetShowSceneTitle();
        mShowSummary = data.GetShowSummary();
        mShowAction = data.GetShowAction();
    }
}

// The text names what the command will do, so a field now shown gives "Hide". An unknown field
// gives an empty string.
std::string QSOutlinePane::GetFieldToggleTitle(int field) {
    switch (field) {
    case kTitleToggle:
        return mShowTitle ? "Hide Title" : "Show Title";
    case kSummaryToggle:
        return mShowSummary ? "Hide Summary" : "Show Summary";
    case kActionToggle:
        return mShowAction ? "Hide Action" : "Show Action";
    default:
        return "";
    }
}

QSContextMenuItems QSOutlinePane::GetContextMenuItems() {
    QSOutlinePaneCommandFactory factory;
    // Each entry is enabled by building its command and asking it, so the menu keeps no rules of
    // its own about when a command applies.
    const auto enabled = [&](int32_t id) { return factory.CreateCommand(id, *this).IsEnabled(); };
    QSContextMenuItems items = {
        MenuItem(GetFieldToggleTitle(kActionToggle), kToggleActionCommand,
                 enabled(kToggleActionCommand), "command"),
        MenuItem(GetFieldToggleTitle(kTitleToggle), kToggleTitleCommand,
                 enabled(kToggleTitleCommand), "command"),
        MenuItem(GetFieldToggleTitle(kSummaryToggle), kToggleSummaryCommand,
                 enabled(kToggleSummaryCommand), "command"),
        MenuItem("-", 0, true, "seperator"),
        MenuItem("Insert New Scene  ", kInsertNewSceneCommand, enabled(kInsertNewSceneCommand),
                 "command"),
        MenuItem("Insert Non-Speaking Character  ", kInsertNonSpeakingCharacterCommand,
                 enabled(kInsertNonSpeakingCharacterCommand), "command"),
        MenuItem("-", 0, true, ""),
    };
    // Added last, so that the colour entries follow the closing separator.
    AddSceneColorMenu(items);
    return items;
}

// CreateRow and CreateItem both come here, so a row has the same state and fields whichever way it
// is asked for. They differ in where the graphics and width come from.
std::unique_ptr<QSSceneItemImp> QSOutlinePane::MakeRow(int index, QSGraphics graphics, int width,
                                                       bool highlighted) {
    const QSSceneItemImp::State state{HasFocus(), IsSceneSelected(index),
                                      index == GetCurrentSceneIndex(), highlighted};
    return std::make_unique<QSOutlineRow>(
        index, QSGenericPoint<int>{0, 0}, width, GetScript(), std::move(graphics), GetFont(),
        state, QSOutlineRow::Fields{mShowTitle, mShowSummary, mShowAction});
}

std::unique_ptr<QSSceneItemImp> QSOutlinePane::CreateRow(int index) {
    return MakeRow(index, CreateGraphics(), GetCellRect(index).width, false);
}

std::shared_ptr<QSSceneItemImp> QSOutlinePane::GetItem(int index) {
    // A new row is built for each call, so changes made to one are not seen in the next.
    return CreateRow(index);
}

std::unique_ptr<QSSceneItemImp> QSOutlinePane::CreateItem(QSGraphics graphics, int index,
                                                          const QSGenericPoint<int>& size,
                                                          bool highlighted) {
    return MakeRow(index, std::move(graphics), size.x, highlighted);
}

// Builds a row with the present flags just to read its height, so a flag must be changed before
// this is called.
int QSOutlinePane::GetRowHeight() {
    QSOutlineRow row(0, {0, 0}, 0, GetScript(), CreateGraphics(), GetFont(), {HasFocus()},
                     QSOutlineRow::Fields{mShowTitle, mShowSummary, mShowAction});
    return row.GetRect().height;
}

std::shared_ptr<QSScenePaneArea>
QSOutlinePane::CreateEditingArea(int index, const QSGenericPoint<int>& point) {
    // Callers get an inactive area, not null, for an index out of range or a point on no editable
    // field.
    if (index < 0 || index >= GetSceneCount())
        return std::make_shared<QSInactiveEditableArea>();
    // An omitted scene's heading cannot be edited; a press there goes on to the title test.
    if (Inside(GetHeadingTextRect(index), point) && !GetScene(index).IsOmitted())
        return std::make_shared<QSSceneHeadingEditableArea>(this, index, point);
    if (Inside(GetTitleRect(index), point))
        return std::make_shared<QSSceneTitleEditableArea>(this, index, point);
    return std::make_shared<QSInactiveEditableArea>();
}

// The last field is the last scene's title or, with titles hidden, its heading. While titles are
// shown, editing the last heading gives false, as its title still follows.
bool QSOutlinePane::IsLastEditingArea() {
    if (!IsCurrentSceneLast())
        return false;
    const int kind = GetEditingFieldKind();
    return (kind == kTitleField && mShowTitle) || (kind == kHeadingField && !mShowTitle);
}

// With titles shown, the heading of scene 2 leads to the title of scene 2, and that to the heading
// of scene 3. There is no range check here; IsLastEditingArea tells whether a next field exists.
void QSOutlinePane::EditNextArea(int kind, int index) {
    if (kind == kHeadingField && mShowTitle) {
        BeginEditTitle(index, {});
        return;
    }
    SelectSceneAt(index + 1);
    BeginEditSceneHeading(index + 1, {0, 0});
}

void QSOutlinePane::EditPreviousArea(int kind, int index) {
    if (kind == kTitleField) {
        BeginEditSceneHeading(index, {0, 0});
        return;
    }
    // Going back from the heading of scene 3 reaches the title of scene 2 or, with titles hidden,
    // its heading. The scene is selected before its field opens.
    SelectSceneAt(index - 1);
    if (mShowTitle)
        BeginEditTitle(index - 1, {});
    else
        BeginEditSceneHeading(index - 1, {0, 0});
}

// Only the rectangle's corner is used, as the starting point. Unlike CreateEditingArea, this does
// not test whether the point lies on the title.
void QSOutlinePane::BeginEditTitle(int index, const QSGenericRect<int>& rect) {
    BeginEditingArea(std::make_shared<QSSceneTitleEditableArea>(
        this, index, QSGenericPoint<int>{rect.x, rect.y}));
}

void QSOutlinePane::OutlineFieldsChanged() {
    // Showing or hiding a field changes the height a row needs, so the setters store the flag
    // first and then come here.
    SetRowHeight(GetRowHeight());
}

void QSOutlinePane::SetTitleVisible(bool visible) {
    mShowTitle = visible;
    OutlineFieldsChanged();
}

void QSOutlinePane::SetSummaryVisible(bool visible) {
    mShowSummary = visible;
    OutlineFieldsChanged();
}

void QSOutlinePane::SetActionVisible(bool visible) {
    mShowAction = visible;
    OutlineFieldsChanged();
}
