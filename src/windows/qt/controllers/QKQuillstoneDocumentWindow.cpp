/*
 * Builds a document window's menu bar from constant tables, runs the items chosen in it and
 * controls how the window closes. The constructor starts the tracking of the first responder, then
 * BuildMenus makes the top menus and fills them row by row. Each item carries its command number
 * and method name as properties, and its trigger leads through performItem to QKMenuValidation.
 * The document is held weakly, so document() can return null while the window still exists. A
 * close passes the guard first and announces itself once.
 */
#include "windows/qt/controllers/QKQuillstoneDocumentWindow.h"

#include "core/commands/QSCommand.h"
#include "core/prefs/QSColor.h"
#include "document/QSRozavDocument.h"
#include "text/qt/QKColorPill.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "views/zoom/QSZoomLadder.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVariant>

#include <array>
#include <vector>

namespace {

using Window = QKQuillstoneDocumentWindow;

// Marks a row without a shortcut; BuildMenus compares with it and then leaves the item's shortcuts
// alone.
constexpr auto kNoKey = QKeySequence::UnknownKey;

// The order here is the order in the menu bar. Each tag used by a row of MenuItems has to appear
// in this table and be negative, because BuildMenus relies on menuWithTag finding the menu.
constexpr std::array<Window::Menu, 5> kMenus = {{
    {Window::kFileMenuTag, "&File"},
    {Window::kEditMenuTag, "&Edit"},
    {Window::kViewMenuTag, "&View"},
    {Window::kFormatMenuTag, "F&ormat"},
    {Window::kHelpMenuTag, "&Help"},
}};

// The items of the colour menus: the named colours, each with its pill, in menu order.
constexpr int32_t kTextColorItem = 50061;
// One number serves all the named colours of a menu, so the number tells text colour from
// highlight but not Pink from Red; the title does that.
constexpr int32_t kHighlightItem = 50101;
// Each name is both the item's title and the key that BuildMenus passes to QSColor::FromName for
// the pill, so changing a word here changes that lookup too.
constexpr std::array<const char*, 13> kColorNames = {
    "None", "Pink", "Red",    "Orange", "Yellow", "Olive", "Green",
    "Mint", "Blue", "Violet", "Purple", "Brown",  "Gray",
};
// These are titles as well: all twelve items share command 50011 and setSize, and differ in their
// text alone.
constexpr std::array<const char*, 12> kSizes = {"9",  "10", "11", "12", "13", "14",
                                                "16", "18", "24", "36", "48", "72"};
// The four items share command 50051 in the same way, so the title carries the number of lines.
constexpr std::array<const char*, 4> kSpacesBefore = {"0", "1", "2", "3"};

// The Format menu: its submenus of sizes, styles, paragraph formats and colours, then the
// items on the selection.
void AddFormatItems(std::vector<Window::MenuItem>& items) {
    constexpr int32_t format = Window::kFormatMenuTag;
    for (const char* size : kSizes)
        items.push_back({format, size, 50011, kNoKey, "setSize", "&Size"});
    // Joins the sizes because its submenu title matches theirs exactly, ampersand included. A
    // title spelt "Si&ze" would open a second submenu.
    items.push_back({format, "Other…", 1800, kNoKey, "setOtherSize", "&Size"});
    // A submenu appears where the first row naming it stands, so these rows put Style, Alignment,
    // Spacing and Leading in that order after Size.
    const std::vector<Window::MenuItem> rows = {
        {format, "&Plain", 401, kNoKey, "setStyle", "S&tyle"},
        {format, "&Bold", 402, kNoKey, "setStyle", "S&tyle"},
        {format, "&Italic", 403, kNoKey, "setStyle", "S&tyle"},
        {format, "&Underline", 404, kNoKey, "setStyle", "S&tyle"},
        {format, "&Left", 412, kNoKey, "alignLeft", "&Alignment"},
        {format, "&Centre", 413, kNoKey, "alignCenter", "&Alignment"},
        {format, "&Right", 414, kNoKey, "alignRight", "&Alignment"},
        {format, "&Justified", 415, kNoKey, "alignFull", "&Alignment"},
        {format, "&Single", 2000, kNoKey, "singleSpace", "S&pacing"},
        {format, "One and a &Half", 2003, kNoKey, "oneAndOneHalfSpace", "S&pacing"},
        {format, "&Double", 2001, kNoKey, "doubleSpace", "S&pacing"},
        {format, "&Very Tight", 2615, kNoKey, "veryTightLeading", "&Leading"},
        {format, "&Tight", 2616, kNoKey, "tightLeading", "&Leading"},
        {format, "&Regular", 2617, kNoKey, "regularLeading", "&Leading"},
        {format, "L&oose", 2618, kNoKey, "looseLeading", "&Leading"},
    };
    items.insert(items.end(), rows.begin(), rows.end());
    for (const char* lines : kSpacesBefore)
        items.push_back({format, lines, 50051, kNoKey, "spaceBefore", "Space &Before"});
    // Has the same title as the last item of the Size submenu; the command number (2101, not 1800)
    // and the method keep the two apart.
    items.push_back({format, "Other…", 2101, kNoKey, "spaceBeforeOther", "Space &Before"});
    for (const char* name : kColorNames)
        items.push_back({format, name, kTextColorItem, kNoKey, "setColor", "Text &Colour"});
    items.push_back({format, "Custom...", 50062, kNoKey, "setCustomColor", "Text &Colour"});
    for (const char* name : kColorNames)
        items.push_back(
            {format, name, kHighlightItem, kNoKey, "textBackgroundColor", "&Highlight"});
    items.push_back(
        {format, "Custom...", 50103, kNoKey, "textCustomBackgroundColor", "&Highlight"});
    // A null title stands for a separator. With no submenu named, this row and the three after it
    // go into the Format menu itself.
    items.push_back({format, nullptr, 0, kNoKey, nullptr});
    items.push_back({format, "Change Cas&e", 1405, kNoKey, "toggleCase"});
    items.push_back({format, "Page Brea&k", 1413, kNoKey, "insertPageBreak"});
    items.push_back({format, "Show &Invisibles", 1102, kNoKey, "toggleTextInvisibles"});
}

// The view menu's zoom steps follow the two zoom items, in the ladder's order.
std::vector<Window::MenuItem> BuildMenuItems() {
    // Rows are added in this order within their menu. A command of 0, as on Open or Quit, means
    // the item has no number of its own, which is also what TagOf reads from an untagged action.
    std::vector<Window::MenuItem> items = {
        {Window::kFileMenuTag, "&Open…", 0, QKeySequence::Open, "openDocument"},
        {Window::kFileMenuTag, "&Save", kQSSaveCommand, QKeySequence::Save, "saveDocument"},
        {Window::kFileMenuTag, "Save &As…", 0, QKeySequence::SaveAs, "saveDocumentAs"},
        {Window::kFileMenuTag, "Re&vert to Saved", kQSRevertCommand, kNoKey,
         "revertDocumentToSaved"},
        {Window::kFileMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kFileMenuTag, "&Close", 0, QKeySequence::Close, "performClose"},
        {Window::kFileMenuTag, "&Quit", 0, QKeySequence::Quit, "terminate"},
        {Window::kEditMenuTag, "&Undo", kQSUndoCommand, QKeySequence::Undo, "undo"},
        {Window::kEditMenuTag, "&Redo", kQSRedoCommand, QKeySequence::Redo, "redo"},
        {Window::kEditMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kEditMenuTag, "Cu&t", kQSCutCommand, QKeySequence::Cut, "cut"},
        {Window::kEditMenuTag, "&Copy", kQSCopyCommand, QKeySequence::Copy, "copy"},
        {Window::kEditMenuTag, "&Paste", kQSPasteCommand, QKeySequence::Paste, "paste"},
        // The Delete key belongs to the text view, which deletes by its own rules.
        {Window::kEditMenuTag, "&Delete", kQSClearCommand, kNoKey, "deleteSelection"},
        {Window::kEditMenuTag, "Select &All", kQSSelectAllCommand, QKeySequence::SelectAll,
         "selectAll"},
        {Window::kEditMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kEditMenuTag, "Insert &Image…", kQSInsertImageCommand, kNoKey, "insertImage"},
        {Window::kViewMenuTag, "&Page", kQSPageViewCommand, kNoKey, "processViewSegmentedControl"},
        {Window::kViewMenuTag, "&Speed", kQSSpeedViewCommand, kNoKey,
         "processViewSegmentedControl"},
        {Window::kViewMenuTag, "&Normal", kQSNormalViewCommand, kNoKey,
         "processViewSegmentedControl"},
        // The panes of a script window.
        {Window::kViewMenuTag, "Index &Cards", kQSIndexCardsViewCommand, kNoKey,
         "performSplitViewCommand"},
        {Window::kViewMenuTag, "Index Cards wit&h Script", kQSIndexCardsScriptViewCommand, kNoKey,
         "performSplitViewCommand"},
        {Window::kViewMenuTag, "Ou&tline", kQSOutlineViewCommand, kNoKey,
         "performSplitViewCommand"},
        {Window::kViewMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kViewMenuTag, "Split Side by Si&de", kQSSplitSideBySideCommand, kNoKey,
         "performSplitViewCommand"},
        {Window::kViewMenuTag, "Split Stac&ked", kQSSplitStackedCommand, kNoKey,
         "performSplitViewCommand"},
        {Window::kViewMenuTag, "&Unsplit", kQSUnsplitCommand, kNoKey, "performSplitViewCommand"},
        {Window::kViewMenuTag, "S&wap Panes", kQSSwapPanelsCommand, kNoKey,
         "performSplitViewCommand"},
        {Window::kViewMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kViewMenuTag, "Show &Ruler", kQSToggleRulerCommand, kNoKey, "toggleRuler"},
        {Window::kViewMenuTag, "Hide &Images", kQSShowHideImagesCommand, kNoKey,
         "toggleShowHideImages"},
        {Window::kViewMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kViewMenuTag, "Zoom &In", kQSZoomInCommand, QKeySequence::ZoomIn, "zoomIn"},
        {Window::kViewMenuTag, "Zoom &Out", kQSZoomOutCommand, QKeySequence::ZoomOut, "zoomOut"},
    };
    // The steps share one method and differ by commandTag. They are appended before the separator
    // and Night Mode, since a row's place in the list decides its place in the menu.
    for (const QSZoomStep& step : QSZoomLadder::kSteps)
        items.push_back(
            {Window::kViewMenuTag, step.label, step.commandTag, kNoKey, "changeZoomLevel"});
    items.push_back({Window::kViewMenuTag, nullptr, 0, kNoKey, nullptr});
    items.push_back(
        {Window::kViewMenuTag, "Night &Mode", kQSNightModeCommand, kNoKey, "toggleNightMode"});
    AddFormatItems(items);
    items.push_back(
        {Window::kHelpMenuTag, "&About Quillstone", 0, kNoKey, "orderFrontStandardAboutPanel"});
    return items;
}

// The menu's submenu of the title, made at its end the first time it is asked for.
QMenu* SubmenuOf(QMenu& menu, const QString& title) {
    // The text is compared with its ampersand. For "&Size", the row "9" finds nothing and makes
    // the submenu, and the rows from "10" to "Other…" then find it.
    for (QAction* item : menu.actions()) {
        if (item->menu() != nullptr && item->text() == title)
            return item->menu();
    }
    return menu.addMenu(title);
}

// An action without the property gives 0, so callers can't tell it from one tagged 0.
int32_t TagOf(const QAction* action) {
    const QVariant tag = action->property(QKNSWindow::kTagProperty);
    return tag.isValid() ? tag.toInt() : 0;
}

} // namespace

std::span<const QKQuillstoneDocumentWindow::Menu> QKQuillstoneDocumentWindow::Menus() {
    return kMenus;
}

std::span<const QKQuillstoneDocumentWindow::MenuItem> QKQuillstoneDocumentWindow::MenuItems() {
    // Built on the first call and shared by all windows. The list must stay unchanged afterwards,
    // because the returned span points into it.
    static const std::vector<MenuItem> items = BuildMenuItems();
    return items;
}

// The document has to be owned by a shared_ptr already; otherwise weak_from_this gives an empty
// pointer and document() returns null from the start.
QKQuillstoneDocumentWindow::QKQuillstoneDocumentWindow(QSRozavDocument& document, QWidget* parent)
    : QMainWindow(parent), mDocument(document.weak_from_this()) {
    // The menus act on the view the writer works in, also while the menu bar or a placard has the
    // focus for the moment.
    QKResponderChain::TrackFirstResponder(*this);
    BuildMenus();
}

QKQuillstoneDocumentWindow::~QKQuillstoneDocumentWindow() = default;

std::shared_ptr<QSRozavDocument> QKQuillstoneDocumentWindow::document() const {
    // Null once the last owner has let the document go, so callers need to check. While they hold
    // the result, it keeps the document alive.
    return std::dynamic_pointer_cast<QSRozavDocument>(mDocument.lock());
}

// Works in two passes: the menus are made and tagged first, because the second pass finds each
// row's menu by its tag.
void QKQuillstoneDocumentWindow::BuildMenus() {
    for (const Menu& entry : Menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(entry.title));
        // The tag sits on the menu's action, not on the menu, because menuWithTag walks the
        // actions of the menu bar.
        menu->menuAction()->setProperty(QKNSWindow::kTagProperty, entry.tag);
    }
    for (const MenuItem& entry : MenuItems()) {
        QMenu* menu = menuWithTag(entry.menuTag);
        if (entry.submenu != nullptr)
            menu = SubmenuOf(*menu, QString::fromUtf8(entry.submenu));
        // A separator leaves the loop here, before it could get a tag, a method name or a
        // connection.
        if (entry.title == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* item = menu->addAction(QString::fromUtf8(entry.title));
        // The "Custom..." items have the numbers 50062 and 50103, so they get no pill.
        if (entry.command == kTextColorItem || entry.command == kHighlightItem)
            item->setIcon(QKColorPill::PillWithColor(QSColor::FromName(entry.title)));
        item->setProperty(QKNSWindow::kTagProperty, entry.command);
        // The method is stored by name; the trigger connected below goes to performItem instead of
        // to the method directly.
        item->setProperty(QKMenuValidation::kActionProperty, QString::fromUtf8(entry.action));
        // A standard key can stand for several key combinations on a platform, and setShortcuts
        // takes them all.
        if (entry.key != kNoKey)
            item->setShortcuts(entry.key);
        connect(item, &QAction::triggered, this, [this, item] { performItem(item); });
    }
    // Comes after both passes, so that the bar is complete when it is handed over.
    QKMenuValidation::WatchMenuBar(*menuBar());
}

QMenu* QKQuillstoneDocumentWindow::menuWithTag(int32_t tag) const {
    // Menu tags are negative. Without this check a tag of 0 would match the first top menu that
    // has no tag, as TagOf reads that as 0.
    if (tag >= 0)
        return nullptr;
    for (QAction* top : menuBar()->actions()) {
        if (top->menu() != nullptr && TagOf(top) == tag)
            return top->menu();
    }
    return nullptr;
}

// A number shared by several items, such as 50061 on thirteen colours, can't single out one of
// them here.
QAction* QKQuillstoneDocumentWindow::itemWithTag(int32_t command) const {
    return QKMenuValidation::FindCommandItem(*menuBar(), command);
}

bool QKQuillstoneDocumentWindow::performItem(QAction* item) {
    // A null item gives false without reaching PerformItem, so the result of a lookup can be
    // passed straight in.
    return item != nullptr && QKMenuValidation::PerformItem(*item, this);
}

void QKQuillstoneDocumentWindow::performClose() {
    // Leads to closeEvent, so the Close item is subject to the same guard as any other way of
    // closing the window.
    close();
}

void QKQuillstoneDocumentWindow::closeEvent(QCloseEvent* event) {
    // The guard is asked on each attempt, before anything changes. A refusal keeps the window open
    // with mClosing still false and no signal sent, so a later attempt starts afresh.
    if (mCloseGuard && !mCloseGuard()) {
        event->ignore();
        return;
    }
    // The flag is set before the signal, so a slot that calls close() again, or a second close
    // event later, doesn't announce the closing twice.
    if (!mClosing) {
        mClosing = true;
        emit windowWillClose();
    }
    QMainWindow::closeEvent(event);
}
