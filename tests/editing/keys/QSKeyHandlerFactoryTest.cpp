/*
 * Sends key events through QSKeyHandlerFactory, as a pane would, and checks which keys move by
 * word or page, which go on to the text and which are refused. The factory makes a handler for the
 * pane and event, and the handler's answer tells whether the key was taken. The fake pane counts
 * scroll requests, which separates navigation keys from the keys the text handles itself.
 */
#include "editing/keys/QSKeyHandlerFactory.h"

#include "core/events/QSKeyMap.h"
#include "editing/keys/QSKeyHandler.h"
#include "support/editing/FakeEditingPane.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <string>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

namespace {

class QSKeyHandlerFactoryTest : public EngineTextTest {
protected:
    // Twenty lines "line 00" to "line 19" of 8 units each with their returns, in a view ten
    // lines high.
    void SetUp() override {
        // The last line has no return, so the text is 19 * 8 + 7 = 159 units long.
        std::string content;
        for (int n = 0; n < 20; ++n)
            content +=
                "line " + std::string(n < 10 ? "0" : "") + std::to_string(n) + (n < 19 ? "\r" : "");
        mText->InsertText(content, range::DOCUMENT, false, false);
        // A height of 120 shows ten lines, so a line is 12 high. This is what makes a page move
        // ten lines, or 80 units.
        mText->SetPaintSurface(ViewSurface({0, 0, 612, 120}), false);
    }

    // Handles the key through a factory as the pane does, and answers the handler's answer.
    bool Press(const QSKey& key, int modifiers) {
        QSKeyEvent event = MakeKeyEvent(key, modifiers);
        return mFactory.CreateKeyHandler(mPane, event)->HandleKey();
    }

    ScopedFixedWidthLayout mLayout;
    std::shared_ptr<QSRozavText> mText = NewText();
    FakeEditingPane mPane{mText.get()};
    QSKeyHandlerFactory mFactory{std::make_unique<QSNavigationKeyHandlerFactory>()};
};

} // namespace

TEST_F(QSKeyHandlerFactoryTest, MovementKeysGoByWordAndPageOtherKeysReachTheText) {
    // One row of the table: the selection before the key, the key with its modifiers, then the
    // expected selection and number of scroll requests.
    struct Case {
        const char* name;
        Range before;
        QSKey key;
        int modifiers;
        Range after;
        int scrolls;
    };
    const int end = mText->GetTextLength();
    // Page moves add or take 10 * 8 = 80 units: 2 becomes 82, and with Shift the end of 2 to 4
    // moves to 84 while the start stays. From 42, on the sixth line, or 130, on the seventeenth,
    // there are not ten lines left, so the caret goes to the very start or end of the text.
    const Case cases[] = {
        {"Ctrl+Right goes to the next word",
         {0, 0},
         QSKey(QSKeyMap::kRightArrow),
         kCtrl,
         {5, 5},
         1},
        {"Ctrl+Left goes to the word's start",
         {3, 3},
         QSKey(QSKeyMap::kLeftArrow),
         kCtrl,
         {0, 0},
         1},
        {"Shift+Ctrl+Right extends",
         {0, 0},
         QSKey(QSKeyMap::kRightArrow),
         kCtrl | kShift,
         {0, 5},
         1},
        {"Page Down goes ten lines on",
         {2, 2},
         QSKey(QSKeyMap::kPageDown),
         kNoModifier,
         {82, 82},
         1},
        {"Page Up goes ten lines back", {82, 82}, QSKey(QSKeyMap::kPageUp), kNoModifier, {2, 2}, 1},
        {"Shift+Page Down extends from the start",
         {2, 4},
         QSKey(QSKeyMap::kPageDown),
         kShift,
         {2, 84},
         1},
        {"Page Up on the first page goes to the start",
         {42, 42},
         QSKey(QSKeyMap::kPageUp),
         kNoModifier,
         {0, 0},
         1},
        {"Page Down on the last page goes to the end",
         {130, 130},
         QSKey(QSKeyMap::kPageDown),
         kNoModifier,
         {end, end},
         1},
        {"a plain arrow goes to the text",
         {3, 3},
         QSKey(QSKeyMap::kRightArrow),
         kNoModifier,
         {4, 4},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mText->Selection().SetSelection(QSRangeSpec(c.before), false);
        // The pane is shared by all cases, so its count has to start from zero each time.
        mPane.mScrolls = 0;
        EXPECT_TRUE(Press(c.key, c.modifiers));
        EXPECT_EQ(mText->GetSelection(), c.after);
        EXPECT_EQ(mPane.mScrolls, c.scrolls);
    }
}

TEST_F(QSKeyHandlerFactoryTest, TypedKeysAreHandedToTheText) {
    // Offset 4 lies right after "line", so the typed letter makes it "lines" and the first line
    // grows from 8 to 9 units with its return.
    mText->Selection().SetSelection(QSRangeSpec(4, 4), false);
    EXPECT_TRUE(Press(QSKey(std::string("s")), kNoModifier));
    EXPECT_EQ(mText->GetText(QSRangeSpec(0, 9), 0), "lines 00\r");
    // A shortcut is left to the menus: the text does not take it.
    EXPECT_FALSE(Press(QSKey(std::string("z")), kCtrl));
    EXPECT_EQ(mText->GetText(QSRangeSpec(0, 9), 0), "lines 00\r");
}

TEST_F(QSKeyHandlerFactoryTest, APaneWithoutTextTakesNoKey) {
    FakeEditingPane empty(nullptr);
    for (const int32_t code : {QSKeyMap::kPageDown, QSKeyMap::kRightArrow, QSKeyMap::kTab}) {
        QSKeyEvent event = MakeKeyEvent(QSKey(code), kCtrl);
        // A handler is still made for a pane without text, so callers need no null check; it just
        // answers false.
        EXPECT_FALSE(mFactory.CreateKeyHandler(empty, event)->HandleKey());
    }
    EXPECT_EQ(empty.mScrolls, 0);
}
