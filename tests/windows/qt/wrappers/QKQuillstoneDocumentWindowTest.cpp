/*
 * Checks the main menu bar of a document window against the static tables it is built from, and
 * then how its items act. Items are found by positive command number and menus by negative tag,
 * both kept as a property on the action. A chosen item sends its action up the responder chain,
 * where a recording object stands in as controller. The font submenu is different: a separate
 * source fills it each time it opens. The last tests cover the window's hold on its document and
 * the guard that may refuse a close.
 */
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "document/QSSPDocument.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "windows/qt/wrappers/QKFontMenuSource.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <map>
#include <string>
#include <vector>

namespace {

// Answers the actions of a few items and records which item sent each.
class Responder : public QObject {
    Q_OBJECT

public:
    std::vector<std::string> mLog;

public slots:
    // No test connects these slots: the items reach them through the responder chain. This one
    // takes no sender and the next two do, so both forms are exercised.
    void copy() { mLog.push_back("copy"); }
    void performSetFont(QObject* sender) {
        // The cast result is used unchecked, so the sender has to be the menu item's action.
        mLog.push_back("font " + qobject_cast<QAction*>(sender)->text().toStdString());
    }
    void changeZoomLevel(QObject* sender) {
        mLog.push_back("zoom " + qobject_cast<QAction*>(sender)->text().toStdString());
    }
};

// Builds the whole window, menu bar included, around an empty script document for each test.
class QKQuillstoneDocumentWindowTest : public ::testing::Test {
protected:
    // The document gets the address of an owner still under construction, so it may keep the
    // pointer but not use it yet.
    QKQuillstoneDocumentWindowTest() : mPlatform(new QSSPDocument(&mPlatform)) {}

    // The static cast holds because the constructor above puts a QSSPDocument into the owner.
    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }

    // Must stay ahead of mWindow, whose initializer calls Document() and so needs the owner
    // complete. The window is also destroyed first.
    QSFlagPlatformDocument mPlatform;
    QKQuillstoneDocumentWindow mWindow{Document()};
};

int TagOf(const QAction* action) {
    // An action without the property gives an invalid QVariant, which toInt() turns into 0.
    return action->property(QKNSWindow::kTagProperty).toInt();
}

QMenu* SubmenuOf(const QMenu& menu, const char* title) {
    // Looks at direct children only and compares the title with its ampersand, so "&Font" matches
    // and "Font" does not.
    for (QAction* item : menu.actions()) {
        if (item->menu() != nullptr && item->text() == title)
            return item->menu();
    }
    return nullptr;
}

// Two families, in the order a desktop would list them.
class TwoFamilies : public QKFontMenuSource {
public:
    void Fill(QMenu& menu, const std::function<void(QAction*)>& action, int32_t tag) override {
        // Opening the menu twice must not list the families twice: without the clear the second
        // filling would leave 4 items.
        menu.clear();
        ++mFills;
        for (const char* family : {"Courier Prime", "Arial"}) {
            QAction* item = menu.addAction(family);
            item->setProperty(QKNSWindow::kTagProperty, tag);
            // The callback is copied into the lambda because the reference parameter ends with
            // this call, while the item can be triggered much later.
            QObject::connect(item, &QAction::triggered, &menu, [action, item] { action(item); });
        }
    }
    int mFills = 0;
};

TEST_F(QKQuillstoneDocumentWindowTest, TheMenuBarIsTheTableInItsOrder) {
    const QList<QAction*> tops = mWindow.menuBar()->actions();
    const auto menus = QKQuillstoneDocumentWindow::Menus();
    ASSERT_EQ(tops.size(), static_cast<qsizetype>(menus.size()));
    // Flattens the menus into one list that can be compared with the table row by row. An item
    // that opens a submenu is replaced by that submenu's items, since the table has no row for the
    // opener itself.
    std::vector<QAction*> items;
    for (qsizetype index = 0; index < tops.size(); ++index) {
        EXPECT_EQ(TagOf(tops[index]), menus[index].tag);
        EXPECT_EQ(mWindow.menuWithTag(menus[index].tag), tops[index]->menu());
        // A submenu's items take its place, in its order.
        for (QAction* item : tops[index]->menu()->actions()) {
            if (item->menu() == nullptr)
                items.push_back(item);
            // Goes one level down only: a submenu inside a submenu would be listed as a plain
            // item.
            for (QAction* inner : item->menu() ? item->menu()->actions() : QList<QAction*>())
                items.push_back(inner);
        }
    }
    const auto rows = QKQuillstoneDocumentWindow::MenuItems();
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(items.size(), rows.size());
    for (size_t index = 0; index < rows.size(); ++index) {
        const auto& row = rows[index];
        SCOPED_TRACE(row.title ? row.title : "separator");
        // A row without a title stands for a separator and has no command, menu or shortcut to
        // compare.
        EXPECT_EQ(items[index]->isSeparator(), row.title == nullptr);
        if (row.title == nullptr)
            continue;
        EXPECT_EQ(items[index]->text().toStdString(), row.title);
        EXPECT_EQ(TagOf(items[index]), row.command);
        // The parent of an action shows which menu it was created in, which the flattened list no
        // longer tells.
        const auto* menu = qobject_cast<QMenu*>(items[index]->parent());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title().toStdString(),
                  row.submenu ? row.submenu
                              : mWindow.menuWithTag(row.menuTag)->title().toStdString());
        // Where the desktop names the standard key; Save As has its own below.
        if (!QKeySequence::keyBindings(row.key).isEmpty()) {
            EXPECT_EQ(items[index]->shortcut(), QKeySequence(row.key));
        }
        // Until their commands validate them, items stay enabled so that shortcuts reach them.
        EXPECT_TRUE(items[index]->isEnabled());
    }
}

// The letter a title marks for Alt, or a null letter.
QChar MnemonicOf(const QString& text) {
    // Two ampersands print one and mark nothing, so the pair is skipped: "A && &B" gives b. The
    // bound i + 1 leaves out a trailing ampersand, which has no letter after it. Lower case makes
    // "&S" and "&s" count as the same letter.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&' && text[i + 1] != u'&')
            return text[i + 1].toLower();
        if (text[i] == u'&')
            ++i;
    }
    return QChar();
}

// The titles of the items that share a letter in the menu and, below it, in its submenus.
void CollectSharedMnemonics(const QList<QAction*>& items, const QString& where,
                            QStringList& shared) {
    // New for each call, so a letter must be unique within one menu but may be used again in a
    // submenu or a neighbouring menu.
    std::map<QChar, QString> taken;
    for (const QAction* item : items) {
        const QChar letter = MnemonicOf(item->text());
        // When the letter is taken, emplace keeps the first title, so the message can name both
        // items. Titles without a mark, such as "75%", give a null letter and are passed over.
        if (!letter.isNull() && !taken.emplace(letter, item->text()).second)
            shared << where + ": " + taken[letter] + " / " + item->text();
        if (item->menu() != nullptr)
            CollectSharedMnemonics(item->menu()->actions(), item->text(), shared);
    }
}

TEST_F(QKQuillstoneDocumentWindowTest, EveryMenuGivesEachAltLetterToOneItem) {
    QStringList shared;
    CollectSharedMnemonics(mWindow.menuBar()->actions(), "menu bar", shared);
    // The joined list is printed on failure, so one run shows all the clashes.
    EXPECT_TRUE(shared.isEmpty()) << shared.join("\n").toStdString();
}

TEST_F(QKQuillstoneDocumentWindowTest, SaveAsAnswersControlShiftS) {
    const QAction* saveAs = nullptr;
    for (QAction* item : mWindow.menuWithTag(QKQuillstoneDocumentWindow::kFileMenuTag)->actions()) {
        if (item->text() == "Save &As…")
            saveAs = item;
    }
    ASSERT_NE(saveAs, nullptr);
    // Looks for the combination among all the item's shortcuts, since a platform may give Save As
    // further ones.
    EXPECT_TRUE(saveAs->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
}

TEST_F(QKQuillstoneDocumentWindowTest, ItemsAreFoundByCommandNumberAndMenusByNegativeTag) {
    struct Case {
        int32_t command;
        const char* title;
    };
    // The command numbers are stored and sent: they must not change.
    for (const Case& row : {Case{5, "&Save"},
                            Case{11, "&Undo"},
                            Case{28, "&Redo"},
                            Case{12, "Cu&t"},
                            Case{15, "&Delete"},
                            Case{16, "Select &All"},
                            Case{7102, "&Page"},
                            Case{50308, "&Speed"},
                            Case{50309, "&Normal"},
                            Case{1300, "Show &Ruler"},
                            Case{13119, "&Zoom In"},
                            Case{13120, "Zoom &Out"},
                            Case{13121, "75%"},
                            Case{13129, "300%"},
                            Case{50508, "Night &Mode"},
                            Case{90007, "Distraction &Free"},
                            Case{90008, "Hide Tool&bar"},
                            Case{1441, "Hide Outline &Editor"},
                            Case{5013, "Insert &Image…"},
                            Case{1471, "Hide &Images"}}) {
        // The lookup reaches into submenus as well: "&Speed" and "75%" are found by number without
        // naming their menu.
        QAction* item = mWindow.itemWithTag(row.command);
        ASSERT_NE(item, nullptr) << row.command;
        EXPECT_EQ(item->text().toStdString(), row.title);
    }
    // Zero is also what an item without a tag reads as, so looking it up must not return such an
    // item.
    EXPECT_EQ(mWindow.itemWithTag(0), nullptr);
    // One past 13129, the last zoom level listed above.
    EXPECT_EQ(mWindow.itemWithTag(13130), nullptr);
    // Delete has no shortcut: the key is the text view's.
    EXPECT_TRUE(mWindow.itemWithTag(15)->shortcut().isEmpty());
    EXPECT_EQ(mWindow.menuWithTag(-4)->title().toStdString(), "&Edit");
    EXPECT_EQ(mWindow.menuWithTag(-5)->title().toStdString(), "&View");
    EXPECT_EQ(mWindow.menuWithTag(-9)->title().toStdString(), "&Reports");
    EXPECT_EQ(mWindow.itemWithTag(2604)->text().toStdString(), "&Location Report…");
    EXPECT_EQ(mWindow.menuWithTag(-12), nullptr);
    // 5 is the number of Save, a command: the menu lookup must not answer to item numbers.
    EXPECT_EQ(mWindow.menuWithTag(5), nullptr);
}

TEST_F(QKQuillstoneDocumentWindowTest, TheFormatMenuHoldsItsSubmenusAndColourPills) {
    QMenu* format = mWindow.menuWithTag(QKQuillstoneDocumentWindow::kFormatMenuTag);
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->title().toStdString(), "F&ormat");
    EXPECT_EQ(mWindow.menuWithTag(-20)->title().toStdString(), "&Help");
    std::vector<std::string> submenus;
    for (QAction* item : format->actions()) {
        if (item->menu() != nullptr)
            submenus.push_back(item->text().toStdString());
    }
    // The order is compared too, so moving a submenu fails here as well as adding one.
    EXPECT_EQ(submenus, (std::vector<std::string>{"&Font", "&Size", "S&tyle", "&Alignment",
                                                  "S&pacing", "&Leading", "Space &Before",
                                                  "Te&xt Colour", "Hi&ghlight"}));
    const QMenu* colours = SubmenuOf(*format, "Te&xt Colour");
    ASSERT_NE(colours, nullptr);
    ASSERT_EQ(colours->actions().size(), 14);
    for (QAction* item : colours->actions()) {
        SCOPED_TRACE(item->text().toStdString());
        // The colours share the number 50061, so a handler has to tell them apart by the item that
        // was sent, not by its command.
        EXPECT_EQ(TagOf(item), item->text() == "Custom..." ? 50062 : 50061);
        // Each entry other than "Custom..." needs an icon, "None" included.
        EXPECT_EQ(item->icon().isNull(), item->text() == "Custom...");
    }
    EXPECT_EQ(colours->actions().front()->text(), "None");
}

TEST_F(QKQuillstoneDocumentWindowTest, TheFontMenuListsTheFamiliesEachTimeItOpens) {
    QMenu* fonts = SubmenuOf(*mWindow.menuWithTag(QKQuillstoneDocumentWindow::kFormatMenuTag),
                             "&Font");
    ASSERT_NE(fonts, nullptr);
    // Without a source the submenu stays empty.
    emit fonts->aboutToShow();
    EXPECT_TRUE(fonts->actions().isEmpty());

    ScopedFake<QKFontMenuSource, TwoFamilies> families;
    Responder controller;
    // Set before the menu opens, because the items are validated at that moment and would find
    // nobody to answer them.
    QKResponderChain::SetController(&mWindow, &controller);
    // The second round shows that the source is asked again, not just once, and that the old
    // entries are replaced: 2 fillings, still 2 items.
    for (int opening = 1; opening <= 2; ++opening) {
        emit fonts->aboutToShow();
        EXPECT_EQ(families->mFills, opening);
        ASSERT_EQ(fonts->actions().size(), 2);
    }
    for (QAction* item : fonts->actions()) {
        EXPECT_EQ(TagOf(item), 50001);
        // Validated as it opens: the responder answers the font items.
        EXPECT_TRUE(item->isEnabled());
    }
    // The family travels as the sender's text: all font items carry the same number, 50001.
    fonts->actions().at(0)->trigger();
    EXPECT_EQ(controller.mLog, (std::vector<std::string>{"font Courier Prime"}));
}

TEST_F(QKQuillstoneDocumentWindowTest, AnItemSendsItsActionUpTheChainWithItselfAsSender) {
    Responder controller;
    QKResponderChain::SetController(&mWindow, &controller);
    // performItem reports whether anyone in the chain answered. Triggering the item, as below,
    // takes the same way without a result.
    EXPECT_TRUE(mWindow.performItem(mWindow.itemWithTag(13)));
    mWindow.itemWithTag(13125)->trigger();
    // Nobody in the chain answers Paste here.
    EXPECT_FALSE(mWindow.performItem(mWindow.itemWithTag(14)));
    EXPECT_FALSE(mWindow.performItem(nullptr));
    // Only the two answered actions are in the log: the unanswered Paste and the null item leave
    // no entry.
    EXPECT_EQ(controller.mLog, (std::vector<std::string>{"copy", "zoom 150%"}));
}

TEST_F(QKQuillstoneDocumentWindowTest, TheWindowKeepsItsDocumentWhileItLives) {
    EXPECT_EQ(mWindow.document().get(), &Document());
}

TEST_F(QKQuillstoneDocumentWindowTest, AGuardThatSaysNoKeepsTheWindowOpen) {
    bool answer = false;
    int asked = 0;
    // Captures by reference, so changing answer later changes what the guard says without
    // installing it again.
    mWindow.setCloseGuard([&] {
        ++asked;
        return answer;
    });
    mWindow.show();
    // A refused close must leave no trace: the window stays visible and is not marked as closing,
    // so it can be closed later.
    mWindow.performClose();
    EXPECT_TRUE(mWindow.isVisible());
    EXPECT_FALSE(mWindow.isClosing());
    answer = true;
    // The other way to close asks the same guard. Two attempts, one through each call, give
    // exactly 2 questions, so neither asks twice.
    mWindow.close();
    EXPECT_FALSE(mWindow.isVisible());
    EXPECT_TRUE(mWindow.isClosing());
    EXPECT_EQ(asked, 2);
}

} // namespace

#include "QKQuillstoneDocumentWindowTest.moc"
