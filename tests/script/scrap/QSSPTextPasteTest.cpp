/*
 * Copies pieces of a script into scraps and pastes them into the same script or another, then
 * checks the text, the element of each paragraph and what travels along with it. Most tests take
 * the same path: build the paragraphs, make a scrap of a character range, hand it to ScrapPaste
 * and read the script back. Offsets follow from the paragraph texts, with one character for each
 * return, so a changed text moves the numbers after it. A scrap has to stand on its own, since one
 * test rebuilds the script between copy and paste.
 */
#include "script/text/QSSPText.h"

#include "script/document/QSScriptUtils.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSAltManager.h"
#include "script/text/QSSPTextCommandDelegate.h"
#include "script/text/QSSPTextData.h"
#include "support/script/scrap/ScriptScrapFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

// Refuses each request and counts it, so a test can check that a refused paste asked once and then
// gave up.
class RefusingDelegate : public QSSPTextCommandDelegate {
public:
    bool AllowTokenRequest(QSSPText*) override {
        ++mAsked;
        return false;
    }
    int mAsked = 0;
};

} // namespace

class QSSPTextPasteTest : public ScriptScrapTest {
protected:
    std::string Whole() { return mText->GetText(range::DOCUMENT, 0); }
};

TEST_F(QSSPTextPasteTest, FromAnotherScriptElementsMapByNameIgnoringCase) {
    // The other script names its dialogue in capitals, has an element of its own, and its
    // style sheets are numbered differently.
    const std::unique_ptr<QSScript> other = OtherScript(
        {{QSElement::kCharacter, "ANN"}, {QSElement::kDialogue, "Hello."},
         {QSElement::kUserDefined, "Lyrics: la la"}},
        [](QSElementList& elements) {
            // No paragraph uses this element. At the front of the list it shifts the numbering of
            // the style sheets, and the count checked below shows that it does not travel with the
            // text.
            QSElement prologue;
            prologue.SetName("Prologue");
            elements.GetElements().push_front(prologue);
            for (QSElement& element : elements.GetElements())
                if (element.GetName() == "Dialogue")
                    element.SetName("DIALOGUE");
            QSElement lyrics;
            lyrics.SetName("Lyrics");
            lyrics.GetParagraphSpec().SetLeftIndent(144);
            elements.AppendElement(lyrics);
        });
    QSSPText& source = *other->GetSPText();
    // Its renamed dialogue and its element of its own, the last of its list.
    source.Elements().ApplyElement(other->GetElementList().FindElementByName("DIALOGUE"),
                                   QSRangeSpec(4), false);
    // "ANN\r" is 4 characters and "Hello.\r" 7, so the lyrics line starts at 11.
    source.Elements().ApplyElement(&other->GetElementList().GetElements().back(), QSRangeSpec(11),
                                   false);
    // Makes sure the two dialogues really have different style numbers; if they were equal, a
    // paste that matched by number instead of name would pass unnoticed.
    ASSERT_NE(source.GetStyleSheetId(QSRangeSpec(4)).GetParagraphStyleID(),
              mScript->GetElementList().GetDialogue()->GetParagraphSpec().GetStyleSheetID()
                  .GetParagraphStyleID());
    const int count = mScript->GetElementList().GetCount();
    const std::unique_ptr<QSRozavScrapText> scrap = source.GetScrapper().MakeScrap(
        QSRangeSpec(0, source.QSRozavWrapper::GetTextLength()), false);

    // Between the transition and the second scene heading.
    const int at = Start(8);
    mText->ScrapPaste(*scrap, QSRangeSpec(at), false, false);
    // The three lines are 3, 6 and 13 characters, 25 with a return after each, so the old scene
    // heading now starts at at + 25.
    EXPECT_EQ(Whole().substr(size_t(at), 25), "ANN\rHello.\rLyrics: la la\r");
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(at)), QSElement::kCharacter);
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(at + 4)), QSElement::kDialogue);
    // Just one element is new: DIALOGUE found its match by name, and only Lyrics had none.
    ASSERT_EQ(mScript->GetElementList().GetCount(), count + 1);
    const QSElement& added = mScript->GetElementList().GetElements().back();
    EXPECT_EQ(added.GetName(), "Lyrics");
    // Pointers are compared, so the pasted paragraph has to refer to the entry in this script's
    // own list and not to the other script's element.
    EXPECT_EQ(mText->Elements().FindElementInRange(QSRangeSpec(at + 11)), &added);
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(at + 25)),
              QSElement::kSceneHeading);
}

TEST_F(QSSPTextPasteTest, WithinItsOwnScriptPastedParagraphsKeepTheirElements) {
    // "BOB", "(quietly)", "Eggs again." with their returns, pasted before "Silence.".
    const std::unique_ptr<QSRozavScrapText> scrap =
        mText->GetScrapper().MakeScrap(QSRangeSpec(Start(2), Start(5)), false);
    const int at = Start(9);
    mText->ScrapPaste(*scrap, QSRangeSpec(at), false, false);
    // The three copied lines take 4, 10 and 12 characters with their returns, which gives the
    // offsets 4, 14 and 26 below; at 26 the writer's "Silence." is still action.
    EXPECT_EQ(Whole().substr(size_t(at)), "BOB\r(quietly)\rEggs again.\rSilence.");
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(at)), QSElement::kCharacter);
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(at + 4)),
              QSElement::kParenthetical);
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(at + 14)), QSElement::kDialogue);
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(at + 26)), QSElement::kAction);
}

TEST_F(QSSPTextPasteTest, WholeParagraphsTakeThePlaceOfAnEmptyParagraph) {
    Build({{QSElement::kAction, "One."}, {QSElement::kAction, ""}, {QSElement::kAction, "Two."}});
    const std::unique_ptr<QSRozavScrapText> scrap =
        mText->GetScrapper().MakeScrap(QSRangeSpec(0, 5), false);
    mText->ScrapPaste(*scrap, QSRangeSpec(5), false, false);
    // The scrap is "One." with its return, and the empty paragraph at offset 5 has a return of its
    // own. One of the two has to go, or a blank line would stay before "Two.".
    EXPECT_EQ(Whole(), "One.\rOne.\rTwo.");
}

TEST_F(QSSPTextPasteTest, ARefusedPasteChangesNothing) {
    const std::unique_ptr<QSRozavScrapText> scrap =
        mText->GetScrapper().MakeScrap(QSRangeSpec(0, 5), false);
    const std::string before = Whole();
    RefusingDelegate refusing;
    mText->SetCommandDelegate(&refusing);
    const QSGenericRange<int> answer = mText->ScrapPaste(*scrap, QSRangeSpec(3, 6), false, false);
    mText->SetCommandDelegate(nullptr);
    EXPECT_EQ(Whole(), before);
    EXPECT_EQ(answer.start, 3);
    EXPECT_EQ(answer.end, 6);
    EXPECT_EQ(refusing.mAsked, 1);
}

// PrepareTextForScrap accepts the general scrap type but needs a script's scrap to fill, and
// raises QSAssert when given anything less.
TEST_F(QSSPTextPasteTest, ACopyNeedsAScriptScrap) {
    QSRozavScrapText plain;
    EXPECT_THROW(mText->PrepareTextForScrap(plain, QSRangeSpec(0, 4), false), QSAssert);
}

TEST_F(QSSPTextPasteTest, AFragmentWithItsBreakArrivesWithTheBreakInFront) {
    // "cooks." and its return, from inside "Bob cooks.", into the middle of "Silence.".
    const std::unique_ptr<QSRozavScrapText> scrap =
        mText->GetScrapper().MakeScrap(QSRangeSpec(Start(1) + 4, Start(2)), false);
    // The copy starts inside a paragraph yet includes its return. The scrap has to carry both
    // marks, which are checked here so that a failure below can be told from a wrong copy.
    ASSERT_TRUE(scrap->IsPartialParagraph());
    ASSERT_TRUE(scrap->NeedsWhitespaceTrim());
    mText->ScrapPaste(*scrap, QSRangeSpec(Start(9) + 3), false, false);
    // The return moves from behind "cooks." to in front of it: "Sil" ends its paragraph and
    // "ence." continues the pasted words.
    EXPECT_EQ(Whole().substr(size_t(Start(9))), "Sil\rcooks.ence.");
}

TEST_F(QSSPTextPasteTest, DialogueIntoAnEmptyDialogueParagraphLosesItsBlanks) {
    Build({{QSElement::kCharacter, "BOB"},
           {QSElement::kDialogue, " Eggs again.\t"},
           {QSElement::kAction, "Done."}});
    const std::unique_ptr<QSRozavScrapText> scrap =
        mText->GetScrapper().MakeScrap(QSRangeSpec(Start(1), Start(2)), false);
    // The script is replaced after the copy, so Start(1) means 4 for the copy, after "BOB\r", and
    // 5 for the paste, after "MARY\r".
    Build({{QSElement::kCharacter, "MARY"},
           {QSElement::kDialogue, ""},
           {QSElement::kAction, "After."}});
    mText->ScrapPaste(*scrap, QSRangeSpec(Start(1)), false, false);
    // Both the leading space and the trailing tab are gone, and the empty paragraph is filled
    // without an extra return.
    EXPECT_EQ(Whole(), "MARY\rEggs again.\rAfter.");
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(Start(1))), QSElement::kDialogue);
}

TEST_F(QSSPTextPasteTest, APastedPieceKeepsItsTrailingSpace) {
    // "cooks. " of "Bob cooks. Then", pasted before "Silence.".
    Build({{QSElement::kAction, "Bob cooks. Then"}, {QSElement::kAction, "Silence."}});
    // The range 4 to 11 is "cooks. ", whose space at offset 10 is the character at stake: the
    // target paragraph has text here, so nothing is trimmed.
    const std::unique_ptr<QSRozavScrapText> scrap =
        mText->GetScrapper().MakeScrap(QSRangeSpec(4, 11), false);
    mText->ScrapPaste(*scrap, QSRangeSpec(Start(1)), false, false);
    EXPECT_EQ(Whole(), "Bob cooks. Then\rcooks. Silence.");
}

TEST_F(QSSPTextPasteTest, TrackedDeletionPlacesTravelWithTheText) {
    // A deletion place inside "Bob cooks." and one outside the copy.
    mScript->GetDeletionMgr().AddDeletion(3, Start(1) + 4);
    mScript->GetDeletionMgr().AddDeletion(3, Start(4));
    const std::unique_ptr<QSRozavScrapText> scrap =
        mText->GetScrapper().MakeScrap(QSRangeSpec(Start(1), Start(2)), false);
    const QSDeletionMgr& carried = static_cast<QSSPScrapText&>(*scrap).GetDeletionMgr();
    // Only the place inside the copied range comes along, counted from the start of the copy:
    // Start(1) + 4 becomes 4. The paste adds its own offset again, which makes it at + 4.
    ASSERT_EQ(carried.GetRuns().size(), 1u);
    EXPECT_EQ(carried.GetRuns()[0].GetLocation(), 4);

    const int at = Start(9);
    mText->ScrapPaste(*scrap, QSRangeSpec(at), false, false);
    EXPECT_TRUE(mScript->GetDeletionMgr().FindDeletion(3, QSGenericRange<int>(at + 4, at + 5)));
}

TEST_F(QSSPTextPasteTest, APastedParagraphsAlternatesBecomeTheTargetScriptsOwn) {
    QSAltManager& own = mText->GetTextData().GetAltManager();
    const auto alternate = [this](const std::string& words) {
        auto text = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
        text->InsertText(words, range::DOCUMENT, false, false);
        return text;
    };
    // Two ids the manager knows and one, 4000, that it does not, to show what becomes of an
    // alternate whose text is not there.
    const std::vector<int32_t> ids = {own.AddAlt(alternate("Toast again.")),
                                own.AddAlt(alternate("Porridge.")), 4000};
    QSSPParagraphRun* run =
        mText->GetTextData().GetParagraphDataMgr().InsertRunAt(QSPositionSpec(Start(4)));
    run->SetRange(mText->GetParagraphRange(Start(4)));
    // As a file may hold it: the current alternate past the last.
    run->SetCurrentAlt(5);
    // A copy is handed over, so ids stays as it was for the comparison at the end of the test.
    std::vector<int32_t> alts = ids;
    run->SetAlts(alts);
    const std::unique_ptr<QSRozavScrapText> scrap =
        mText->GetScrapper().MakeScrap(QSRangeSpec(Start(4), Start(5)), false);
    // The copy holds each alternate's text, and an empty one for the id the script lacks.
    const auto& held = dynamic_cast<QSSPScrapText&>(*scrap).GetAltTexts();
    // The texts are keyed by the ids of the source script, and the unknown id has an entry as
    // well.
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held.at(4000)->GetTextLength(), 0);

    // A missing alternate reads "none", which keeps it apart from one that exists with an empty
    // text.
    const auto textOf = [](QSRozavText* text) {
        return text ? text->GetText(range::DOCUMENT, 0) : std::string("none");
    };
    const std::unique_ptr<QSScript> other = OtherScript({{QSElement::kAction, "Rain."}});
    for (QSScript* target : {other.get(), mScript.get()}) {
        SCOPED_TRACE(target == mScript.get() ? "its own script" : "another script");
        QSSPText& text = *target->GetSPText();
        QSAltManager& alternates = text.GetTextData().GetAltManager();
        const int before = alternates.GetAltCount();
        text.ScrapPaste(*scrap, QSRangeSpec(0), false, false);
        const QSSPParagraphRun* pasted = nullptr;
        // When the script is pasted into itself, the source paragraph's run has alternates too.
        // Paragraphs 1 to 3 alone take 25 characters, so that run starts beyond 20 and only the
        // pasted one, put in at 0, is found.
        for (const QSSPParagraphRun& run : text.GetTextData().GetParagraphDataMgr().GetRuns())
            if (!run.GetAlts().empty() && run.GetRange().start < 20)
                pasted = &run;
        ASSERT_NE(pasted, nullptr);
        const std::vector<int32_t> made = pasted->GetAlts();
        ASSERT_EQ(made.size(), 3u);
        // Three are added even though one id had no text: it becomes a real alternate with an
        // empty text, so the paragraph keeps its count.
        EXPECT_EQ(alternates.GetAltCount(), before + 3);
        EXPECT_EQ(textOf(alternates.FindAlt(made[0])), "Toast again.");
        EXPECT_EQ(textOf(alternates.FindAlt(made[1])), "Porridge.");
        EXPECT_EQ(textOf(alternates.FindAlt(made[2])), "");
        // The current alternate was 5 with only three in the list; the paste brings it down to the
        // last, 3.
        EXPECT_EQ(pasted->GetCurrentAlt(), 3);
        // Ids count within one script, so another script may well give out the same numbers. Only
        // in the source script would a repeated id mean that two paragraphs share an alternate.
        if (target == mScript.get()) {
            for (const int32_t id : made)
                EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0)
                    << "a paste into its own script makes new alternates";
        }
    }
}
