// The dialogs' items in a script window's toolbar: the element drop-down follows the current
// paragraph and the script's elements, the tracking items show the tracking state, the show and
// hide items follow what the window answers, and a button is enabled only by a target that is
// not a popover. Hidden windows are left as they are.
#include "dialogs/qt/toolbar/QKChangeElementToolbarItem.h"
#include "dialogs/qt/toolbar/QKScriptToolbarItems.h"
#include "dialogs/qt/toolbar/QKShowHideToolbarItem.h"
#include "dialogs/qt/toolbar/QKToolbarButtonItem.h"
#include "dialogs/qt/toolbar/QKTrackChangesToolbarItem.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/documents/QSChangeTracker.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/typing/QSChangeCurrentElementCommand.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "support/windows/qt/controllers/ScriptDocumentWindow.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/validation/QKMenuCommandUIObject.h"
#include "windows/qt/toolbar/QKDocumentToolbar.h"
#include "windows/qt/wrappers/QKDisplayMgr.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <memory>

namespace {

using qs::test::ScriptDocumentWindow;
namespace names = QSNotificationNames;

// The application whose active document is the one it is given.
class CurrentDocumentApp : public ValidationApp {
public:
    // Gives null when no document was set or when the document has gone, and the items then see an
    // application with nothing active.
    std::shared_ptr<QSDocument> GetCurrentDocument() override { return mCurrent.lock(); }

    // Held weakly, so that the application does not keep the window's document alive.
    std::weak_ptr<QSDocument> mCurrent;
};

// Puts up a script window with a real toolbar and three short paragraphs: a scene heading, a
// character and a dialogue line. The tests change the text, the document or the window, then
// either post a notification or call validate, and read what the items show.
class QKScriptToolbarItemsTest : public ::testing::Test {
protected:
    QKScriptToolbarItemsTest() {
        // The cast holds because mDisplays, a member, has already made QKDisplayMgr the current
        // manager. Its observers are registered before the window exists, so they are listening by
        // the time a test posts a notification.
        static_cast<QKDisplayMgr&>(QSAbstractSingleton<QSDisplayMgr>::The())
            .RegisterObservers(QSNotificationCenter::The());
        // Built in the body, after the item factory has been replaced, so that the toolbar gets
        // its items from QKScriptToolbarItems.
        mWindow = std::make_unique<ScriptDocumentWindow>();
        // The heading and its return fill offsets 0 to 15, so MARY starts at 16 and, with its own
        // return, ends at 20. The dialogue starts at 21. The offsets 17 and 23 used in the tests
        // lie inside the character and the dialogue paragraph, and must be adjusted if this text
        // changes.
        Text().InsertText("INT. HALL - DAY\rMARY\rShe waits.", QSRangeSpec(0), false, false);
        SetElement(0, QSElement::kSceneHeading);
        SetElement(16, QSElement::kCharacter);
        SetElement(21, QSElement::kDialogue);
        // Activated and focused as a window in use would be, since the items look at the window
        // and its current paragraph.
        mWindow->Activate();
        mWindow->Pane().rozavTextView()->setFocus();
    }

    QSSPText& Text() { return mWindow->Text(); }
    QSScript& Script() { return mWindow->Document().GetScript(); }
    template <typename Item> Item& Find() {
        // Finds the item by its type alone. A miss is reported, but the reference returned is then
        // not valid, so such a test cannot go on sensibly.
        auto* item = mWindow->Controller().toolbar().findChild<Item*>();
        EXPECT_NE(item, nullptr);
        return *item;
    }
    // Turns an element type into its position in the script's list. The drop-down has the same
    // order, so the result also picks a menu item. Where several elements share a type, the first
    // one counts.
    int IndexOf(int32_t type) {
        const QSElementList& elements = Script().GetElementList();
        for (int index = 0; index < elements.GetCount(); ++index)
            if (elements.ElementAt(index).GetType() == type)
                return index;
        ADD_FAILURE() << "no element of type " << type;
        // The failure is already recorded, and 0 merely lets the caller go on with an index.
        return 0;
    }
    // Places the caret and runs the command on it directly. The command takes a position in the
    // element list, not a type. Unlike MoveCaret, it posts no selection notification itself.
    void SetElement(int offset, int32_t type) {
        Text().Selection().SetSelection(QSRangeSpec(offset, offset), false);
        QSChangeCurrentElementCommand(&Script(), IndexOf(type)).Execute();
    }
    // Puts the caret into the paragraph and says so, as the pane does.
    void MoveCaret(int offset) {
        Text().Selection().SetSelection(QSRangeSpec(offset, offset), false);
        QSNotificationCenter::The().PostNotification(names::kSelectionChanged, nullptr);
    }
    // Read from the script's own list, so the expectations do not rest on what the elements happen
    // to be called.
    std::string NameOf(int32_t type) {
        return Script().GetElementList().ElementAt(IndexOf(type)).GetName();
    }
    static QStringList Titles(const QMenu& menu) {
        QStringList titles;
        for (const QAction* item : menu.actions())
            titles << item->text();
        return titles;
    }

    // The fakes come before the window so that they are in place when it is built and still there
    // when it is destroyed, as members go in reverse order.
    ScopedFake<QSDisplayMgr, QKDisplayMgr> mDisplays;
    ScopedFake<QSApp, CurrentDocumentApp> mApplication;
    ScopedFake<QKToolbarItemFactory, QKScriptToolbarItems> mItems;
    std::unique_ptr<ScriptDocumentWindow> mWindow;
};

TEST_F(QKScriptToolbarItemsTest, TheElementDropDownFollowsTheCaretAndChangesTheParagraph) {
    auto& item = Find<QKChangeElementToolbarItem>();
    MoveCaret(23);
    item.validate();
    const QSElementList& elements = Script().GetElementList();
    // An assertion, because the loop below uses the same index for the menu and for the element
    // list.
    ASSERT_EQ(item.menu()->actions().size(), elements.GetCount());
    for (int index = 0; index < elements.GetCount(); ++index)
        EXPECT_EQ(item.menu()->actions()[index]->text().toStdString(),
                  elements.ElementAt(index).GetName());
    ASSERT_NE(item.selectedItem(), nullptr);
    EXPECT_EQ(item.text().toStdString(), NameOf(QSElement::kDialogue));

    // There is no validate this time: the selection notification alone has to bring the drop-down
    // from dialogue to character.
    MoveCaret(17);
    EXPECT_EQ(item.text().toStdString(), NameOf(QSElement::kCharacter));
    EXPECT_EQ(item.selectedItem()->text().toStdString(), NameOf(QSElement::kCharacter));

    // Choosing an element gives it to the paragraph of the caret.
    item.menu()->actions()[IndexOf(QSElement::kAction)]->trigger();
    EXPECT_EQ(Text().Elements().GetElementTypeInRange(QSRangeSpec(17, 17)), QSElement::kAction);
    // The caret has not moved, so it is this notification, and not one about the selection, that
    // tells the drop-down to read the paragraph's element again.
    QSNotificationCenter::The().PostNotification(names::kElementChanged, nullptr);
    EXPECT_EQ(item.text().toStdString(), NameOf(QSElement::kAction));
    EXPECT_EQ(item.selectedItem()->text().toStdString(), NameOf(QSElement::kAction));
}

TEST_F(QKScriptToolbarItemsTest, NewElementsRebuildTheDropDownAndAHiddenWindowIsLeftAlone) {
    auto& item = Find<QKChangeElementToolbarItem>();
    MoveCaret(23);
    item.validate();
    const QStringList before = Titles(*item.menu());
    // A copy of the action element under another name has the same type, so the menu must go by
    // name and position. IndexOf still finds the original, since the copies are added at the end.
    QSElement added(Script().GetElementList().ElementAt(IndexOf(QSElement::kAction)));
    added.SetName("Montage");
    Script().GetElementList().AppendElement(added);
    // This name is about the script's list of elements, while the similar kElementChanged is about
    // the element of a paragraph.
    QSNotificationCenter::The().PostNotification(names::kElementsChanged, nullptr);
    // The titles are copied before one is appended, so the earlier list stays as it was and can be
    // used again below.
    EXPECT_EQ(Titles(*item.menu()), QStringList(before) << "Montage");

    // Three causes for an update follow while the window is hidden: a longer element list, a caret
    // in another paragraph and a validate. None of them may reach the item.
    mWindow->Window().hide();
    added.SetName("Insert");
    Script().GetElementList().AppendElement(added);
    QSNotificationCenter::The().PostNotification(names::kElementsChanged, nullptr);
    MoveCaret(17);
    item.validate();
    EXPECT_EQ(Titles(*item.menu()), QStringList(before) << "Montage");
    // The caret is in the character paragraph at 17, but the item still shows the dialogue it read
    // at 23.
    EXPECT_EQ(item.text().toStdString(), NameOf(QSElement::kDialogue));
}

TEST_F(QKScriptToolbarItemsTest, TheTrackingItemShowsTheActiveDocumentsTrackingState) {
    auto& item = Find<QKTrackChangesToolbarItem>();
    QAction* tracking = item.itemWithTag(kQSTrackChangesToolbarCommand);
    ASSERT_NE(tracking, nullptr);
    // The face is the action whose image the button shows. It is reached by its own tag because it
    // is not in the menu.
    QAction* face = item.stateItem(QKTrackChangesToolbarItem::kFaceTag);
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(item.menu()->actions().contains(face)) << "the face is not a menu item";
    // Icons have no comparison, but copies of one icon share a cache key. The items must therefore
    // use these very images, not equal ones built anew.
    const qint64 on = QKTrackChangesToolbarItem::onStateImage().cacheKey();
    const qint64 off = QKTrackChangesToolbarItem::offStateImage().cacheKey();
    struct Case {
        bool active;
        uint8_t state;
        qint64 image;
    };
    // The on image needs both an active document and the tracking state. Suspended or no tracking
    // gives off, and so does a tracking document that is not the active one, as in the last case.
    for (const Case& each : {Case{true, QSChangeTracker::kTracking, on},
                             Case{true, QSChangeTracker::kSuspended, off},
                             Case{true, 0, off},
                             Case{false, QSChangeTracker::kTracking, off}}) {
        SCOPED_TRACE(testing::Message() << each.active << " " << int(each.state));
        mWindow->Document().SetTrackingState(each.state);
        // Cleared in each round, so an inactive case does not inherit the document of the one
        // before.
        mApplication->mCurrent.reset();
        if (each.active)
            mApplication->mCurrent = mWindow->Document().shared_from_this();
        item.validate();
        // The static check has to agree with the images, so the expected image also gives the
        // expected answer.
        EXPECT_EQ(QKTrackChangesToolbarItem::isTracking(), each.image == on);
        EXPECT_EQ(tracking->icon().cacheKey(), each.image);
        EXPECT_EQ(face->icon().cacheKey(), each.image);
        EXPECT_EQ(item.icon().cacheKey(), each.image) << "the button shows its face";
    }
    // The last case leaves the document tracking, so the state is put back before the window is
    // taken down.
    mWindow->Document().SetTrackingState(0);
}

TEST_F(QKScriptToolbarItemsTest, ItemsFollowTheToolbarsDisplayMode) {
    QKDocumentToolbar& toolbar = mWindow->Controller().toolbar();
    auto& tracking = Find<QKTrackChangesToolbarItem>();
    auto& elements = Find<QKChangeElementToolbarItem>();
    // Two different styles are tried, so at least one of them is a real change, whatever style the
    // toolbar starts with.
    for (const Qt::ToolButtonStyle style : {Qt::ToolButtonTextOnly, Qt::ToolButtonIconOnly}) {
        toolbar.setDisplayMode(style);
        EXPECT_EQ(tracking.toolButtonStyle(), style);
        EXPECT_EQ(elements.toolButtonStyle(), style);
    }
}

TEST_F(QKScriptToolbarItemsTest, ShowHideItemsFollowTheirTargetsInAShownWindowOnly) {
    auto& item = Find<QKShowHideToolbarItem>();
    // This command has no one to answer it, so validation must disable the item. The next one has
    // 0 for its command and is not judged by its target at all.
    QAction* unanswered = item.addMenuItem("Nobody", 4242, "nobodyAnswersThis");
    QAction* plain = item.addMenuItem("Plain", 0, "nobodyAnswersThisEither");
    item.validate();
    EXPECT_FALSE(unanswered->isEnabled());
    EXPECT_TRUE(plain->isEnabled()) << "an item without a command is always enabled";
    // An item that was in the menu from the start, for a command the window does answer.
    EXPECT_TRUE(item.itemWithTag(kQSToggleRulerCommand)->isEnabled());

    mWindow->Window().hide();
    // Enabled by hand as a marker. A validation that took place would disable it again, as it did
    // while the window was shown.
    unanswered->setEnabled(true);
    item.validate();
    EXPECT_TRUE(unanswered->isEnabled()) << "a hidden window changes nothing";
}

// A widget that answers the print action, shown as a popover or as a window of its own.
class PrintTarget : public QWidget {
    Q_OBJECT

public:
    // The widget has no parent, and the window type decides whether it counts as a popover.
    explicit PrintTarget(Qt::WindowType type) : QWidget(nullptr, type) {}
    // Invokable, so that a button can call it knowing nothing but its name. The count shows how
    // often that happened.
    Q_INVOKABLE void printDocument() { ++mPrinted; }

    int mPrinted = 0;
};

TEST(QKToolbarButtonItemTest, IsEnabledByATargetThatIsNotAPopover) {
    for (const auto& [type, enabled] :
         {std::pair{Qt::Window, true}, std::pair{Qt::Popup, false}}) {
        SCOPED_TRACE(enabled);
        PrintTarget target(type);
        auto* button = new QKToolbarButtonItem("Print", kQSPrintCommand, "printDocument", &target);
        // Starts from the opposite of what is expected, so that validate has to change the state
        // in both cases and cannot pass by doing nothing.
        button->setEnabled(!enabled);
        button->validate();
        EXPECT_EQ(button->isEnabled(), enabled);
        // The menu form stands for the button in a menu and must be enabled or disabled with it.
        EXPECT_EQ(button->menuFormRepresentation().isEnabled(), enabled);
    }
    // Without a target.
    QKToolbarButtonItem lone("Print", kQSPrintCommand, "printDocument");
    lone.validate();
    EXPECT_FALSE(lone.isEnabled());

    PrintTarget window(Qt::Window);
    auto* button = new QKToolbarButtonItem("Print", kQSPrintCommand, "printDocument", &window);
    button->validate();
    // One click must reach the target's method by name exactly once.
    button->click();
    EXPECT_EQ(window.mPrinted, 1);
}

} // namespace

#include "QKScriptToolbarItemsTest.moc"
