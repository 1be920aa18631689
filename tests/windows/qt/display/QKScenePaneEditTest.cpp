/*
 * Checks how an edit of a scene card moves through areas and keyboard focus. BeginEdit takes a
 * pane and a card index, has the pane scroll and select, asks it which area is edited and focuses
 * the heading field if it is the heading; EndEdit gives the focus back to the card and clears the
 * area. The fakes stand in for pane and card: the pane logs its calls, and the card is a real
 * shown window, since focus can be checked only there.
 */
#include "windows/qt/display/QKScenePaneEdit.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <string>
#include <vector>

namespace {

// One card with a heading field, in a window of its own.
class FakeCard : public QKSceneCardCell {
public:
    FakeCard() : mHeading(new QLineEdit(&mCard)) {
        mCard.setFocusPolicy(Qt::StrongFocus);
        (new QVBoxLayout(&mCard))->addWidget(mHeading);
    }
    QWidget* cellView() const override { return const_cast<QWidget*>(&mCard); }
    QWidget* sceneHeading() const override { return mHeading; }

    // Must be declared before mHeading, whose initializer uses it as parent; as the parent it also
    // deletes the heading.
    QWidget mCard;
    QLineEdit* mHeading;
};

// A pane of cards that reports what it was asked, with its card at index 3.
class FakePane : public QKSceneCardPane {
public:
    void scrollToCard(int32_t index) override {
        mCalls.push_back("scroll " + std::to_string(index));
    }
    void selectCard(int32_t index) override { mCalls.push_back("select " + std::to_string(index)); }
    int32_t editedArea() const override { return mArea; }
    // An index other than 3 gives null, which is how the tests get a card that is missing.
    QKSceneCardCell* cellAtIndex(int32_t index) const override {
        return index == 3 ? const_cast<FakeCard*>(&mCard) : nullptr;
    }

    FakeCard mCard;
    int32_t mArea = QKScenePaneEdit::kHeadingArea;
    std::vector<std::string> mCalls;
};

class HeadingEdit : public QKScenePaneEdit {
public:
    std::string GetText() override { return {}; }
    void SetText(const std::string&) override {}
};

class QKScenePaneEditTest : public ::testing::Test {
protected:
    QKScenePaneEditTest() {
        mPane.mCard.mCard.show();
        mPane.mCard.mCard.activateWindow();
        // hasFocus is true only inside the active window, so the tests must wait for activation
        // before they look at the focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mPane.mCard.mCard));
        // The card itself starts with the focus, so a heading that gains it, or does not, can be
        // told apart.
        mPane.mCard.mCard.setFocus();
    }

    FakePane mPane;
    HeadingEdit mEdit;
};

} // namespace

TEST_F(QKScenePaneEditTest, ANewEditHasNoPaneAndNoArea) {
    EXPECT_EQ(mEdit.GetPane(), nullptr);
    EXPECT_EQ(mEdit.GetIndex(), 0);
    EXPECT_EQ(mEdit.GetArea(), QKScenePaneEdit::kNoArea);
    EXPECT_EQ(mEdit.GetStartArea(), QKScenePaneEdit::kNoArea);
    EXPECT_EQ(mEdit.GetHeadingField(), nullptr);
    // Ending an edit that never began must be harmless, with no pane to ask for a card.
    mEdit.EndEdit();
    EXPECT_EQ(mEdit.GetArea(), QKScenePaneEdit::kNoArea);
}

TEST_F(QKScenePaneEditTest, EditingTheHeadingShowsTheCardFocusesItsFieldAndGivesTheFocusBack) {
    mEdit.BeginEdit(&mPane, 3);
    EXPECT_EQ(mPane.mCalls, (std::vector<std::string>{"scroll 3", "select 3"}));
    EXPECT_EQ(mEdit.GetArea(), QKScenePaneEdit::kHeadingArea);
    EXPECT_EQ(mEdit.GetStartArea(), QKScenePaneEdit::kHeadingArea);
    EXPECT_EQ(mEdit.GetHeadingField(), mPane.mCard.mHeading);
    EXPECT_TRUE(mPane.mCard.mHeading->hasFocus());

    mEdit.EndEdit();
    EXPECT_TRUE(mPane.mCard.mCard.hasFocus());
    EXPECT_EQ(mEdit.GetArea(), QKScenePaneEdit::kNoArea);
    // The start area outlives the edit; only the current area is cleared.
    EXPECT_EQ(mEdit.GetStartArea(), QKScenePaneEdit::kHeadingArea);
}

TEST_F(QKScenePaneEditTest, AnotherAreaLeavesTheHeadingUnfocusedAndAMissingCardIsPassedOver) {
    mPane.mArea = QKScenePaneEdit::kSummaryArea;
    mEdit.BeginEdit(&mPane, 3);
    EXPECT_EQ(mEdit.GetStartArea(), QKScenePaneEdit::kSummaryArea);
    EXPECT_FALSE(mPane.mCard.mHeading->hasFocus());

    // A card the pane no longer has: no field, and ending the edit only clears the area.
    mEdit.BeginEdit(&mPane, 7);
    EXPECT_EQ(mEdit.GetHeadingField(), nullptr);
    mEdit.EndEdit();
    EXPECT_EQ(mEdit.GetArea(), QKScenePaneEdit::kNoArea);
}
