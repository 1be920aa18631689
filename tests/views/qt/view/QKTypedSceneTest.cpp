// The scene typed with Qt's keys into a view and the same keys handed to a pane's key handlers
// give one script.
#include "core/events/QSKey.h"
#include "core/events/QSKeyMap.h"
#include "core/events/QSPlatformInput.h"
#include "core/prefs/QSAppPrefs.h"
#include "support/script/typing/TypedScene.h"
#include "support/views/qt/view/BuiltScriptView.h"

#include <gtest/gtest.h>

namespace {

using namespace qs::test;

// Both passes start from the same script and replay the same strokes, each in its own view, so a
// difference in the result comes from how the keys arrive.
class QKTypedSceneTest : public BuiltScriptView {
protected:
    // The member initialiser has already made the view when this body runs. The layout puts it in
    // mWindow, which then owns and deletes it.
    QKTypedSceneTest() { mWindow.layout()->addWidget(mKeysView); }

    // Both passes begin here: an empty action paragraph to type into, with "THE END" after it.
    std::unique_ptr<QSScript> Empty(QKRozavTextView& view) {
        return Show(view, {{QSElement::kAction, ""}, {QSElement::kAction, "THE END"}}, 0);
    }

    QKRozavTextView* mKeysView = new QKRozavTextView;
};

TEST_F(QKTypedSceneTest, QtsKeysTypeTheSceneThePanesKeyHandlersType) {
    QSAppPrefs::The().SetCapitalizeSentences(true);
    const std::unique_ptr<QSScript> handed = Empty(*mKeysView);
    QKRozavTextPP& pane = *mKeysView->displayPane();
    for (const SceneStroke& stroke : kTypedScene) {
        switch (stroke.step) {
        case SceneStep::kType:
            // One event a byte, so the strokes have to be ASCII: a letter of two UTF-8 bytes would
            // arrive as two keys.
            for (const char c : std::string(stroke.characters))
                pane.HandleKeyEvent(QSKey(std::string(1, c)), 0);
            break;
        case SceneStep::kReturn:
            pane.HandleKeyEvent(QSKey(QSKeyMap::kEnter), 0);
            break;
        case SceneStep::kTab:
        case SceneStep::kShiftTab:
            // The pane knows Shift-Tab as Tab with the shift flag, while Qt sends a key of its own
            // for it, Key_Backtab, in the pass below.
            pane.HandleKeyEvent(QSKey(QSKeyMap::kTab), stroke.step == SceneStep::kShiftTab
                                                           ? QSPlatformInput::kShiftFlag
                                                           : 0);
            break;
        }
    }

    const std::unique_ptr<QSScript> typed = Empty(*mView);
    for (const SceneStroke& stroke : kTypedScene) {
        switch (stroke.step) {
        case SceneStep::kType:
            QTest::keyClicks(mView, stroke.characters);
            break;
        case SceneStep::kReturn:
            QTest::keyClick(mView, Qt::Key_Return);
            break;
        case SceneStep::kTab:
            QTest::keyClick(mView, Qt::Key_Tab);
            break;
        case SceneStep::kShiftTab:
            QTest::keyClick(mView, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        }
    }

    const std::vector<Paragraph> expected = Paragraphs(*handed->GetSPText());
    // Stops the test here if paragraphs are lacking, since indexes 3 and 7 are read next.
    ASSERT_EQ(expected.size(), 10U);
    EXPECT_EQ(expected[0].type, QSElement::kSceneHeading);
    EXPECT_EQ(expected[3], (Paragraph{QSElement::kParenthetical, "(quietly)"}));
    EXPECT_EQ(expected[7].type, QSElement::kTransition);
    EXPECT_EQ(Paragraphs(*typed->GetSPText()), expected);
    // Equal paragraphs could still leave the insertion point in different places.
    EXPECT_EQ(typed->GetSPText()->GetSelection(), handed->GetSPText()->GetSelection());
}

} // namespace
