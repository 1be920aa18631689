/*
 * Builds context menus from trees of items, checks the QMenu that results, and plays the writer's
 * choice in a menu that is really shown. Shape flattens a menu into one string, so a whole tree
 * can be compared in a single check. A popup call returns only when its menu has closed, so
 * WhenShown has to be set up before the call; the answer is an item, which the tests recognise by
 * its title or command.
 */
#include "platform/desktop/QKContextMenuImp.h"

#include "core/prefs/QSColor.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

std::shared_ptr<QSContextMenuItem> Item(const std::string& title, int32_t command,
                                        QSContextMenuItems sub = {}) {
    auto item = std::make_shared<QSContextMenuItem>();
    item->mTitle = title;
    item->mCommandId = command;
    item->mEnabled = true;
    // Has to come before the next line moves sub away, or an item with sub-items could be taken
    // for a plain command.
    item->mKind = sub.empty() ? "command" : "popup";
    item->mSubItems = std::move(sub);
    return item;
}

std::shared_ptr<QSContextMenuItem> Separator() {
    return Item("-", 0);
}
// An entry titled "None" with command 0 acts as a separator in the built menu, just like "-".
std::shared_ptr<QSContextMenuItem> None() {
    return Item("None", 0);
}

// The menu as a line: titles, "|" for a separator, a sub-menu in brackets.
std::string Shape(const QMenu& menu) {
    std::string shape;
    for (const QAction* action : menu.actions()) {
        // The blank goes before each entry except the first, which gives "Cut | Copy" without a
        // blank at either end.
        if (!shape.empty())
            shape += ' ';
        if (action->isSeparator()) {
            shape += '|';
            continue;
        }
        shape += action->text().toStdString();
        if (action->menu() != nullptr)
            shape += "[" + Shape(*action->menu()) + "]";
    }
    return shape;
}

// Acts on the menu once it is shown, as the writer would.
void WhenShown(const std::function<void(QMenu&)>& act) {
    // The popup call blocks its caller, so only something driven by events can act on the menu
    // meanwhile; the timer fires inside the menu's own loop. It keeps polling until a visible
    // popup is found.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible())
            return;
        // Stopped before acting, so that act runs once even if it lets further events through.
        // Deletion is deferred because this code runs inside the timer's own signal.
        poll->stop();
        poll->deleteLater();
        act(*menu);
    });
    poll->start(5);
}

} // namespace

TEST(QKContextMenuImp, SeparatorsAreCleanedUpInEveryMenu) {
    // In the second case three entries stand between Cut and Copy, one of them with an empty
    // title, and together they leave a single bar. A menu made only of separators ends up empty.
    struct Case {
        const char* name;
        QSContextMenuItems items;
        std::string shape;
    } cases[] = {
        {"leading and trailing",
         {Separator(), Item("Cut", 12), None(), Item("Copy", 13), Separator()},
         "Cut | Copy"},
        {"two in a row",
         {Item("Cut", 12), Separator(), None(), Item("", 5), Item("Copy", 13)},
         "Cut | Copy"},
        {"only separators", {Separator(), None(), Separator()}, ""},
        {"inside a sub-menu",
         {Item("Change Element To", 52000, {Separator(), Item("Action", 52001), None()})},
         "Change Element To[Action]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMenu menu;
        QKContextMenuImp::BuildMenu(menu, c.items);
        EXPECT_EQ(Shape(menu), c.shape);
    }
}

TEST(QKContextMenuImp, ItemsKeepTheirStateCommandAndColourPill) {
    auto ticked = Item("Dialogue", 52003);
    ticked->mChecked = true;
    auto disabled = Item("Paste", 14);
    disabled->mEnabled = false;
    auto colour = Item("Red", 7001);
    // The kind and the hex text in mValue together ask for the pill, which appears as the action's
    // icon.
    colour->mKind = "color";
    colour->mValue = QSColor(65535, 0, 0).ToHexString();
    QMenu menu;
    QKContextMenuImp::BuildMenu(menu, {ticked, disabled, colour});
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_TRUE(actions[0]->isChecked());
    EXPECT_EQ(actions[0]->data().toInt(), 52003);
    EXPECT_FALSE(actions[1]->isEnabled());
    EXPECT_FALSE(actions[1]->isChecked());
    EXPECT_FALSE(actions[2]->icon().isNull());
}

TEST(QKContextMenuImp, TheChosenCommandIsFoundDepthFirstOrAnsweredAsADefaultItem) {
    const QSContextMenuItems items = {
        Item("Copy", 13), None(),
        Item("Change Element To", 52000, {Item("Action", 52001), Item("Dialogue", 52002)})};
    // 52002 lies inside the sub-menu, so the search has to descend; the entry that opens a
    // sub-menu can be found by its own number too.
    EXPECT_EQ(QKContextMenuImp::FindItem(items, 52002).mTitle, "Dialogue");
    EXPECT_EQ(QKContextMenuImp::FindItem(items, 52000).mSubItems.size(), 2u);
    // A dismissed menu looks up 0: the first separator entry carries it.
    EXPECT_EQ(QKContextMenuImp::FindItem(items, 0).mTitle, "None");

    // An unknown number is answered with a fresh item that carries it, here 999, and is otherwise
    // at its defaults. The empty title tells it from a real entry.
    const QSContextMenuItem unknown = QKContextMenuImp::FindItem(items, 999);
    EXPECT_EQ(unknown.mCommandId, 999);
    EXPECT_TRUE(unknown.mTitle.empty());
    EXPECT_TRUE(unknown.mEnabled);
    EXPECT_TRUE(unknown.mKind.empty());
    EXPECT_EQ(QKContextMenuImp::FindItem({}, 0).mCommandId, 0);
}

TEST(QKContextMenuImp, APopupAnswersTheItemTheWriterChoseOrNothingWhenDismissed) {
    const QSContextMenuItems items = {
        Item("Copy", 13),
        Item("Change Element To", 52000, {Item("Action", 52001), Item("Dialogue", 52002)})};
    QKContextMenuImp imp;

    // Index 1 of the menu is the sub-menu, and index 1 inside that is Dialogue.
    WhenShown([](QMenu& menu) { menu.actions().at(1)->menu()->actions().at(1)->trigger(); });
    EXPECT_EQ(imp.PopupItems({10, 10}, items, false).mTitle, "Dialogue");

    WhenShown([](QMenu& menu) { menu.close(); });
    // No entry of this menu has command 0, so the dismissal yields a default item and not a
    // separator.
    EXPECT_EQ(imp.PopupItems(3, {10, 10}, items, false).mCommandId, 0);

    // An empty menu is not shown at all.
    EXPECT_EQ(imp.PopupItems({10, 10}, {None()}, false).mCommandId, 0);
    // No WhenShown is set up for these last two calls. A menu that did open would wait for a
    // choice nobody makes, so returning at all is part of the check.
    EXPECT_EQ(imp.PopupMenu(3, {10, 10}), 0);
}
