// The script's display scale is the writer's, measured against the screen's resolution.
#include "core/commands/QSBaseToken.h"
#include "core/commands/QSUndoMgr.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/notify/QSNotificationNames.h"
#include "core/ui/QSGraphicsFactory.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPTextLocalCommandDelegate.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "support/script/completion/NullRavuzArazMgr.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace range = qs::textinterface::range;

// Stands in for the graphics factory while a ScopedFake holds it. Only the resolution varies
// between tests; there is one screen of 800 by 600 at the origin.
class ScreenOfResolution : public QSGraphicsFactory {
public:
    explicit ScreenOfResolution(float dpi) : mDpi(dpi) {}
    int CheckCapability(const void*) const override { return 0; }
    float GetResolution() const override { return mDpi; }
    float GetDisplayResolution() const override { return mDpi; }
    int GetScreenCount() const override { return 1; }
    QSGenericRect<int> GetScreenBounds(int, bool) const override { return {0, 0, 800, 600}; }
    QSGenericRect<int> GetDesktopBounds(bool) const override { return {0, 0, 800, 600}; }

private:
    float mDpi;
};

// Notes the names of the commands it grants.
class NamingDelegate : public QSSPTextLocalCommandDelegate {
public:
    // The name is noted before the base class decides, and the base's answer is passed on
    // unchanged, so this delegate watches without altering what the text may do.
    bool RequestToken(QSSPText* text, QSBaseToken& token) override {
        mNames.push_back(token.GetName());
        return QSSPTextLocalCommandDelegate::RequestToken(text, token);
    }
    std::vector<std::string> mNames;
};

using SPTextDisplayTest = qs::test::ScriptTextTest;

TEST_F(SPTextDisplayTest, TheWritersScaleIsThePageAtTheScreensResolution) {
    // The engine's scale is the writer's times the resolution over 72, rounded to the nearest
    // whole number. At 220 dpi 1000 becomes 3055.6, so 3056. At 72 dpi, counted as 96, it becomes
    // 1333, and reading that back gives 999.75, which has to round up to 1000 instead of being cut
    // to 999.
    struct Case {
        float dpi;
        int scale;
        // What the engine draws at, and what the writer reads back.
        int engine;
        int readBack;
    };
    // A screen below 96 dpi counts as 96.
    const std::vector<Case> cases = {
        {72, 1000, 1333, 1000},  {96, 1500, 2000, 1500},  {144, 1000, 2000, 1000},
        {144, 1250, 2500, 1250}, {220, 1000, 3056, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        ScopedFake<QSGraphicsFactory, ScreenOfResolution> screen(c.dpi);
        // Two neighbouring cases both end at an engine scale of 2000. Without this reset the
        // second would find the expected value already there and pass even if SetScaling did
        // nothing.
        mText->SetEffectiveScaling(1000);
        mText->SetScaling(c.scale);
        EXPECT_EQ(mText->GetEffectiveScaling(), c.engine);
        EXPECT_EQ(mText->GetScaling(), c.readBack);
    }
}

TEST_F(SPTextDisplayTest, TheScaleItHasAlreadyChangesNothing) {
    ScopedFake<QSGraphicsFactory, ScreenOfResolution> screen(144);
    mText->SetScaling(1250);
    // Created after the first SetScaling, whose own notice must not be counted.
    qs::test::NotificationRecorder appearance({QSNotificationNames::kAppearanceChanged});
    mText->SetScaling(1250);
    EXPECT_TRUE(appearance.mSeen.empty());
    EXPECT_EQ(mText->GetEffectiveScaling(), 2500);
    // A real change posts once, which proves that the recorder was listening when the repeated
    // scale left it empty.
    mText->SetScaling(1000);
    EXPECT_EQ(appearance.mSeen.size(), 1u);
}

TEST_F(SPTextDisplayTest, ANewScriptTextDrawsUnscaled) {
    ScopedFake<QSGraphicsFactory, ScreenOfResolution> screen(144);
    QSSPText text(nullptr, false);
    // A new text starts at the engine's 1000 whatever the screen is. At 144 dpi the writer's scale
    // reads as 1000 times 72 over 144, so 500.
    EXPECT_EQ(text.GetEffectiveScaling(), 1000);
    EXPECT_EQ(text.GetScaling(), 500);
}

TEST_F(SPTextDisplayTest, AtIdleTheDelegateIsOfferedTheSelection) {
    NamingDelegate delegate;
    // The text's own delegate is kept and put back before the local one goes out of scope.
    QSSPTextCommandDelegate* own = mText->GetCommandDelegate();
    mText->SetCommandDelegate(&delegate);
    mText->Idle();
    mText->SetCommandDelegate(own);
    EXPECT_EQ(delegate.mNames,
              std::vector<std::string>{QSSPTextCommandDelegate::kSelectionChangedCommand});
}

// Completion that notes the texts whose match it draws again.
class RedrawingRavuzAraz : public qs::test::NullRavuzArazMgr {
public:
    void RedrawMatch(QSSPText* text) override { mRedrawn.push_back(text); }
    std::vector<QSSPText*> mRedrawn;
};

TEST_F(SPTextDisplayTest, AfterEveryDrawingTheCompletionDrawsItsMatchAgain) {
    // The engine text's own drawing, which the paged text runs in the view's buffer.
    const auto draw = [this] {
        const auto pass = QSRozavDrawingGuard::Make(mText->GetRozavRef());
        QSGraphics graphics = mText->MakeGraphics();
        // The qualified name calls the engine text's version directly and bypasses any override.
        // The guard made above has to live until this call returns, so it is held in a named
        // variable.
        mText->QSRozavText::DrawInGraphics(graphics);
    };
    // This drawing comes before the recording completion is in place, so only the two after it are
    // counted.
    draw();
    ScopedFake<QSRavuzArazMgr, RedrawingRavuzAraz> ravuzAraz;
    draw();
    draw();
    EXPECT_EQ(ravuzAraz->mRedrawn, (std::vector<QSSPText*>{mText, mText}));
}

// A script saved while it held no text reads back as one empty paragraph in no element's style,
// and so does a new script text before anything is typed.
TEST_F(SPTextDisplayTest, AChangeOfTheTextAloneGivesAnEndInNoElementGeneral) {
    const auto endType = [&] {
        return mText->Elements().GetElementTypeInRange(range::END_OF_DOCUMENT);
    };
    // Starts from an empty text, whose end belongs to no element; the rest of the test depends on
    // that.
    Build({});
    ASSERT_EQ(endType(), QSElement::kInvalid);
    // A key typed at the caret is no such change; its undo is.
    QSKeyEvent key(QSKey(std::string("x")));
    mText->KeyDown(key);
    const std::string typed = mText->GetText(range::DOCUMENT, 0);
    ASSERT_TRUE(mScript->GetUndoMgr().CanUndo());
    // Undo takes the typed character out, and this change of the text alone moves the end from no
    // element to General.
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(mText->GetTextLength(), 0);
    EXPECT_EQ(endType(), QSElement::kGeneral);
    // Giving the end its element must not enter the undo history, where a new step would stand in
    // the way of the redo.
    ASSERT_TRUE(mScript->GetUndoMgr().CanRedo()) << "the new element is no step of its own";
    mScript->GetUndoMgr().Redo();
    EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), typed);
    EXPECT_EQ(endType(), QSElement::kGeneral);

    // So is text put in away from the caret.
    Build({});
    // The caret is at 0 and so is the insertion, so this counts as text put in at the caret and
    // the end stays in no element.
    mText->InsertText("Bob waits.", QSRangeSpec(0), false, false);
    ASSERT_EQ(endType(), QSElement::kInvalid) << "the caret was where the text went in";
    // The caret goes back to 0 while the next insertion is at 10, the length of "Bob waits.", so
    // the two places differ.
    mText->Selection().SetSelection(QSRangeSpec(0), false);
    mText->InsertText(" Rain.", QSRangeSpec(10), false, false);
    EXPECT_EQ(endType(), QSElement::kGeneral);
    EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), "Bob waits. Rain.");
}

TEST_F(SPTextDisplayTest, AnEndInAnElementOrAScriptWithoutGeneralKeepsItsEnd) {
    struct Case {
        const char* name;
        std::function<void(QSElementList&)> change;
        int32_t endType;
    };
    const std::vector<Case> cases = {
        {"an end in Action", nullptr, QSElement::kAction},
        {"no element at all", [](QSElementList& elements) { elements = QSElementList(); },
         QSElement::kInvalid},
        {"no General",
         [](QSElementList& elements) {
             elements.GetElements().remove_if(
                 [](QSElement& element) { return element.GetType() == QSElement::kGeneral; });
             // The lookups have to be rebuilt once the element has been removed, or they would
             // still describe the old list.
             elements.RebuildLookups();
         },
         QSElement::kInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({{QSElement::kAction, "Rain."}});
        if (c.change) {
            // Takes the paragraph out of Action before the list changes. Without this the end
            // would still be in an element and the case would not reach the search for General.
            mText->Editing().ResetStyles(range::DOCUMENT);
            c.change(mScript->GetElementList());
        }
        // Caret at 0 and insertion at 5, the end of "Rain.", is the situation that gives General
        // in the test above; here it must not.
        mText->Selection().SetSelection(QSRangeSpec(0), false);
        mText->InsertText(" Wind.", QSRangeSpec(5), false, false);
        EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), "Rain. Wind.");
        EXPECT_EQ(mText->Elements().GetElementTypeInRange(range::END_OF_DOCUMENT), c.endType);
    }
}

} // namespace
