// Omitting scenes and bringing them back, over the ten-paragraph script.
#include "core/prefs/QSColor.h"
#include "script/document/QSScriptUtils.h"
#include "script/embedded/QSEmbeddedOmittedScene.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/scenes/QSScene.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qs::test {
namespace {

namespace range = qs::textinterface::range;

class SceneOmissionTest : public ScriptTextTest {
protected:
    std::string Whole() { return mText->GetText(range::DOCUMENT, 0); }
    // Asks at the offsets of the script as it was built, so the answer is meaningful only while
    // the text has that layout, such as after an omitted scene has been brought back.
    std::vector<int32_t> Types() {
        std::vector<int32_t> types;
        for (const int start : mStarts)
            types.push_back(mText->Elements().GetElementTypeInRange(QSRangeSpec(start, start)));
        return types;
    }
    const QSSPParagraphRun* RunAt(int offset) {
        return mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(offset));
    }
    // Unpacks the object at the offset into a scene text of its own and reads all of it. The
    // offset must be the object's, seven characters after the start of the placeholder.
    std::string HiddenTextAt(int offset) {
        const QSEmbeddedOmittedScene omitted(mText->Embedded().GetEmbedRecordAt(offset));
        return omitted.GetText().GetText(range::DOCUMENT, 0);
    }

    // As a member it is in place before SetUp builds the script and stays until the test is over.
    ScopedStringTables mStrings;
};

TEST_F(SceneOmissionTest, AnOmittedSceneIsItsMarkerAndAnObjectHoldingItsText) {
    const std::string before = Whole();
    QSScene first = mScript->GetScene(0);
    // Taken before the scene is omitted, since afterwards the handle's range holds only the
    // placeholder.
    const std::string sceneText = first.GetText();
    first.Omit();

    // The placeholder keeps the scene's last return; the second scene follows it.
    EXPECT_EQ(Whole().substr(0, 11), "OMITTED[]\rE");
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(0, 0)), QSElement::kSceneHeading);
    // "OMITTED" fills offsets 0 to 6, so the object stands at 7.
    EXPECT_EQ(HiddenTextAt(7), sceneText);
    // The placeholder is seven letters, two offsets for the object and a return, 10 in all. From
    // there on the text must equal the old text from the second heading.
    EXPECT_EQ(Whole().substr(10), before.substr(mStarts[8]));
    QSScene omitted = mScript->GetScene(0);
    EXPECT_TRUE(omitted.IsOmitted());
    EXPECT_EQ(omitted.GetLengthText(), "0");
    // The placeholder is still a scene heading, so the scene counts as before.
    EXPECT_EQ(mScript->GetSceneCount(), 2);
}

TEST_F(SceneOmissionTest, LengthStopsAtAnActBreakAndLooksPastItForAnOmittedScene) {
    // A length in pages is a height divided by the usable page height, so the page area needs a
    // size first.
    mText->Drawing().SetPageAreaBounds(QSGenericRect<int>(0, 0, 432, 648));
    // The first scene's last paragraph ends the act: its length leaves that paragraph out.
    mScript->ApplyElementOfType(QSElement::kEndOfAct, QSRangeSpec(mStarts[7]));
    const QSScene first = mScript->GetScene(0);
    // The scene's range still runs to the next heading; only its length stops at the act break.
    EXPECT_EQ(first.GetRange().end, mStarts[8]);
    const QSGenericRange<int> toActBreak(mStarts[0], mStarts[7]);
    EXPECT_EQ(first.GetLengthText(), QSScriptUtils::GetRangeLengthText(*mText, toActBreak));
    int usable = 0;
    const float pages = first.GetLengthInPages(usable);
    // The height was filled in by the call above and is a divisor below.
    ASSERT_GT(usable, 0);
    EXPECT_FLOAT_EQ(pages, static_cast<float>(QSScriptUtils::GetRangeHeight(*mText, toActBreak)) /
                               static_cast<float>(usable));

    // The second scene, omitted, then no heading any more: its object now lies in the first
    // scene, after the act break, and makes the first scene an omitted one of no length.
    QSScene second = mScript->GetScene(1);
    second.Omit();
    // Without a heading of its own, the placeholder falls into the range of the first scene. The
    // handle made earlier sees this, because it answers from the text as it is now.
    mScript->ApplyElementOfType(QSElement::kAction, QSRangeSpec(mStarts[8]));
    ASSERT_EQ(mScript->GetSceneCount(), 1);
    EXPECT_TRUE(first.IsOmitted());
    EXPECT_EQ(first.GetLengthText(), "0");
    EXPECT_EQ(first.GetLengthInPages(usable), 0);
}

TEST_F(SceneOmissionTest, OmittingThenBringingBackRestoresTextSummaryTitleAndColour) {
    struct Case {
        const char* name;
        int scene;
    } cases[] = {{"the first scene", 0}, {"the last scene, without a final return", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh script, since the first leaves its properties on a heading and
        // moves the selection.
        Build(TenParagraphs());
        const std::string before = Whole();
        QSSPParagraphRun properties;
        properties.SetSummaryText("Breakfast goes wrong.");
        properties.SetTitle("Eggs");
        properties.SetColor(QSColor(0x1111, 0x2222, 0x3333));
        QSScene scene = mScript->GetScene(c.scene);
        // Despite its name the index is used as a text offset: it finds the run and is compared
        // with the selection.
        const int start = scene.GetParagraphIndex();
        scene.SetParagraphRun(properties);

        scene.Omit();
        ASSERT_TRUE(mScript->GetScene(c.scene).IsOmitted());
        ASSERT_NE(RunAt(start), nullptr);
        // The placeholder's heading keeps the scene's properties while the scene is omitted.
        EXPECT_EQ(RunAt(start)->GetTitle(), "Eggs");

        mScript->GetScene(c.scene).Unomit();
        // For the last scene this also means that no return is left behind, although its hidden
        // text ends in one.
        EXPECT_EQ(Whole(), before);
        EXPECT_FALSE(mScript->GetScene(c.scene).IsOmitted());
        EXPECT_EQ(Types(), TenTypes());
        const QSSPParagraphRun* run = RunAt(start);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->GetSummaryText(), "Breakfast goes wrong.");
        EXPECT_EQ(run->GetTitle(), "Eggs");
        EXPECT_EQ(run->GetColor(), QSColor(0x1111, 0x2222, 0x3333));
        // Bringing the scene back leaves an empty selection at the start of its heading.
        EXPECT_EQ(mText->GetSelection(), QSGenericRange<int>(start, start));
    }
}

TEST_F(SceneOmissionTest, OmittingTheLastSceneEndsTheScriptWithThePlaceholder) {
    QSScene last = mScript->GetScene(1);
    last.Omit();
    // The script ended without a return, and so does the placeholder in the last scene's place.
    EXPECT_EQ(Whole().substr(mStarts[8]), "OMITTED[]");
    // The hidden text gets a closing return that the scene did not have in the script.
    EXPECT_EQ(HiddenTextAt(mStarts[8] + 7), "EXT. GARDEN - NIGHT\rSilence.\r");
}

TEST_F(SceneOmissionTest, OnlyTheScenesOwnOmittedTextComesBackAndAnOmittedSceneStaysAsItIs) {
    // The first scene holds no omitted text, and the next scene's is not its to bring back.
    mScript->GetScene(1).Omit();
    const std::string before = Whole();
    mScript->GetScene(0).Unomit();
    EXPECT_EQ(Whole(), before);
    Build(TenParagraphs());

    mScript->GetScene(0).Omit();
    const std::string omitted = Whole();
    // Omitting again must not put the placeholder inside a second object; the text stays the same.
    mScript->GetScene(0).Omit();
    EXPECT_EQ(Whole(), omitted);
    // A handle without a text has nothing to omit or bring back; the calls only have to return.
    QSScene().Omit();
    QSScene().Unomit();
}

} // namespace
} // namespace qs::test
