// Renaming a character throughout a document: the script text in each case the name is
// written in, possessives, cues, scene properties and arc beats, the title page, headers,
// the completion lists, list items and the Scenes table's columns; no undo afterwards, and
// another document's history untouched.
#include "characters/QSReplaceCharacterDlg.h"

#include "core/base/QSUUID.h"
#include "core/commands/QSUndoMgr.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "core/strings/QSStringUtils.h"
#include "document/QSSPDocument.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/scenes/QSScene.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSAltManager.h"
#include "script/text/QSSPText.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/textinterface/QSEmbeddedRef.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qs::test {
namespace {

namespace range = qs::textinterface::range;

using Names = std::vector<std::string>;

// A script document of its own, as the program opens one.
class ScriptDocument : public QSNullPlatformDocument {
public:
    // The document is given a pointer to this platform object and is then stored in it. Document()
    // relies on this: the static_cast holds because nothing but a QSSPDocument is set here.
    ScriptDocument() { SetDocument(std::make_shared<QSSPDocument>(this)); }
    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*GetDocument()); }
    QSScript& Script() { return Document().GetScript(); }
    QSSPText& Text() { return *Script().GetSPText(); }

    // Works in two passes: first the whole text goes in and each paragraph's start is noted, then
    // the element types are applied at those starts. The text must not change between the passes,
    // or the noted starts would point into the wrong paragraphs.
    void Build(const std::vector<std::pair<int32_t, std::string>>& paragraphs) {
        std::vector<int> starts;
        int at = 0;
        for (size_t n = 0; n < paragraphs.size(); ++n) {
            // The last paragraph gets no \r, so the text does not end in an extra empty paragraph.
            // The whole-text comparisons below count on this.
            const std::string line = paragraphs[n].second + (n + 1 < paragraphs.size() ? "\r" : "");
            Text().InsertText(line, QSRangeSpec(at, at), false, false);
            starts.push_back(at);
            // Positions count UTF-16 units, not the bytes of the std::string. "JOSÉ\r" is 6 bytes
            // but 5 units; adding the byte length would put the start of "Hola." one too far.
            at += static_cast<int>(QSStringUtils::ToUTF16(line).size());
        }
        // An empty range at a paragraph's start is enough to name the paragraph whose type is set.
        for (size_t n = 0; n < paragraphs.size(); ++n)
            Script().ApplyElementOfType(paragraphs[n].first, QSRangeSpec(starts[n], starts[n]));
        // Comes last because scenes follow from the scene headings, whose types have just been
        // applied. The tests reach scenes by index and need the list up to date.
        Script().RebuildSceneList();
    }
};

// Keeps the names in order of arrival, so a test can check the order of the posts as well as their
// number.
class Posts : public QSObserver {
public:
    Posts() {
        for (const char* name :
             {QSNotificationNames::kTextChanged, QSNotificationNames::kCastListSortOrderChanged})
            QSNotificationCenter::The().AddObserver(this, name, nullptr);
    }
    ~Posts() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& n) override { mNames.push_back(n.GetName()); }
    Names mNames;
};

// One undo step that does nothing.
void AddUndoStep(QSScript& script) {
    // Start, handler and stop together record one step. The tests assert that the count is above
    // zero afterwards, so that a later zero, or an unchanged count, really says something about
    // the rename.
    QSUndoMgr& undo = script.GetUndoMgr();
    undo.StartUndoRecording("Typing", false, nullptr);
    undo.SetCurrentUndoHandler([](QSUndoObject&, QSUndoObject&) {});
    undo.StopUndoRecording(nullptr);
}

std::string WholeText(QSRozavText& text) {
    return text.GetText(range::DOCUMENT, 0);
}

class QSReplaceCharacterDlgTest : public EngineTextTest {
protected:
    void SetUp() override {
        // The action line holds the name as Bob, BOB and bob, in the possessive BOB'S, and inside
        // the longer word BOBBY, which must stay. OLD BOB (V.O.) has the name as one word of a
        // longer cue, and JOSÉ has a letter outside ASCII. Scene 0 is the kitchen, scene 1 the
        // garden.
        mDocument.Build({{QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
                         {QSElement::kAction, "Bob meets BOB and bob. BOBBY waits. BOB'S hat."},
                         {QSElement::kCharacter, "BOB"},
                         {QSElement::kDialogue, "Hi, Bob's here."},
                         {QSElement::kCharacter, "OLD BOB (V.O.)"},
                         {QSElement::kDialogue, "Yes."},
                         {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
                         {QSElement::kCharacter, "JOSÉ"},
                         {QSElement::kDialogue, "Hola."}});
    }
    QSScene Scene(int index) { return mDocument.Script().GetScene(index); }
    void Rename(const std::string& from, const std::string& to, bool merge = false) {
        // A fresh dialog object makes each rename, so no state is carried from one call to the
        // next within a test. The merge flag is passed in directly; no question is asked here.
        QSReplaceCharacterDlg(mDocument.Script(), &mDocument.Document().GetTitlePageText())
            .ReplaceCharacter(from, to, merge, &mDocument.Text());
    }
    static QSAttributedString Beat(const std::string& text) {
        QSAttributedString beat;
        beat.Clear();
        // The format is borrowed from a default-constructed string. front() needs that string to
        // have at least one run, even though it holds no text.
        beat.Append(text, QSAttributedString().GetRuns().front().mFormat);
        return beat;
    }

    ScriptDocument mDocument;
};

// The old name is matched whatever its case, and each match decides the case of its replacement.
// For BOB to Robert: Bob and bob both give Robert, the name as typed, while BOB gives ROBERT and
// BOB'S gives ROBERT'S. BOBBY stays because whole words are matched.
TEST_F(QSReplaceCharacterDlgTest, TheTextTakesTheNameInTheCaseOfEachMatch) {
    Posts posts;
    AddUndoStep(mDocument.Script());
    ASSERT_GT(mDocument.Script().GetUndoMgr().GetUndoCount(), 0U);
    Rename("BOB", "Robert");
    EXPECT_EQ(WholeText(mDocument.Text()),
              "INT. KITCHEN - DAY\r"
              "Robert meets ROBERT and Robert. BOBBY waits. ROBERT'S hat.\r"
              "ROBERT\r"
              "Hi, Robert's here.\r"
              "OLD ROBERT (V.O.)\r"
              "Yes.\r"
              "EXT. GARDEN - NIGHT\r"
              "JOSÉ\r"
              "Hola.");
    // Seven matches in the text still lead to one post of each kind, with the cast-list order
    // first and the text second.
    EXPECT_EQ(posts.mNames, (Names{QSNotificationNames::kCastListSortOrderChanged,
                                   QSNotificationNames::kTextChanged}));
    // The step recorded before the rename is gone, and the rename has added none of its own.
    EXPECT_EQ(mDocument.Script().GetUndoMgr().GetUndoCount(), 0U);

    Rename("JOSÉ", "Pepe");
    // The new name was typed as Pepe; the cue was in capitals, É included, so it takes PEPE.
    EXPECT_NE(WholeText(mDocument.Text()).find("\rPEPE\r"), std::string::npos);
}

TEST_F(QSReplaceCharacterDlgTest, ScenePropertiesAndArcBeatsJoin) {
    QSScene kitchen = Scene(0);
    kitchen.SetTitle("Bob cooks");
    kitchen.SetSummaryText("Bob burns the eggs.");
    kitchen.SetArcBeat("BOB", Beat("Bob worries"));
    // ROBERT joins the scene with a beat of his own before the rename, so that two beats meet
    // under one name.
    kitchen.AddCastMember("ROBERT", Beat("Robert plans"), false);
    Rename("BOB", "Robert", true);

    kitchen = Scene(0);
    EXPECT_EQ(kitchen.GetTitle(), "Robert cooks");
    EXPECT_EQ(kitchen.GetSummaryText(), "Robert burns the eggs.");
    // The beat already under the new name comes first, then a line with ---, then the beat that
    // was BOB's. The moved beat's own text is renamed as well: "Bob worries" arrives as "Robert
    // worries".
    EXPECT_EQ(kitchen.GetArcBeat("ROBERT").GetText(), "Robert plans\n---\nRobert worries");
    const QSCastList cast = kitchen.GetCastList();
    Names names;
    for (auto member = cast.Begin(); member != cast.End(); ++member)
        names.push_back(member->GetName());
    // BOB and ROBERT have become one member, and OLD BOB has followed as OLD ROBERT.
    EXPECT_EQ(names, (Names{"OLD ROBERT", "ROBERT"}));
}

TEST_F(QSReplaceCharacterDlgTest, AMergeWithoutABeatAppendsTheSeparator) {
    QSScene kitchen = Scene(0);
    kitchen.AddCastMember("ROBERT", Beat("Robert plans"), false);
    Rename("BOB", "Robert", true);
    // BOB has no beat in this scene. The separator is written all the same, with nothing after it.
    EXPECT_EQ(Scene(0).GetArcBeat("ROBERT").GetText(), "Robert plans\n---\n");
}

TEST_F(QSReplaceCharacterDlgTest, TheDocumentsOtherTextsAndListsFollow) {
    QSSPDocument& document = mDocument.Document();
    document.GetTitlePageText().InsertText("Written for BOB", QSRangeSpec(0, 0), false, false);
    QSRozavText& header = mDocument.Text().GetHeaderMgr().GetOrMakeHeaderText();
    header.InsertText("Bob draft", QSRangeSpec(0, 0), false, false);
    // BOB stands in front of ANN here, but the expected result is ANN, ROBERT: the renamed entry
    // does not keep its old place in the list.
    mDocument.Text().GetTextData().GetRavuzArazLists().mCharacters = {QSCharacter("BOB"),
                                                                      QSCharacter("ANN")};
    QSScript& script = mDocument.Script();
    const std::shared_ptr<QSListItem> beat =
        script.CreateListItem(1, QSUUIDTools::Generate());
    beat->GetAttributeValue(QSListItemKeys::kTitle)->SetValue("Bob leaves");
    // The last two columns share the title BOB and differ in type. The character and character-arc
    // columns are renamed, and the third keeps BOB, so the type decides and not the title.
    script.SetTableColumns("NavDynScenes",
                           {QSTableColumnSetting("OLD BOB", 80, "CharacterColumnType"),
                            QSTableColumnSetting("BOB", 80, "CharacterArcColumnType"),
                            QSTableColumnSetting("BOB", 80, "")});

    // Another document keeps its history.
    ScriptDocument other;
    // This document holds the old name too, so a rename that reached beyond its own document would
    // show in the text as well as in the undo count.
    other.Build({{QSElement::kAction, "BOB waits."}});
    AddUndoStep(other.Script());
    // The count is kept for comparison instead of a fixed number, because the test needs it
    // unchanged and not a certain size.
    const size_t otherSteps = other.Script().GetUndoMgr().GetUndoCount();
    ASSERT_GT(otherSteps, 0U);

    Rename("BOB", "Robert");
    EXPECT_EQ(WholeText(document.GetTitlePageText()), "Written for ROBERT");
    EXPECT_EQ(WholeText(header), "Robert draft");
    Names characters;
    for (const QSCharacter& character :
         mDocument.Text().GetTextData().GetRavuzArazLists().mCharacters)
        characters.push_back(character.GetName());
    EXPECT_EQ(characters, (Names{"ANN", "ROBERT"}));
    EXPECT_EQ(beat->GetAttributeValue(QSListItemKeys::kTitle)->GetValue(), "Robert leaves");
    const std::vector<QSTableColumnSetting> columns = script.GetTableColumns("NavDynScenes");
    ASSERT_EQ(columns.size(), 3U);
    EXPECT_EQ(columns[0].mTitle, "OLD ROBERT");
    EXPECT_EQ(columns[1].mTitle, "ROBERT");
    EXPECT_EQ(columns[2].mTitle, "BOB");
    EXPECT_EQ(WholeText(*other.Script().GetSPText()), "BOB waits.");
    EXPECT_EQ(other.Script().GetUndoMgr().GetUndoCount(), otherSteps);
}

TEST_F(QSReplaceCharacterDlgTest, AlternatesAndOmittedScenesAreRenamedToo) {
    auto alternate = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    // The alternate's words are not part of the main text. They are reached through the alternates
    // manager by the id it returns, so the rename has to visit them separately.
    alternate->InsertText("Bob, again.", QSRangeSpec(0, 0), false, false);
    QSAltManager& alternates = mDocument.Text().GetTextData().GetAltManager();
    const int id = alternates.AddAlt(alternate);
    // BOB's and OLD BOB's speeches side by side.
    const std::string before = WholeText(mDocument.Text());
    // Searching for BOB between two \r finds the cue and not the action line. find gives the \r in
    // front, so 1 is added to reach the B, and the part before it is converted because positions
    // count UTF-16 units, not bytes.
    const int cue = static_cast<int>(
        QSStringUtils::ToUTF16(before.substr(0, before.find("\rBOB\r") + 1)).size());
    ASSERT_EQ(
        mDocument.Text().DualDialogues().InsertDualDialogue(QSPositionSpec(cue), false, 0, false),
        cue);
    // JOSÉ's cue stands in this scene alone, so the next rename has to reach text that is omitted
    // at that moment. The result is checked after Unomit at the end.
    Scene(1).Omit();
    Rename("JOSÉ", "Pepe");
    // Renaming JOSÉ leaves an alternate that does not mention him as it was.
    EXPECT_EQ(WholeText(*alternates.FindAlt(id)), "Bob, again.");
    Rename("BOB", "Robert");
    EXPECT_EQ(WholeText(*alternates.FindAlt(id)), "Robert, again.");
    // The names before it grew, so the dual dialogue is found again.
    int at = 0;
    mDocument.Text().Embedded().FindEmbeddedRef(QSDirection::kForward, at,
                                                QSEmbeddedRef::kDualDialogue);
    // The four matches in the action line each grow by three letters, so the dual dialogue now
    // starts 12 units after the old position.
    ASSERT_GT(at, cue);
    const QSEmbeddedDualDialogue both(&mDocument.Text(),
                                      mDocument.Text().Embedded().GetEmbedRecordAt(at));
    // The lengths 7 and 18 are those of the expected cues with their \r, so each comparison covers
    // exactly the first paragraph of its side.
    EXPECT_EQ(WholeText(*both.GetLeftText()).substr(0, 7), "ROBERT\r");
    EXPECT_EQ(WholeText(*both.GetRightText()).substr(0, 18), "OLD ROBERT (V.O.)\r");
    Scene(1).Unomit();
    EXPECT_NE(WholeText(mDocument.Text()).find("\rPEPE\rHola."), std::string::npos);
}

TEST_F(QSReplaceCharacterDlgTest, AnotherTextChangesNothingAndPostsNothing) {
    Posts posts;
    QSRozavText plain(nullptr, nullptr, nullptr, true);
    plain.InsertText("BOB", QSRangeSpec(0, 0), false, false);
    // The text passed in is not the script's own, and there is no title page text. The call must
    // accept the null pointer and leave even a text that is exactly the old name alone.
    QSReplaceCharacterDlg(mDocument.Script(), nullptr)
        .ReplaceCharacter("BOB", "Robert", false, &plain);
    EXPECT_EQ(WholeText(plain), "BOB");
    EXPECT_TRUE(posts.mNames.empty());
    // Nothing stays held back.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kTextChanged, nullptr);
    // Exactly one name shows two things: posting works again at once, and no post held back by the
    // call above arrives late.
    EXPECT_EQ(posts.mNames.size(), 1U);
}

} // namespace
} // namespace qs::test
