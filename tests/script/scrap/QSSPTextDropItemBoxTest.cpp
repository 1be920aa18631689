// Board items dropped on the script as an item box: each card's title and content go in at the
// drop, in one undo step with it, and the writer's own paragraphs stay as they were.
#include "script/text/QSSPText.h"

#include "core/commands/QSUndoRecordingScope.h"
#include "core/lists/QSListItem.h"
#include "core/ui/QSClipboardImp.h"
#include "support/core/WrittenMemory.h"
#include "support/script/undo/ScriptUndoFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

namespace {

// The undo action of a drop on the script.
constexpr int32_t kDropAction = 14;
// The kind of the Ruru Rired's cards.
constexpr QSListItemType kBeatKind = 1;

class DropItemBoxTest : public ScriptUndoTest {
protected:
    void SetUp() override {
        ScriptUndoTest::SetUp();
        // Scenes are the second outline level, Outline 1 the third.
        SetLevel(QSElement::kSceneHeading, 2);
        SetLevel(QSElement::kOutline1, 3);
    }
    void SetLevel(int32_t type, int level) {
        for (QSElement& element : mScript->GetElementList().GetElements())
            if (element.GetType() == type)
                element.GetParagraphSpec().SetOutlineLevel(level);
    }
    int StyleOf(int32_t type) {
        return mScript->GetElementList()
            .GetElementOfType(type)
            ->GetParagraphSpec()
            .GetStyleSheetID()
            .GetParagraphStyleID();
    }
    // A card of the board with the title, content made of dialogue lines, and the colour.
    QSUUID Card(const std::string& title, const std::vector<std::string>& content = {},
                int styleID = 0, const QSColor& color = QSColor::White()) {
        const QSUUID id = QSUUIDTools::Generate();
        const std::shared_ptr<QSListItem> card = mScript->CreateListItem(kBeatKind, id);
        card->GetAttributeValue(QSListItemKeys::kTitle)->SetValue(title);
        card->GetAttributeValue(QSListItemKeys::kStyleID)->SetValue(styleID);
        card->GetAttributeValue(QSListItemKeys::kColor)->SetValue(color);
        if (!content.empty()) {
            std::vector<Paragraph> lines;
            for (const std::string& line : content)
                lines.push_back({QSElement::kDialogue, line});
            mContentScripts.push_back(OtherScript(lines));
            QSScript& source = *mContentScripts.back();
            const QSRangeSpec whole(0, source.GetSPText()->QSRozavWrapper::GetTextLength());
            auto scrap = std::make_shared<QSSPScrapText>();
            source.GetSPText()->GetScrapper().PrepareTextForScrap(*scrap, whole, false);
            scrap->SetState(whole, &source);
            card->GetAttributeValue(QSListItemKeys::kContent)->SetValue(scrap);
        }
        return id;
    }
    Range DropBox(const std::vector<QSUUID>& ids, int at) {
        QSDragDataMap data;
        data[kQSItemBoxClipboardType.ToString()] =
            WrittenMemory([&](QSOStream& s) { s.WriteUUIDList(ids); });
        const QSUndoRecordingScope recording(*mText, kDropAction, false);
        return mText->DropText(data, at);
    }
    const QSSPParagraphRun& Run(const std::string& label) {
        for (const QSSPParagraphRun& run : mText->GetTextData().GetParagraphDataMgr().GetRuns())
            if (run.GetLabel() == label)
                return run;
        throw std::logic_error("no run " + label);
    }
    std::string Whole() { return mText->GetText(range::DOCUMENT, 0); }
    // The text from the offset to the end.
    std::string From(int at) { return Whole().substr(size_t(at)); }
    int32_t TypeAt(int at) { return mText->Elements().GetElementTypeInRange(QSRangeSpec(at, at)); }

    std::vector<std::unique_ptr<QSScript>> mContentScripts;
};

TEST_F(DropItemBoxTest, TheCardsGoInInOrderAtTheDropAsOneStep) {
    const int scene = StyleOf(QSElement::kSceneHeading);
    const QSUUID cellar =
        Card("INT. CELLAR - NIGHT", {"Rats scatter."}, scene, QSColor(0xFFFF, 0, 0));
    const QSUUID roof = Card("EXT. ROOF - DAWN", {}, scene);
    const QSUUID unknown = QSUUIDTools::Generate();
    const int at = Start(8);
    const ScriptState before = State();

    const Range dropped = DropBox({cellar, unknown, roof}, at);

    const std::string cellarText = "INT. CELLAR - NIGHT\rRats scatter.\r";
    EXPECT_EQ(From(at), cellarText + "EXT. ROOF - DAWN\rEXT. GARDEN - NIGHT\rSilence.");
    EXPECT_EQ(dropped, Range(at, at + int(cellarText.size()) + 16));
    EXPECT_EQ(TypeAt(at), QSElement::kSceneHeading);
    // Content in the format of an element takes that element.
    EXPECT_EQ(TypeAt(at + 20), QSElement::kDialogue);
    EXPECT_EQ(TypeAt(at + int(cellarText.size())), QSElement::kSceneHeading);
    // The writer's heading keeps its element and its paragraph's run.
    const int garden = at + int(cellarText.size()) + 17;
    EXPECT_EQ(TypeAt(garden), QSElement::kSceneHeading);
    const ScriptState after = State();
    ASSERT_FALSE(after.runs.empty());
    EXPECT_EQ(after.runs.back().label, "p8");
    EXPECT_EQ(after.runs.back().range.start, garden);
    // The cellar card's colour is its scene's.
    const int cellarScene = mScript->FindSceneIndex(at);
    EXPECT_EQ(mScript->GetScene(cellarScene).GetColor().GetColor(), QSColor(0xFFFF, 0, 0));

    ASSERT_EQ(mUndo->GetUndoCount(), 1u);
    mUndo->Undo();
    EXPECT_EQ(WithSelection(State(), after.selection), WithSelection(before, after.selection));
    mUndo->Redo();
    EXPECT_EQ(Whole(), after.text);
    EXPECT_EQ(State().types, after.types);
}

TEST_F(DropItemBoxTest, WhereverTheDropFallsTheWritersParagraphsKeepTheirText) {
    const struct Case {
        const char* name;
        int at;
        // The script from the start of paragraph 1 after the drop.
        std::string after;
    } cases[] = {
        {"inside an action line", Start(1) + 4,
         "Bob \rINT. CELLAR - NIGHT\rRats scatter.\rcooks.\rBOB\r"},
        {"at the end of an action line", End(1),
         "Bob cooks.\rINT. CELLAR - NIGHT\rRats scatter.\rBOB\r"},
        {"at the start of a cue", Start(2),
         "Bob cooks.\rINT. CELLAR - NIGHT\rRats scatter.\rBOB\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        DropBox({Card("INT. CELLAR - NIGHT", {"Rats scatter."}, StyleOf(QSElement::kSceneHeading))},
                c.at);
        EXPECT_EQ(From(Start(1)).substr(0, c.after.size()), c.after);
        EXPECT_EQ(TypeAt(Start(1)), QSElement::kAction);
        const size_t cue = From(0).find("\rBOB\r") + 1;
        EXPECT_EQ(TypeAt(int(cue)), QSElement::kCharacter);
    }
    // At the end of the text, after its last line.
    SetUp();
    const int end = mText->GetTextLength();
    DropBox({Card("INT. CELLAR - NIGHT", {"Rats scatter."}, StyleOf(QSElement::kSceneHeading))},
            end);
    EXPECT_EQ(From(end - 8), "Silence.\rINT. CELLAR - NIGHT\rRats scatter.");
    EXPECT_EQ(TypeAt(end - 8), QSElement::kAction);
    EXPECT_EQ(TypeAt(end + 1), QSElement::kSceneHeading);
}

TEST_F(DropItemBoxTest, TheElementOfTheCardDecidesWhatGoesIn) {
    const int outline2Style = StyleOf(QSElement::kOutline2);
    const struct Case {
        const char* name;
        int styleID;
        int outline2Level;
        std::string text;
        // 0 for a title that keeps the type of the paragraph it went into.
        int32_t titleType;
    } cases[] = {
        // Without a style of its own the card is an Outline 1 beat.
        {"the first outline level", 0, 4, "Meet Ann\rRats scatter.\r", QSElement::kOutline1},
        {"the card's own style", outline2Style, 4, "Meet Ann\rRats scatter.\r",
         QSElement::kOutline2},
        // A style at the scenes' level makes a scene heading of the title.
        {"a style at the level of scenes", outline2Style, 2, "Meet Ann\rRats scatter.\r",
         QSElement::kSceneHeading},
        // An element outside the outline takes the title alone, with no element given.
        {"a style outside the outline", outline2Style, 1, "Meet Ann\r", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SetLevel(QSElement::kOutline2, c.outline2Level);
        const QSUUID card = Card("Meet Ann", {"Rats scatter."}, c.styleID);
        const int at = Start(8);
        const Range dropped = DropBox({card}, at);
        EXPECT_EQ(From(at).substr(0, c.text.size() + 4), c.text + "EXT.");
        EXPECT_EQ(dropped, Range(at, at + int(c.text.size()) - 1));
        if (c.titleType != 0) {
            EXPECT_EQ(TypeAt(at), c.titleType);
        }
    }
}

TEST_F(DropItemBoxTest, AParagraphLinkedToTheCardStaysAndTheDropAddsItsText) {
    const QSUUID card = Card("INT. CELLAR - NIGHT");
    // The parenthetical linked to the card, as a file read while linking is off keeps it.
    QSSPParagraphRun* linked =
        mText->GetTextData().GetParagraphDataMgr().InsertRunAt(QSPositionSpec(Start(3)));
    linked->SetRange(mText->GetParagraphRange(Start(3)));
    linked->SetLabel("linked");
    linked->KeepLink(mScript->GetSPText(), card);
    const std::string before = Whole();
    DropBox({card}, Start(8));
    EXPECT_EQ(Whole().substr(0, size_t(Start(8))), before.substr(0, size_t(Start(8))));
    EXPECT_EQ(From(Start(8)), "INT. CELLAR - NIGHT\rEXT. GARDEN - NIGHT\rSilence.");
    EXPECT_EQ(Run("linked").GetRange().start, Start(3));
    EXPECT_TRUE(Run("linked").GetLinks().contains(card));
}

} // namespace
