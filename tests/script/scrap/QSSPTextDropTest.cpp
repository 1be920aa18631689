// Pastes from the clipboard's memory, drops, and board-item text sent into a script.
#include "script/text/QSSPText.h"

#include "core/base/QSAnalytics.h"
#include "core/ui/QSClipboardImp.h"
#include "enginetext/text/QSRozavText.h"
#include "script/text/QSSPTextCommandDelegate.h"
#include "support/core/RecordingUserLiason.h"
#include "support/core/ScopedFake.h"
#include "support/core/WrittenMemory.h"
#include "support/script/scrap/ScriptScrapFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

namespace {

// Grants every command and notes, for each request, the outermost command's name and whether
// dual dialogues open for editing could close meanwhile.
class NotingDelegate : public QSSPTextCommandDelegate {
public:
    // One answer serves every request: true lets a paste go through, false shows what a refused
    // one leaves behind.
    explicit NotingDelegate(bool grant) : mGrant(grant) {}
    // The request is noted before it is answered, so a refused command leaves its name too. The
    // auto-close state is read at the moment of asking, which is how a test sees a setting that is
    // changed only for the length of a drop.
    bool AllowTokenRequest(QSSPText* text) override {
        mNames.push_back(GetCurrentToken()->GetName());
        mAutoClose.push_back(text->DualDialogues().IsAutoClose());
        return mGrant;
    }
    bool mGrant;
    // Both lists grow by one entry per request, so the same index in each belongs to the same
    // request and front() is the first one asked.
    std::vector<std::string> mNames;
    std::vector<bool> mAutoClose;
};

// Flattens each event into one string, so a whole run can be compared with a list of strings. An
// event named SendBeat with two empty texts reads "SendBeat(,)".
class RecordingTracker : public QSAnalyticsTracker {
public:
    void TrackEvent(const std::string& event, const std::string& text1,
                    const std::string& text2) override {
        mEvents.push_back(event + "(" + text1 + "," + text2 + ")");
    }
    std::vector<std::string> mEvents;
};

} // namespace

// CopyFromAnotherScript makes the clipboard memory and Drop files it under a clipboard type, so a
// test can hand the same bytes to PasteFromMemory directly or to DropText as a drag.
class QSSPTextDropTest : public ScriptScrapTest {
protected:
    std::string Whole() { return mText->GetText(range::DOCUMENT, 0); }
    // The whole text of a script whose dialogue element is named "DIALOGUE", as its copy
    // command puts it on the clipboard.
    std::unique_ptr<QSMemObject> CopyFromAnotherScript() {
        // In "ANN\rHello." the dialogue starts at offset 4 (three letters and a return), the
        // offset at which the renamed element is applied below.
        mOther = OtherScript({{QSElement::kCharacter, "ANN"}, {QSElement::kDialogue, "Hello."}},
                             [](QSElementList& elements) {
                                 // The rename comes before the copy is made, so the scrap carries
                                 // a name that differs from this script's "Dialogue" in case
                                 // alone.
                                 for (QSElement& element : elements.GetElements())
                                     if (element.GetName() == "Dialogue")
                                         element.SetName("DIALOGUE");
                             });
        QSSPText& source = *mOther->GetSPText();
        source.Elements().ApplyElement(mOther->GetElementList().FindElementByName("DIALOGUE"),
                                       QSRangeSpec(4), false);
        return ObjectMemory(*source.GetScrapper().MakeScrap(
            QSRangeSpec(0, source.QSRozavWrapper::GetTextLength()), false));
    }
    static QSDragDataMap Drop(const QSFourCharCode& type, std::unique_ptr<QSMemObject> memory) {
        QSDragDataMap data;
        // Ownership of the memory passes into the map, so the caller's pointer is empty afterwards
        // and each drop needs memory of its own.
        data[type.ToString()] = std::move(memory);
        return data;
    }

    // Held by the fixture so the source script outlives the helper that builds it. A second call
    // to CopyFromAnotherScript replaces it, while memory already made belongs to the caller.
    std::unique_ptr<QSScript> mOther;
    // In place for the whole test, so the beeps of any drop can be counted in mBeeps.
    ScopedFake<QSUserLiason, RecordingUserLiason> mLiaison;
};

TEST_F(QSSPTextDropTest, PasteFromMemoryMapsTheElementsOfAnotherScriptByName) {
    NotingDelegate noting(true);
    mText->SetCommandDelegate(&noting);
    const std::unique_ptr<QSMemObject> memory = CopyFromAnotherScript();
    const int at = Start(8);
    mText->PasteFromMemory(*memory, QSRangeSpec(at));
    // The delegate is a local of the test, so the text lets go of it before it goes out of scope.
    mText->SetCommandDelegate(nullptr);
    // The copied text is 10 characters long and the eleventh is a return: the paste ends its last
    // paragraph, so "Hello." does not run into the scene heading that stood at this offset.
    EXPECT_EQ(Whole().substr(size_t(at), 11), "ANN\rHello.\r");
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(at)), QSElement::kCharacter);
    // The renamed dialogue is this script's dialogue, not an element of its own.
    EXPECT_EQ(mText->Elements().FindElementInRange(QSRangeSpec(at + 4)),
              mScript->GetElementList().GetDialogue());
    ASSERT_FALSE(noting.mNames.empty());
    EXPECT_EQ(noting.mNames.front(), QSSPTextScrap::kScrapMemoryPasteCommand);
}

TEST_F(QSSPTextDropTest, ARefusedScrapMemoryPasteChangesNothing) {
    NotingDelegate refusing(false);
    mText->SetCommandDelegate(&refusing);
    const std::unique_ptr<QSMemObject> memory = CopyFromAnotherScript();
    const std::string before = Whole();
    // A refusal answers with the range that was to be replaced, here 3 to 6, and not with an empty
    // range.
    EXPECT_EQ(mText->PasteFromMemory(*memory, QSRangeSpec(3, 6)), Range(3, 6));
    mText->SetCommandDelegate(nullptr);
    EXPECT_EQ(Whole(), before);
    // The whole list is compared, not just its front: after the first refusal no further command
    // may be asked for.
    EXPECT_EQ(refusing.mNames, std::vector<std::string>{QSSPTextScrap::kScrapMemoryPasteCommand});
}

TEST_F(QSSPTextDropTest, DroppedScriptTextKeepsDualDialoguesOpenWhileItGoesIn) {
    NotingDelegate noting(true);
    mText->SetCommandDelegate(&noting);
    const int at = Start(8);
    const Range dropped =
        mText->DropText(Drop(kQSRozavScrapClipboardType, CopyFromAnotherScript()), at);
    mText->SetCommandDelegate(nullptr);
    EXPECT_EQ(dropped.start, at);
    EXPECT_EQ(Whole().substr(size_t(at), 11), "ANN\rHello.\r");
    ASSERT_FALSE(noting.mAutoClose.empty());
    // Auto-close is already off when the first command is asked for, so the drop has to switch it
    // off before it starts the paste. The next check needs it switched on again by the time
    // DropText returns.
    EXPECT_EQ(noting.mAutoClose.front(), false);
    EXPECT_TRUE(mText->DualDialogues().IsAutoClose());
}

// A drop that can be read but brings nothing is no error: the answer is an empty range at the drop
// offset, the selection moves there, and there is no beep. The next test holds the opposite for
// data that cannot be read.
TEST_F(QSSPTextDropTest, ItemBoxesAndTagsAlone) {
    const std::vector<QSUUID> two = {QSUUIDTools::Generate(), QSUUIDTools::Generate()};
    const struct Case {
        const char* name;
        // The last case binds this reference to a temporary. Initialising the aggregate with
        // braces extends the temporary's life to that of the array, so the reference holds through
        // the loop.
        const QSFourCharCode& type;
        // A maker instead of the memory itself, since Drop takes the memory over; each case builds
        // its own when its turn comes.
        std::function<std::unique_ptr<QSMemObject>()> memory;
    } cases[] = {
        {"a box of no items", kQSItemBoxClipboardType,
         [] { return WrittenMemory([](QSOStream& s) { s.WriteInt32(0); }); }},
        // Identifiers that name no board item put nothing in.
        {"a box of two unknown items", kQSItemBoxClipboardType,
         [&] { return WrittenMemory([&](QSOStream& s) { s.WriteUUIDList(two); }); }},
        {"only the tags of script text",
         QSFourCharCode(std::string("com.quillstone.scrap.rozav.tags")),
         [] { return WrittenMemory([](QSOStream& s) { s.WriteInt32(7); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = Whole();
        EXPECT_EQ(mText->DropText(Drop(c.type, c.memory()), 12), Range(12, 12));
        EXPECT_EQ(Whole(), before);
        EXPECT_EQ(mText->GetSelection(), Range(12, 12));
        EXPECT_TRUE(mLiaison->mBeeps.empty());
    }
}

TEST_F(QSSPTextDropTest, ItemsThatCannotBeReadChangeNothingAndBeep) {
    // Made once, ahead of the cases; the last maker captures it by reference and copies from it.
    const std::unique_ptr<QSMemObject> scrap = CopyFromAnotherScript();
    const struct Case {
        const char* name;
        const QSFourCharCode& type;
        std::function<std::unique_ptr<QSMemObject>()> memory;
    } cases[] = {
        {"a box counting more items than it holds", kQSItemBoxClipboardType,
         [] { return WrittenMemory([](QSOStream& s) { s.WriteInt32(5).WriteString("x"); }); }},
        {"a box of a negative count", kQSItemBoxClipboardType,
         [] { return WrittenMemory([](QSOStream& s) { s.WriteInt32(-1); }); }},
        {"a box whose identifier is cut short", kQSItemBoxClipboardType,
         [] { return WrittenMemory([](QSOStream& s) { s.WriteInt32(1).WriteInt32(36); }); }},
        {"an empty scrap", kQSRozavScrapClipboardType,
         [] { return std::make_unique<QSMemObject>(0, 256); }},
        {"a scrap cut short", kQSRozavScrapClipboardType,
         [&] {
             auto cut = std::make_unique<QSMemObject>(0, 256);
             // The last 9 bytes are left out, so the data starts as a proper scrap and runs out
             // before its end.
             cut->Write(scrap->GetData(), scrap->GetLength() - 9);
             return cut;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The selection is set away from the drop offset 12, so a drop that moved it would show up
        // as 12 to 12 instead of 2 to 4.
        mText->Selection().SetSelection(QSRangeSpec(2, 4), false);
        // Beeps of the case before would add to the list, and the check below wants exactly one
        // entry per case.
        mLiaison->mBeeps.clear();
        const std::string before = Whole();
        NotingDelegate noting(true);
        mText->SetCommandDelegate(&noting);
        EXPECT_EQ(mText->DropText(Drop(c.type, c.memory()), 12), Range(12, 12));
        mText->SetCommandDelegate(nullptr);
        EXPECT_EQ(Whole(), before);
        EXPECT_EQ(mText->GetSelection(), Range(2, 4));
        EXPECT_EQ(mLiaison->mBeeps, std::vector<int32_t>{0});
        // No command was offered for what could not be read.
        EXPECT_TRUE(noting.mNames.empty());
    }
}

// "often " is 6 characters and goes in after "Bob ", 4 characters into the paragraph, so the
// answer is at to at + 6 and the line becomes the 16 characters of "Bob often cooks.".
TEST_F(QSSPTextDropTest, PlainTextGoesInThroughTheEngineTextsDrop) {
    const int at = Start(1) + 4;
    const Range dropped =
        mText->DropText(Drop(kQSPlainTextClipboardType, StringsMemory({"often "})), at);
    EXPECT_EQ(dropped, Range(at, at + 6));
    EXPECT_EQ(Whole().substr(size_t(Start(1)), 16), "Bob often cooks.");
}

TEST_F(QSSPTextDropTest, ABeatSentIntoAParagraph) {
    ScopedFake<QSAnalyticsTracker, RecordingTracker> tracker;
    // A cue and its line copied from another script, whose style sheets are numbered apart
    // from this one's, and a plain text with no indents.
    const std::unique_ptr<QSScript> other =
        OtherScript({{QSElement::kCharacter, "ANN"}, {QSElement::kDialogue, "Hi."}},
                    [](QSElementList& elements) {
                        QSElement prologue;
                        prologue.SetName("Prologue");
                        elements.GetElements().push_front(prologue);
                    });
    // The range 0 to 7 is all of "ANN\rHi.": three letters, the return and three more characters.
    const std::unique_ptr<QSRozavText> speech =
        other->GetSPText()->GetScrapper().CopyRangeToNewText(QSRangeSpec(0, 7), false);
    QSRozavText plain(nullptr, nullptr, nullptr, true);
    plain.InsertText("One\rTwo", range::DOCUMENT, false, false);

    const int at = Start(1) + 4; // "Bob |cooks."
    const struct Case {
        const char* name;
        // A reference, because speech serves two of the cases; a drop has to leave the item as it
        // was, and its length is read again afterwards.
        QSRozavText& item;
        // False splits the script's paragraph at the selection before the item goes in; true lets
        // the item's first paragraph carry on the one it is sent into.
        bool newParagraph;
        // The text, without its return, and the type of each paragraph from paragraph 1 on. The
        // tail "cooks." joins the item's last paragraph and takes that paragraph's type.
        std::vector<std::pair<std::string, int32_t>> after;
    } cases[] = {
        // The beat starts a paragraph of its own, and its paragraphs take the elements whose
        // formats they have.
        {"split first",
         *speech,
         false,
         {{"Bob ", QSElement::kAction},
          {"ANN", QSElement::kCharacter},
          {"Hi.cooks.", QSElement::kDialogue}}},
        // The first paragraph continues the paragraph it is sent into, as it is indented.
        {"continuing an indented first paragraph",
         *speech,
         true,
         {{"Bob ANN", QSElement::kAction}, {"Hi.cooks.", QSElement::kDialogue}}},
        // A first paragraph that is not indented has no format of an element here: it and
        // the rest take the type at the selection.
        {"continuing an unindented first paragraph",
         plain,
         true,
         {{"Bob One", QSElement::kAction}, {"Twocooks.", QSElement::kAction}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh script. The offset at was worked out once, so the rebuilt
        // text has to match the one it was taken from.
        Build(TenParagraphs());
        mText->Selection().SetSelection(QSRangeSpec(at), false);
        const Range pasted =
            mText->Scrap().DropItemRozavText(c.item, QSUUIDTools::Nil(), 0, c.newParagraph);
        // The return added by a split is not counted. In the first case "Bob \rANN\rHi.cooks."
        // gains 8 characters, but the answer spans the 7 of the item.
        EXPECT_EQ(pasted.end - pasted.start, c.item.QSRozavWrapper::GetTextLength());
        int paragraph = Start(1);
        for (const auto& [text, type] : c.after) {
            const Range shown = mText->ResolveRange(
                QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(paragraph)));
            EXPECT_EQ(mText->GetText(QSRangeSpec(shown), 0), text);
            EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(paragraph)), type)
                << text;
            // The range shown stops before the return, so one more step reaches the next
            // paragraph: "Bob " ends 4 after its start and "ANN" begins at 5.
            paragraph = shown.end + 1;
        }
    }
    // The tracker was set up outside the loop, so it holds one event for each of the three cases,
    // whether or not the paragraph was split.
    EXPECT_EQ(tracker->mEvents, std::vector<std::string>(3, "SendBeat(,)"));
}

TEST_F(QSSPTextDropTest, TheBlankParagraphsLeftBehindGiveNoElements) {
    // Eight returns after the beat's one letter are not pasted; the cue after the paragraph it
    // went into keeps its element.
    QSRozavText item(nullptr, nullptr, nullptr, true);
    item.InsertText("A\r\r\r\r\r\r\r\r", range::DOCUMENT, false, false);
    mText->Selection().SetSelection(QSRangeSpec(Start(1) + 4), false);
    // Here a type is given, where the test above passes 0. The split-off paragraph takes it,
    // though its tail "cooks." comes from an action line.
    const Range pasted =
        mText->Scrap().DropItemRozavText(item, QSUUIDTools::Nil(), QSElement::kTransition, false);
    EXPECT_EQ(pasted.end - pasted.start, 1);
    // "Bob \rAcooks." is 12 characters, so the pasted letter stands at 5 and the cue, after one
    // more return, at 13, the two offsets checked next.
    EXPECT_EQ(mText->GetText(QSRangeSpec(Start(1), Start(1) + 12), 0), "Bob \rAcooks.");
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(Start(1) + 5)),
              QSElement::kTransition);
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(Start(1) + 13)),
              QSElement::kCharacter);
}

TEST_F(QSSPTextDropTest, ThePasteSelectionSnapshot) {
    // The state with nothing saved: default ranges, type 0 and all three flags false. It has to
    // hold before the first save and again after each clear.
    const auto expectNone = [&] {
        EXPECT_EQ(mText->Scrap().GetPasteSelectionRange(), Range());
        EXPECT_EQ(mText->Scrap().GetPasteParagraphRange(), Range());
        EXPECT_EQ(mText->Scrap().GetPasteElementType(), 0);
        EXPECT_FALSE(mText->Scrap().PasteStartsParagraph());
        EXPECT_FALSE(mText->Scrap().PasteEndsParagraph());
        EXPECT_FALSE(mText->Scrap().PasteInsideParagraph());
    };
    expectNone();
    const struct Case {
        const char* name;
        // Paragraph 2 is "BOB" with its return, from Start(2) up to Start(3). A selection reaching
        // Start(3) includes the return and so counts as ending the paragraph.
        Range selection;
        bool starts, ends, inside;
    } cases[] = {
        {"the paragraph's start", {Start(2), Start(2) + 1}, true, false, false},
        {"the whole paragraph with its return", {Start(2), Start(3)}, true, true, false},
        {"inside it", {Start(2) + 1, Start(2) + 2}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mText->Selection().SetSelection(QSRangeSpec(c.selection), false);
        mText->Scrap().SavePasteSelection();
        EXPECT_EQ(mText->Scrap().GetPasteSelectionRange().start, c.selection.start);
        EXPECT_EQ(mText->Scrap().GetPasteSelectionRange().end, c.selection.end);
        // The whole paragraph is saved, return included, however little of it is selected.
        EXPECT_EQ(mText->Scrap().GetPasteParagraphRange().start, Start(2));
        EXPECT_EQ(mText->Scrap().GetPasteParagraphRange().end, Start(3));
        EXPECT_EQ(mText->Scrap().GetPasteElementType(), QSElement::kCharacter);
        EXPECT_EQ(mText->Scrap().PasteStartsParagraph(), c.starts);
        EXPECT_EQ(mText->Scrap().PasteEndsParagraph(), c.ends);
        EXPECT_EQ(mText->Scrap().PasteInsideParagraph(), c.inside);
        // The snapshot stays what it was while the text changes.
        mText->InsertText("x", QSRangeSpec(0), false, false);
        EXPECT_EQ(mText->Scrap().GetPasteParagraphRange().start, Start(2));
        mText->Scrap().ClearPasteSelection();
        expectNone();
        // The "x" put in above moved everything by one, and the selections in cases were worked
        // out before the loop, so the text is built again for the next one.
        Build(TenParagraphs());
    }
}

TEST_F(QSSPTextDropTest, BoardItemScrapsGoInAsBeatsSentIntoTheScriptOthersArePasted) {
    // A board item's whole text: a cue and its line, as another script of the same elements
    // has them.
    const std::unique_ptr<QSScript> other = OtherScript(
        {{QSElement::kCharacter, "MARY (V.O.)"}, {QSElement::kDialogue, "Always eggs."}});
    QSSPText& item = *other->GetSPText();
    const struct Case {
        const char* name;
        // The source kind set on the scrap decides the route: 2 and 3 are sent as beats and leave
        // an event, 0 is an ordinary paste and leaves none. The text and elements come out the
        // same.
        int32_t kind;
        std::vector<std::string> events;
    } cases[] = {
        {"an item dropped whole", 2, {"SendBeat(,)"}},
        {"an item's text", 3, {"SendBeat(,)"}},
        {"script text", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(TenParagraphs());
        // Made anew inside the loop, so each case sees just its own events.
        ScopedFake<QSAnalyticsTracker, RecordingTracker> tracker;
        const std::unique_ptr<QSRozavScrapText> scrap = item.GetScrapper().MakeScrap(
            QSRangeSpec(0, item.QSRozavWrapper::GetTextLength()), false);
        scrap->SetSourceKind(c.kind);
        // Into the empty paragraph made before the second scene, which the item replaces.
        const int at = Start(8);
        mText->InsertText("\r", QSRangeSpec(at), false, false);
        NotingDelegate noting(true);
        mText->SetCommandDelegate(&noting);
        const Range pasted = mText->ScrapPaste(*scrap, QSRangeSpec(at), false, false);
        mText->SetCommandDelegate(nullptr);
        EXPECT_EQ(tracker->mEvents, c.events);
        ASSERT_FALSE(noting.mNames.empty());
        // The beats too are asked for under the paste command first, so a delegate cannot tell
        // them from script text by this name.
        EXPECT_EQ(noting.mNames.front(), QSSPTextScrap::kScrapPasteCommand);
        EXPECT_EQ(pasted.start, at);
        // The item is 24 characters, 11 and 12 with a return between. One return follows at 24 and
        // the heading's "E" stands at 25, so no blank paragraph is left over.
        EXPECT_EQ(Whole().substr(size_t(at), 26), "MARY (V.O.)\rAlways eggs.\rE");
        EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(at)), QSElement::kCharacter);
        EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(at + 12)),
                  QSElement::kDialogue);
        EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(at + 25)),
                  QSElement::kSceneHeading);
    }
}
