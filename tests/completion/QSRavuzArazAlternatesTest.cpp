#include "support/completion/CompletionFixture.h"

#include "core/commands/QSUndoMgr.h"
#include "core/events/QSMouseEvent.h"
#include "core/prefs/QSAppPrefs.h"
#include "script/runs/QSSPParagraphRun.h"
#include "support/script/alts/StoredAlternates.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace qs::test;
using SpeechRun = QSSPParagraphRun;
using Names = std::vector<std::string>;

// BOB's speech "Eggs again." with two stored alternates, "Toast." and "Tea.", and the caret in
// the speech, where its controls show.
class CompletionAlternatesTest : public CompletionTest {
protected:
    void SetUp() override {
        CompletionTest::SetUp();
        Use({{QSElement::kCharacter, "BOB"}, {QSElement::kDialogue, "Eggs again."}});
        QSAppPrefs::The().SetShowAlts(true);
        mText->GetParagraphDataMgr().InsertRunCopy(SpeechRun(), Start());
        StoreAlternates(*mText, Speech(), {"Toast.", "Tea."}, 1);
        mText->SetSelection(QSRangeSpec(Start() + 2), false);
    }

    int Start() const { return mStarts[1]; }
    SpeechRun& Speech() {
        return *mText->GetParagraphDataMgr().FindRunAt(QSPositionSpec(Start()));
    }
    std::string SpeechText() {
        return mText->GetText(QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText,
                                                   QSRangeSpec(Start(), Start())),
                              0);
    }
    // A click in the middle of the speech's alternate counter, drawn first, as the view passes
    // it on.
    bool ClickCounter() {
        std::vector<std::string> log;
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
        Speech().DrawControls(graphics, *mText,
                              mText->GetLineRect(true, false, QSPositionSpec(Start())),
                              {Start(), Start() + 5});
        std::optional<QSGenericRect<int>> counter;
        for (const auto& [rect, kind] : Speech().GetControlRects(*mText))
            if (kind == SpeechRun::kAltCounterControl)
                counter = mText->ToScreenRect(rect);
        if (!counter)
            return false;
        return Speech().HandleControlClick(
            *mText, {counter->x + counter->width / 2, counter->y + counter->height / 2}, 1);
    }

    ScopedService<QSAppPrefs> mAppPrefs;
};

TEST_F(CompletionAlternatesTest, TheCounterListsTheSpeechsTextsWithTheShownOneInItsPlace) {
    ASSERT_TRUE(ClickCounter());

    ASSERT_TRUE(Window().IsVisible());
    EXPECT_EQ(Window().GetTitle(), "Current Alts");
    EXPECT_EQ(Entries(), (Names{"Toast.", "Eggs again.", "Tea."}));
    EXPECT_EQ(Selected(), "Eggs again.");
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kAlternates);
    EXPECT_EQ(Caret(), Start()) << "the caret goes to the speech's start";
}

TEST_F(CompletionAlternatesTest, EnterBringsInTheChosenTextAsOneUndoStep) {
    const QSGenericRect<int> keptPlace = mMgr->mWindowRect;
    ASSERT_TRUE(ClickCounter());
    Press(QSKeyMap::kDownArrow);
    EXPECT_EQ(Selected(), "Tea.");
    Press(QSKeyMap::kEnter);

    EXPECT_FALSE(Window().IsVisible());
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
    EXPECT_EQ(SpeechText(), "Tea.");
    EXPECT_EQ(Speech().GetCurrentAlt(), 2);
    EXPECT_EQ(mMgr->mWindowRect, keptPlace) << "the lists keep the place the writer gave them";

    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(SpeechText(), "Eggs again.");
}

TEST_F(CompletionAlternatesTest, AnotherKeyOrAClickInTheTextClosesTheListAndChangesNoText) {
    const struct Case {
        const char* name;
        std::function<void()> close;
    } cases[] = {
        {"a key", [this] { Press(QSKeyMap::kRightArrow); }},
        {"a click", [this] { mText->HandleMouseEvent(QSMouseEvent()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ClickCounter());
        c.close();

        EXPECT_FALSE(Window().IsVisible());
        EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
        EXPECT_EQ(SpeechText(), "Eggs again.");
        EXPECT_EQ(Speech().GetAlts().size(), 2u);
    }
}

} // namespace
