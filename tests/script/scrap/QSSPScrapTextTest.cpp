/*
 * Checks what a scrap takes over from the script it is copied from, and how it uses that
 * afterwards. A copy keeps the runs of its whole paragraphs, moved to offsets within the scrap,
 * and works out the speaker from the cue before copied dialogue. Further tests give an existing
 * scrap a new state, look up its stored element, and hand its runs on to another script. Each test
 * labels or builds the script before copying.
 */
#include "script/scrap/QSSPScrapText.h"

#include "support/script/scrap/ScriptScrapFixture.h"

#include <gtest/gtest.h>

using namespace qs::test;
namespace range = qs::textinterface::range;

using QSSPScrapTextTest = ScriptScrapTest;

TEST_F(QSSPScrapTextTest, OnlyTheRunsOfWholeParagraphsAreCopied) {
    for (size_t n : {1, 2, 3, 4})
        Label(n, "label " + std::to_string(n));
    // From the middle of "Bob cooks." to the middle of "Eggs again.".
    const int from = Start(1) + 4;
    // Paragraphs 1 and 4 are labelled too but only partly inside the copy, so their runs must stay
    // behind.
    const std::shared_ptr<QSSPScrapText> scrap = Copy(from, Start(4) + 4);
    const std::vector<QSSPParagraphRun>& runs = scrap->GetParagraphDataMgr().GetRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].GetLabel(), "label 2");
    // Run offsets count from the start of the copy. "Bob cooks." and its break take 11 positions
    // and the copy begins 4 into them, so this run starts at 7.
    EXPECT_EQ(runs[0].GetRange().start, Start(2) - from);
    EXPECT_EQ(runs[1].GetLabel(), "label 3");
    EXPECT_EQ(runs[1].GetRange().start, Start(3) - from);

    // The runs follow edits of the scrap text.
    scrap->GetText()->InsertText("xy", QSRangeSpec(0), false, false);
    // Two characters inserted at the front move the run from 7 to 9.
    EXPECT_EQ(scrap->GetParagraphDataMgr().GetRuns()[0].GetRange().start, Start(2) - from + 2);
}

TEST_F(QSSPScrapTextTest, TheSpeakerOfCopiedDialogue) {
    struct Case {
        const char* name;
        std::vector<Paragraph> script;
        size_t first;
        bool fromCueEnd;
        size_t last;
        std::string speaker;
    };
    const std::vector<Paragraph> cueAndSpeech = {{QSElement::kCharacter, "MARY (V.O.)"},
                                                 {QSElement::kDialogue, "Always eggs."},
                                                 {QSElement::kDialogue, "Always."}};
    // The name is taken without its extension, so "MARY (V.O.)" gives "MARY". An action paragraph
    // between cue and dialogue cuts the link to the speaker, and the name stays empty, as it does
    // when no cue precedes the copy or the copy is no dialogue.
    const Case cases[] = {
        {"right after a cue with an extension", cueAndSpeech, 0, true, 1, "MARY"},
        {"one whole dialogue paragraph", cueAndSpeech, 1, false, 1, "MARY"},
        {"action between the cue and the copy",
         {{QSElement::kCharacter, "BOB"},
          {QSElement::kAction, "He waits."},
          {QSElement::kDialogue, "One."},
          {QSElement::kDialogue, "Two."}},
         2, false, 3, ""},
        {"no cue before the dialogue",
         {{QSElement::kAction, "Quiet."}, {QSElement::kDialogue, "Hello."}},
         1, false, 1, ""},
        {"action is no speech", cueAndSpeech, 0, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.script);
        // Starting at the cue's end puts the cue's break first in the copy: "\rAlways eggs.".
        const int start = c.fromCueEnd ? End(c.first) : Start(c.first);
        const std::shared_ptr<QSSPScrapText> scrap = Copy(start, End(c.last));
        EXPECT_EQ(scrap->GetSpeakerName(), c.speaker);
    }
}

TEST_F(QSSPScrapTextTest, ANewStateKeepsLinksAndReplacesTheSpeaker) {
    const std::shared_ptr<QSSPScrapText> scrap = Copy(Start(4), End(4));
    ASSERT_EQ(scrap->GetSpeakerName(), "BOB");
    const QSUUID item = QSUUIDTools::Generate();
    scrap->AddListItemLink(3, item);
    // The new range is an action paragraph, which has no speaker, so the old "BOB" must not
    // survive. List item links were added by hand and have to outlast the change.
    scrap->SetState(QSRangeSpec(Start(1), End(1)), mScript.get());
    EXPECT_EQ(scrap->GetSpeakerName(), "");
    ASSERT_EQ(scrap->GetListItemLinks().size(), 1u);
    EXPECT_EQ(scrap->GetListItemLinks().front().second, item);
}

TEST_F(QSSPScrapTextTest, TheStoredElementIsFoundByParagraphStyle) {
    const std::shared_ptr<QSSPScrapText> scrap = Copy(Start(2), End(4));
    const QSElement* dialogue = mScript->GetElementList().GetDialogue();
    scrap->SetStoredElement(*dialogue);
    ASSERT_NE(scrap->GetStoredElement(), nullptr);
    EXPECT_EQ(scrap->GetStoredElement()->GetType(), QSElement::kDialogue);
    // No element of the list uses this style, so the lookup answers null and callers have to check
    // for it.
    scrap->SetStoredStyle(QSStyleSheetID(9999));
    EXPECT_EQ(scrap->GetStoredElement(), nullptr);
    EXPECT_TRUE(scrap->ParagraphHasElementType(QSPositionSpec(0), QSElement::kCharacter));
    EXPECT_FALSE(scrap->ParagraphHasElementType(QSPositionSpec(0), QSElement::kDialogue));
}

TEST_F(QSSPScrapTextTest, ParagraphDataStopsAtTheFirstUnplacedRun) {
    Label(2, "cue");
    Label(4, "speech");
    // The extra position takes in the last paragraph's break, so paragraph 4 is whole and its run
    // is copied as well.
    const std::shared_ptr<QSSPScrapText> scrap = Copy(Start(2), End(4) + 1);
    ASSERT_EQ(scrap->GetParagraphDataMgr().GetRuns().size(), 2u);
    // A run that names no place yet stops the transfer before the runs after it.
    QSSPParagraphRun* unplaced = scrap->GetParagraphDataMgr().InsertRunAt(QSPositionSpec(0));
    // An empty range leaves the run without a place. It was inserted at offset 0, ahead of the two
    // labelled ones, so nothing gets transferred at all.
    unplaced->SetRange(QSGenericRange<int>());

    // The rebuilt script has none of the labels set above, so a run found in it at the end could
    // only come from the transfer.
    Build(TenParagraphs());
    int merged = 0;
    scrap->SetParagraphData(Start(7), mText->GetTextData().GetParagraphDataMgr(),
                            [&](QSAbstractParagraphRun&, QSAbstractParagraphRun&) { ++merged; });
    EXPECT_EQ(merged, 0);
    EXPECT_TRUE(mText->GetTextData().GetParagraphDataMgr().GetRuns().empty());
}
