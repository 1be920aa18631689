/*
 * Checks the strip that a script window shows above its panes: its place, its height, its zoom
 * commands and what happens to it when hidden. A fake factory supplies the strip, so the tests can
 * set its height and zoom directly. Whether it shows is a shared preference, and the window
 * follows a change once the matching notification is posted. The tests therefore call Show first
 * and then SetShown, which does both steps in that order.
 */
#include "windows/qt/controllers/QKScriptWindowController.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/windows/qt/controllers/ScriptWindowControllerFixture.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "windows/qt/controllers/QKRozovEdoViewFactory.h"
#include "windows/qt/display/QKSPSplitView.h"

#include <QAction>
#include <QPointer>
#include <QSplitter>

#include <memory>

namespace {

// A strip without a board: a height and a zoom level of its own.
class FakeStrip : public QKRozovEdoStrip {
public:
    int displayHeight() const override { return mHeight; }
    double zoomLevel() const override { return mZoom; }
    void setZoomLevel(double level) override { mZoom = level; }
    int mHeight = 120;
    double mZoom = 100;
};

class FakeStrips : public QKRozovEdoViewFactory {
public:
    std::unique_ptr<QKRozovEdoStrip> CreateStrip(QSSPDocument&) override {
        // The raw pointer is kept before the ownership moves to the caller. It is valid only as
        // long as the window keeps the strip.
        auto strip = std::make_unique<FakeStrip>();
        mMade = strip.get();
        return strip;
    }
    FakeStrip* mMade = nullptr;
};

class ScriptWindowStripTest : public ::testing::Test {
protected:
    // The controller is a member with an initializer, so it already exists when this body sets the
    // preference. The strip is brought in later, by Show.
    ScriptWindowStripTest() : mPlatform(new QSSPDocument(&mPlatform)) {
        QSAppPrefs::The().SetRozovEdoShown(true);
    }
    // The preference outlives the fixture, and some tests end with the strip hidden, so it is set
    // back for whatever runs next.
    ~ScriptWindowStripTest() override { QSAppPrefs::The().SetRozovEdoShown(true); }

    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }

    void Show() {
        // The pane the window's wrapper would put into the panes' splitter.
        mController->splitView().addWidget(new QWidget);
        // The window gets its size and is shown before the strip is laid out, because a splitter's
        // sizes mean little until it has been given room.
        mController->window().resize(800, 600);
        mController->window().show();
        mController->showingHidingRozovEdoView();
    }
    void SetShown(bool shown) {
        QSAppPrefs::The().SetRozovEdoShown(shown);
        QSNotificationCenter::The().PostNotification(
            QSNotificationNames::kHidingOrShowingOutlineView, nullptr);
    }
    // Gives the height of the splitter's first entry, which is the strip only while it is shown.
    // When it is hidden, this would be the height of the panes; an empty splitter gives 0.
    int StripHeight() { return mController->rozovEdoSplitView().sizes().value(0); }
    // Uses a fresh item for each call, so no flag is left over from an earlier one. The returned
    // reference is valid until the next call replaces mItem.
    FakeCommandUIObject& Update(int32_t tag) {
        mItem = std::make_shared<FakeCommandUIObject>(tag);
        QSCommandUIObject element(mItem);
        mUpdated = mController->updateRozovEdoZoomCommand(element);
        return *mItem;
    }

    // Both fakes are declared ahead of the controller, so they are in place when it is built and
    // are removed after it is destroyed.
    ScopedFake<QSPlatformInput, FakeModifierKeys> mKeys;
    ScopedFake<QKRozovEdoViewFactory, FakeStrips> mStrips;
    QSFlagPlatformDocument mPlatform;
    std::unique_ptr<QKScriptWindowController> mController =
        std::make_unique<QKScriptWindowController>(Document());
    std::shared_ptr<FakeCommandUIObject> mItem;
    bool mUpdated = false;
};

TEST_F(ScriptWindowStripTest, TheStripStandsAboveThePanesAtItsBoardsHeight) {
    Show();
    QSplitter& splitter = mController->rozovEdoSplitView();
    ASSERT_EQ(splitter.count(), 2);
    EXPECT_EQ(splitter.widget(0), mStrips->mMade);
    EXPECT_EQ(splitter.widget(1), &mController->splitView());
    EXPECT_EQ(splitter.orientation(), Qt::Vertical);
    EXPECT_EQ(StripHeight(), 120);
}

TEST_F(ScriptWindowStripTest, HiddenTheStripLeavesTheSplitterAndComesBackAtItsHeight) {
    Show();
    // 200 differs from the board's own 120, so the height found after hiding and showing must be
    // the one set here and not the board's.
    mController->rozovEdoSplitView().setSizes({200, 400});
    SetShown(false);
    QSplitter& splitter = mController->rozovEdoSplitView();
    EXPECT_EQ(splitter.count(), 1);
    EXPECT_EQ(splitter.widget(0), &mController->splitView());
    EXPECT_EQ(mController->shownRozovEdoHeight(), 200);
    SetShown(true);
    ASSERT_EQ(splitter.count(), 2);
    EXPECT_EQ(splitter.widget(0), mStrips->mMade);
    EXPECT_EQ(StripHeight(), 200);
}

TEST_F(ScriptWindowStripTest, AShownStripIsNeverLowerThan75) {
    Show();
    // The splitter is asked for 20 and gives 75. The second half reaches the same limit from the
    // board's side, with a height of 30 announced by notification.
    mController->rozovEdoSplitView().setSizes({20, 580});
    EXPECT_EQ(StripHeight(), 75);
    mStrips->mMade->mHeight = 30;
    QSNotificationCenter::The().PostNotification("Outline View Size Changed",
                                                 &Document().GetScript());
    EXPECT_EQ(mController->shownRozovEdoHeight(), 75);
}

TEST_F(ScriptWindowStripTest, TheZoomItemsAreEnabledWhileShownAndCheckedAtTheBoardsLevel) {
    Show();
    struct Case {
        int32_t tag;
        bool checked;
    };
    // The fake board starts at a zoom of 100, which is the level of 13132, so that is the one item
    // checked.
    const Case cases[] = {{13130, false}, {13131, false}, {13132, true},
                          {13133, false}, {13134, false}, {13135, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const FakeCommandUIObject& item = Update(c.tag);
        EXPECT_TRUE(mUpdated);
        EXPECT_TRUE(item.mEnabled);
        EXPECT_EQ(item.mChecked, c.checked);
    }
    // 13129 lies just below the first zoom tag. The update must report it as not handled, so that
    // another part of the program can answer it.
    Update(13129);
    EXPECT_FALSE(mUpdated);
    QAction zoom;
    zoom.setProperty(QKNSWindow::kTagProperty, 13134);
    // The level is taken from the tag of the action passed in: 13134 sets 300, and the same item
    // is then the checked one.
    mController->changeZoomRozovEdoLevel(&zoom);
    EXPECT_EQ(mStrips->mMade->mZoom, 300);
    EXPECT_TRUE(Update(13134).mChecked);
    SetShown(false);
    // With the strip hidden the item loses its check mark as well, although the strip's zoom is
    // still 300.
    const FakeCommandUIObject& hidden = Update(13134);
    EXPECT_FALSE(hidden.mEnabled);
    EXPECT_FALSE(hidden.mChecked);
}

TEST_F(ScriptWindowStripTest, AWindowClosedWithItsStripHiddenTakesTheStripAlong) {
    Show();
    SetShown(false);
    // A QPointer turns null when its object is deleted. The hidden strip is no longer in the
    // splitter and would not be deleted along with its entries, so the controller has to see to
    // it.
    QPointer<QWidget> strip = mStrips->mMade;
    mController.reset();
    EXPECT_TRUE(strip.isNull());
}

} // namespace
