/*
 * Reads script files into documents, checks what reached the script, its text and its managers,
 * and saves them again to compare the bytes. Input comes from fixtures, from the examples or from
 * strings written to the test's folder, and every save lands in that folder, where a later save
 * under the same name replaces it. Where an input is not already in the form the writer gives, the
 * first save is the baseline and a second read and save must repeat it. The examples that are in
 * that form are compared with their own bytes. Identifiers of tracked changes differ from save to
 * save, so they are made stable before such files are compared.
 */
#include "xml/documents/QSSPXMLDocument.h"

#include "core/base/QSException.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriter.h"
#include "core/documents/QSWriterManager.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSProgressMessages.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/pages/QSWatermark.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/text/QSSPText.h"
#include "support/core/FakeCollabController.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/xml/StableMarkupIds.h"
#include "support/xml/documents/ScriptLines.h"
#include "support/xml/documents/XMLDocumentFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "text/spelling/QSSpellCheckDocData.h"
#include "xmltree/QSXMLUserDataCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

using Line = ScriptLine;

class QSSPXMLDocumentTest : public XMLDocumentTest {
protected:
    // Each call reads into a document of its own, so what it saves can come only from the file and
    // not from state the caller's document still holds.
    std::string ReadAndSaved(const QSFile& file, const std::string& savedName) {
        ScriptDocument document;
        document.Get().ReadXMLFile(file);
        document.Get().SaveToFile(File(savedName));
        return mFolder.ReadFile(savedName);
    }
};

// One line of each kind a short scene needs. The action holds a character of four UTF-8 bytes, so
// a trip through a file also covers text whose positions are not its bytes.
const std::vector<Line> kScene = {
    {QSElement::kSceneHeading, "INT. KITCHEN - NIGHT"},
    {QSElement::kAction, "Bob stirs a pot \xF0\x9F\x8D\xB2."},
    {QSElement::kCharacter, "BOB"},
    {QSElement::kParenthetical, "(tasting)"},
    {QSElement::kDialogue, "Needs salt."},
    {QSElement::kTransition, "CUT TO:"},
};

} // namespace

TEST_F(QSSPXMLDocumentTest, AScriptIsSavedAndReadBackAndSavesTheSameBytes) {
    ScriptDocument written;
    AppendLines(written.Get(), kScene);
    // Marked as changed first, so that the check after the save shows that saving cleared the
    // mark.
    written.Get().SetModified(true);
    written.Get().SaveToFile(File("first.qsx"));
    EXPECT_FALSE(written.Get().IsModified());
    const std::string first = mFolder.ReadFile("first.qsx");
    EXPECT_NE(first.find("<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\">"),
              std::string::npos);
    // What was saved parses again with the hardened settings.
    EXPECT_NE(ParsedTree(first), nullptr);

    ScriptDocument read;
    // Recording starts before the read, and the list is compared whole below: the notification
    // must come exactly once.
    NotificationRecorder loaded({QSNotificationNames::kScriptLoaded});
    read.Get().ReadXMLFile(File("first.qsx"));
    EXPECT_EQ(LinesOf(*read.Get().GetSPText()), kScene);
    EXPECT_TRUE(read.Get().GetScript().IsLoaded());
    EXPECT_EQ(loaded.mSeen, std::vector<std::string>{QSNotificationNames::kScriptLoaded});
    // The comparison begins here because second.qsx and third.qsx both come from documents that
    // were read, while first.qsx came from one built in memory.
    read.Get().SaveToFile(File("second.qsx"));
    EXPECT_EQ(ReadAndSaved(File("second.qsx"), "third.qsx"), mFolder.ReadFile("second.qsx"));
}

TEST_F(QSSPXMLDocumentTest, SectionsThisBuildDoesNotReadAreKeptAtTheirPlace) {
    const QSFile source(QSFileSpec(FixturePath("script-with-sections-this-build-keeps.qsx")));
    ScriptDocument document;
    document.Get().ReadXMLFile(source);
    EXPECT_EQ(LinesOf(*document.Get().GetSPText()),
              (std::vector<Line>{{QSElement::kSceneHeading, "INT. ROOM - DAY"},
                                 {QSElement::kAction, "Ann waits."},
                                 {QSElement::kCharacter, "ANN"},
                                 {QSElement::kDialogue, "Well?"}}));
    // The number of a scene is held by the paragraph run at its heading, here at position 0, and
    // not by the text, which holds the bare heading.
    const QSSPParagraphRun* scene =
        document.Get().GetSPText()->GetTextData().GetParagraphDataMgr().FindRunAt(
            QSPositionSpec(0));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetNumber(), "1");

    document.Get().SaveToFile(File("saved.qsx"));
    const std::string saved = WithoutLayout(mFolder.ReadFile("saved.qsx"));
    // Each search starts where the last part was found, so the list below fixes the order of the
    // sections as well as their presence. A new section has to be put at its place in the list.
    size_t at = 0;
    for (const char* part :
         {"<Content>", "<PageLayout BackgroundColor=", "<UserDocumentData Kind=\"first\">",
          "<ElementSettings", "<TitlePage><HeaderAndFooter", "A TITLE</Text>",
          "<MoresAndContinueds", "<LockedPages",
          // Its one writer, whom no change names, is not kept.
          "<Writers/>", "<WriterMarkup State=\"Off\"", "<TagData>",
          "<FromALaterVersion Flag=\"Yes\"><Inner>text</Inner>"}) {
        SCOPED_TRACE(part);
        const size_t found = saved.find(part, at);
        ASSERT_NE(found, std::string::npos) << saved;
        at = found;
    }
    // Read again and saved, the file keeps its bytes.
    EXPECT_EQ(ReadAndSaved(File("saved.qsx"), "again.qsx"), mFolder.ReadFile("saved.qsx"));
}

// Follows the revision sets from the file to the text's revision manager and back. The saved
// attributes repeat the values checked on the manager, so a change in how one is stored has to be
// made on both sides.
TEST_F(QSSPXMLDocumentTest, TheRevisionSetsReachTheScriptTextAndSaveTheSameBytesAgain) {
    const QSFile source(QSFileSpec(FixturePath("script-with-revision-sets-and-marked-text.qsx")));
    ScriptDocument document;
    document.Get().ReadXMLFile(source);
    QSSPText& text = *document.Get().GetSPText();
    QSRevisionMgr& revisions = text.GetTextData().GetRevisionMgr();
    // Asserted, not expected, because the checks that follow ask for the active one of these sets.
    ASSERT_EQ(revisions.GetRevisions()->size(), 2u);
    EXPECT_EQ(revisions.GetActiveRevision().GetName(), "Second Blue Pages");
    EXPECT_TRUE(revisions.GetRevisionMode());
    EXPECT_TRUE(revisions.GetShowPageColor()) << "it follows revision mode";
    // The file holds the location as 7.50 and the manager as 540, which is 7.50 times 72: inches
    // outside, points inside.
    EXPECT_EQ(revisions.GetMarkLocation(), 540);
    EXPECT_EQ(revisions.GetRevisionsShown(), QSRevisionMgr::kAll);
    // Asked over the whole text, so this tells that marks on the text itself were read, not just
    // the list of sets.
    EXPECT_EQ(text.PageNumbers().GetHighestRevisionInRange({0, text.GetTextLength()}), 1);

    document.Get().SaveToFile(File("saved.qsx"));
    const std::string saved = WithoutLayout(mFolder.ReadFile("saved.qsx"));
    // A missing element gives npos, the largest size_t, so the EXPECT_LT below fails for it as
    // well. The sets need a check of their own, since npos on that side would pass.
    const size_t locked = saved.find("<LockedPages/>");
    const size_t sets = saved.find("<Revisions ActiveSet=\"4\" Location=\"7.50\" "
                                   "RevisionMode=\"Yes\" RevisionsShown=\"All\" "
                                   "ShowPageColor=\"Yes\"><Revision");
    ASSERT_NE(sets, std::string::npos) << saved;
    EXPECT_LT(locked, sets);
    EXPECT_EQ(ReadAndSaved(File("saved.qsx"), "again.qsx"), mFolder.ReadFile("saved.qsx"));
}

TEST_F(QSSPXMLDocumentTest, TheDeletedTextPlacesReachTheScriptAndAreSavedOnceAfterRevisions) {
    const QSFile source(QSFileSpec(FixturePath("deleted-text-repeated-and-unusable-places.qsx")));
    ScriptDocument document;
    document.Get().ReadXMLFile(source);
    std::vector<std::pair<int, int>> places;
    // The runs are turned into pairs of location and revision identifier so that one comparison
    // checks their number, order and values. Of all the places in the fixture two are left:
    // revision 1 at 0 and revision 2 at 16.
    for (const QSDeletionRun& run : document.Get().GetScript().GetDeletionMgr().GetRuns())
        places.emplace_back(run.GetLocation(), run.GetRevisionID());
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{0, 1}, {16, 2}}));

    document.Get().SaveToFile(File("saved.qsx"));
    const std::string saved = WithoutLayout(mFolder.ReadFile("saved.qsx"));
    const size_t revisions = saved.find("<Revisions ");
    // The text searched for runs from the opening to the closing tag without a gap, so a third
    // place, a repeat or another order of attributes would make the search fail.
    const size_t deletions = saved.find("<DeletedText><DeletedTextLocation Offset=\"0\" "
                                        "RevisionID=\"1\"/><DeletedTextLocation Offset=\"16\" "
                                        "RevisionID=\"2\"/></DeletedText>");
    ASSERT_NE(revisions, std::string::npos) << saved;
    ASSERT_NE(deletions, std::string::npos) << saved;
    EXPECT_LT(revisions, deletions);
    EXPECT_EQ(ReadAndSaved(File("saved.qsx"), "again.qsx"), mFolder.ReadFile("saved.qsx"));
}

// Two fixtures with their sections in different orders must give the same bytes: the order in a
// saved file is the writer's own and nothing of the order read survives.
TEST_F(QSSPXMLDocumentTest, TheOrderOfTheRootsChildrenDoesNotMatter) {
    EXPECT_EQ(ReadAndSaved(QSFile(QSFileSpec(FixturePath("script-with-reversed-sections.qsx"))),
                           "from-reversed.qsx"),
              ReadAndSaved(QSFile(QSFileSpec(
                               FixturePath("script-with-sections-this-build-keeps.qsx"))),
                           "from-fixture.qsx"));
}

// Without a Content element there are no paragraphs to read, yet the read must still run to its
// end and mark the script as loaded, leaving a text of length 0.
TEST_F(QSSPXMLDocumentTest, ARootWithoutChildrenReadsAnEmptyLoadedScript) {
    mFolder.WriteFile("empty.qsx",
                      "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"/>");
    ScriptDocument document;
    document.Get().ReadXMLFile(File("empty.qsx"));
    EXPECT_EQ(document.Get().GetSPText()->GetTextLength(), 0);
    EXPECT_TRUE(document.Get().GetScript().IsLoaded());
}

// A script another program wrote may hold a paragraph's text, or part of it, as a section of
// character data: the text is read whole and saved as ordinary text.
TEST_F(QSSPXMLDocumentTest, TextWrittenAsCharacterDataIsReadWholeAndSavedAsText) {
    // The first paragraph mixes a character data section with plain text, so two pieces have to be
    // joined; the second is such a section alone. The bare ampersand is allowed inside the section
    // and has to be escaped once it is saved as ordinary text.
    mFolder.WriteFile("sections.qsx",
                      "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>"
                      "<Paragraph Type=\"Action\"><Text><![CDATA[Wind & rain]]> at the glass."
                      "</Text></Paragraph><Paragraph Type=\"Character\"><Text><![CDATA[ORLA]]>"
                      "</Text></Paragraph></Content></Quillstone>");
    ScriptDocument document;
    document.Get().ReadXMLFile(File("sections.qsx"));
    const std::vector<Line> expected = {{QSElement::kAction, "Wind & rain at the glass."},
                                        {QSElement::kCharacter, "ORLA"}};
    EXPECT_EQ(LinesOf(*document.Get().GetSPText()), expected);
    document.Get().SaveToFile(File("saved.qsx"));
    const std::string saved = mFolder.ReadFile("saved.qsx");
    EXPECT_EQ(saved.find("CDATA"), std::string::npos);
    EXPECT_NE(saved.find("Wind &amp; rain at the glass."), std::string::npos);
    // The saved form is read once more, so that the escaped ampersand is shown to come back as one
    // character.
    ScriptDocument reopened;
    reopened.Get().ReadXMLFile(File("saved.qsx"));
    EXPECT_EQ(LinesOf(*reopened.Get().GetSPText()), expected);
}

TEST_F(QSSPXMLDocumentTest, TheFilesPageSettingsReachTheScriptAndItsTitlePage) {
    // The title page and the page settings stand before the script's paragraphs, and the title
    // page has a Content of its own, which must not be taken for the script's.
    mFolder.WriteFile(
        "pages.qsx",
        "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\">"
        "<TitlePage><Content><Paragraph><Text>A TITLE</Text></Paragraph></Content></TitlePage>"
        "<PageLayout TopMargin=\"90\"><PageSize Width=\"8.26\" Height=\"11.69\"/></PageLayout>"
        "<HeaderAndFooter HeaderVisible=\"No\"/>"
        "<Content><Paragraph Type=\"Scene Heading\"><Text>INT. ONE - DAY</Text></Paragraph>"
        "<Paragraph Type=\"Scene Heading\"><Text>EXT. TWO - NIGHT</Text></Paragraph></Content>"
        "</Quillstone>");
    ScriptDocument document;
    document.Get().ReadXMLFile(File("pages.qsx"));
    QSSPText& text = *document.Get().GetSPText();
    EXPECT_EQ(text.GetTopMargin(), 90);
    EXPECT_FALSE(text.GetHeaderMgr().GetDrawHeader());
    // A4 is 210 by 297 mm, or 8.27 by 11.69 inches. The file's width of 8.26 is slightly under
    // that, so the paper is named by nearness and not by equal numbers.
    EXPECT_EQ(text.GetPaperName(), "A4");
    QSMultiPageText& titlePage = document.Get().GetTitlePageText();
    // The title page gives no paper size in the file and takes the script's. Its length of 7 is "A
    // TITLE" with no paragraph end after it.
    EXPECT_EQ(titlePage.GetPaperName(), text.GetPaperName());
    EXPECT_EQ(titlePage.GetTextLength(), 7);
    EXPECT_EQ(document.Get().GetScript().GetSceneCount(), 2);
}

// Ann renamed herself and chose another colour since she last saved: her changes carry the name
// she has now, on screen and in the next save, and Ben's entry is as he left it.
TEST_F(QSSPXMLDocumentTest, TheWriterAtWorkIsListedAsTheyAreNow) {
    // The fake writer has to be in place before the file is read. It shares the identifier
    // "ann-id" with the file's first writer but has another name and colour, so only the
    // identifier can match the two.
    const ScopedFake<QSWriter, QSWriter> ann("Ann Lee", QSColor(0, 0xFFFF, 0), "ann-id");
    ScriptDocument document;
    document.Get().ReadXMLFile(
        QSFile(QSFileSpec(FixturePath("script-with-two-writers-tracked-changes.qsx"))));
    QSWriterManager& writers = *document.Get().GetWriterManager();
    // Writer numbers start at 1. The writer at work is matched to the first entry, which then
    // answers with the new name, while the second stays as it was read.
    EXPECT_EQ(writers.GetCurrentWriterIndex(), 1);
    EXPECT_EQ(writers.GetWriter(1).GetName(), "Ann Lee");
    EXPECT_EQ(writers.GetWriter(2).GetName(), "Ben");

    document.Get().SetModified(true);
    document.Get().SaveToFile(File("renamed.qsx"));
    const std::string saved = mFolder.ReadFile("renamed.qsx");
    // A colour is written as four hexadecimal digits for each of red, green and blue, so
    // QSColor(0, 0xFFFF, 0) becomes #0000FFFF0000.
    EXPECT_NE(saved.find("<Writer Color=\"#0000FFFF0000\" Id=\"ann-id\" Name=\"Ann Lee\"/>"),
              std::string::npos);
    EXPECT_NE(saved.find("<Writer Color=\"#00000000FFFF\" Id=\"ben-id\" Name=\"Ben\"/>"),
              std::string::npos);
}

TEST_F(QSSPXMLDocumentTest, TwoWritersTrackedChangesAreReadWithTrackingOffAndSavedAgain) {
    ScriptDocument document;
    document.Get().ReadXMLFile(
        QSFile(QSFileSpec(FixturePath("script-with-two-writers-tracked-changes.qsx"))));
    EXPECT_TRUE(document.Get().GetUnreadContent().empty());
    // State 0 is tracking switched off, which the save below writes as "Off". The marks are still
    // read and kept: tracking decides about new changes, not about those in the file.
    EXPECT_EQ(document.Get().GetTrackingState(), 0);
    const QSWriterManager& writers = *document.Get().GetWriterManager();
    ASSERT_EQ(writers.GetWriterCount(), 2u);
    EXPECT_EQ(writers.FindWriterIndex("ann-id"), 1);
    EXPECT_EQ(writers.FindWriterIndex("ben-id"), 2);
    // Each row is a range of the script, its end not included, with the writers its text must
    // name. The deletion 36 to 41 thus meets the unmarked 41 to 46 without overlapping it. The
    // last row carries two writers at once: Ben, number 2, added the text and Ann, number 1,
    // deleted it.
    const struct {
        const char* name;
        int start, end;
        int added, deleted; // writer numbers, 0 for none
    } marks[] = {
        {"Ann's insertion", 11, 22, 1, 0},
        {"Ben's deletion", 36, 41, 0, 2},
        {"a markup naming no writer leaves no mark", 41, 46, 0, 0},
        {"Ben's insertion that Ann deleted", 47, 58, 2, 1},
    };
    QSSPText& text = *document.Get().GetSPText();
    for (const auto& mark : marks) {
        SCOPED_TRACE(mark.name);
        const QSFontDesc desc = text.GetFontSpec(QSRangeSpec(mark.start, mark.end));
        // The number is read only where the range has one; otherwise 0 is compared, which no
        // writer has because they count from 1.
        EXPECT_EQ(desc.HasTrackedAdditionNumber() ? desc.GetTrackedAdditionNumber() : 0,
                  mark.added);
        EXPECT_EQ(desc.HasTrackedDeletionNumber() ? desc.GetTrackedDeletionNumber() : 0,
                  mark.deleted);
    }
    EXPECT_EQ(text.GetFontSpec(QSRangeSpec(11, 22)).GetTrackedAdditionTimestamp(), 1700000000);

    document.Get().SaveToFile(File("saved.qsx"));
    // The identifiers become markup-1, markup-2 and so on. Four marks survive the read, and the
    // first and last of them are Ann's insertion and her deletion of Ben's text, the two looked
    // for below.
    const std::string saved = WithStableMarkupIds(mFolder.ReadFile("saved.qsx"));
    for (const char* part :
         {"<Writer Color=\"#FFFF00000000\" Id=\"ann-id\" Name=\"Ann\"/>",
          "<WriterMarkup State=\"Off\">",
          "<Markup Id=\"markup-1\" Type=\"TextAdded\" WriterId=\"ann-id\"/>",
          "<Markup Id=\"markup-4\" Type=\"TextDeleted\" WriterId=\"ann-id\"/>"}) {
        SCOPED_TRACE(part);
        EXPECT_NE(saved.find(part), std::string::npos) << saved;
    }
    // The markup that named an unlisted writer left no mark on the text, so nothing of it may come
    // back in the save.
    EXPECT_EQ(saved.find("nobody"), std::string::npos) << saved;
    // These two checks hold together: were the writers missing, npos would pass as the right side
    // of the first but fail as the left side of the second.
    EXPECT_LT(saved.find("</Content>"), saved.find("<Writers>"));
    EXPECT_LT(saved.find("<Writers>"), saved.find("<WriterMarkup"));
    // Reopened, the script saves the same bytes but for the fresh identifiers of its marks.
    EXPECT_EQ(WithStableMarkupIds(ReadAndSaved(File("saved.qsx"), "again.qsx")), saved);
}

TEST_F(QSSPXMLDocumentTest, TheTrackingStateIsSavedAndReadBack) {
    // Tracking that is on takes in the writer at the keyboard.
    ScopedFake<QSWriter, QSWriter> currentWriter{"Me", QSWriter::GetDefaultColor(), "id-me"};
    // Every value is spelled as uint8_t so that the braced list has one type. Each state gets two
    // fresh documents, one to write it and one to read it, so no round can see the state of the
    // round before.
    for (const uint8_t state : {uint8_t{0}, uint8_t{1}, QSChangeTracker::kSuspended}) {
        SCOPED_TRACE(static_cast<int>(state));
        ScriptDocument written;
        AppendLines(written.Get(), kScene);
        written.Get().SetTrackingState(state);
        written.Get().SaveToFile(File("state.qsx"));
        ScriptDocument read;
        read.Get().ReadXMLFile(File("state.qsx"));
        EXPECT_EQ(read.Get().GetTrackingState(), state);
    }
}

TEST_F(QSSPXMLDocumentTest, TheSampleScriptReadsAndSavesItsOwnBytes) {
    const std::filesystem::path sample =
        std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx";
    ScriptDocument document;
    document.Get().ReadXMLFile(QSFile(QSFileSpec(sample)));
    const std::vector<Line> lines = LinesOf(*document.Get().GetSPText());
    // Asserted before single lines are taken by index, since an index past the end of the vector
    // is undefined.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], (Line{QSElement::kSceneHeading, "INT. LIGHTHOUSE KITCHEN - NIGHT"}));
    EXPECT_EQ(lines[3], (Line{QSElement::kParenthetical, "(without turning)"}));
    EXPECT_EQ(lines[8], (Line{QSElement::kTransition, "CUT TO:"}));
    EXPECT_TRUE(document.Get().GetUnreadContent().empty());
    document.Get().SaveToFile(File("sample.qsx"));
    // Opened as binary so that no platform changes the line ends before the bytes are compared.
    std::ifstream in(sample, std::ios::binary);
    EXPECT_EQ(mFolder.ReadFile("sample.qsx"), std::string(std::istreambuf_iterator<char>(in), {}));
}

// Empty when the two texts are equal, else their first lines that differ, with the line number.
std::string FirstDifference(const std::string& saved, const std::string& original) {
    // std::getline drops the line end, so a last line with and without one gives the same entry.
    // The return at the end of the function catches that difference.
    const auto lines = [](const std::string& text) {
        std::vector<std::string> all;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            all.push_back(line);
        return all;
    };
    const std::vector<std::string> a = lines(saved);
    const std::vector<std::string> b = lines(original);
    // Runs to the longer of the two, with an empty string for a line that one side lacks, so added
    // or lost lines at the end are reported too. Extra lines that are themselves empty look equal
    // here and are left to the last comparison.
    for (size_t n = 0; n < std::max(a.size(), b.size()); ++n) {
        const std::string& mine = n < a.size() ? a[n] : std::string();
        const std::string& theirs = n < b.size() ? b[n] : std::string();
        if (mine != theirs)
            return "line " + std::to_string(n + 1) + ": saved " + mine + "\n  was " + theirs;
    }
    // Reached when no line differs. The texts can still be unequal: "a" and "a" with a line end
    // after it both split into the one line "a".
    return saved == original ? std::string() : "the same lines, other bytes";
}

// Four letters of a word in every paragraph of plain letters that has one, marked misspelt as
// the live checker marks them; answers how many were marked.
size_t MarkWordsMisspelt(QSSPText& text) {
    // The words are collected first and marked after the visit is over, so that the text is not
    // changed while its paragraphs are being walked.
    std::vector<QSGenericRange<int>> words;
    text.Elements().VisitElements(
        QSDirection::kForward, text.ResolveRange(range::DOCUMENT),
        [&](const QSGenericRange<int>& paragraph, int32_t, const QSElement&) {
            const std::string characters = text.GetText(QSRangeSpec(paragraph), 0);
            // Only where a position is a byte.
            if (characters.size() != size_t(paragraph.end - paragraph.start))
                return kVisitContinue;
            // Counts letters in a row, and any other character sets it back to 0. In "At the door"
            // it reaches 2, then 3, then 4 at index 10, which marks 7 to 11, the word "door". The
            // loop ends at 4, so a paragraph gets at most one mark.
            int letters = 0;
            for (size_t at = 0; at < characters.size() && letters < 4; ++at) {
                // The cast is needed because std::isalpha is undefined for the negative values a
                // plain char can have.
                const bool letter = std::isalpha(static_cast<unsigned char>(characters[at])) != 0;
                letters = letter ? letters + 1 : 0;
                if (letters == 4)
                    words.push_back({paragraph.start + int(at) - 3, paragraph.start + int(at) + 1});
            }
            return kVisitContinue;
        });
    // The style carries just the misspelt adornment.
    for (const QSGenericRange<int>& word : words)
        text.ApplyFontSpec(QSFontDesc::MakeAdornmentStyle(QSStyleEntries::kMisspelledAdornment),
                           QSRangeSpec(word), false);
    return words.size();
}

// The live spelling checker's marks are drawn, never stored: each example saved with a word of
// every paragraph marked gives the bytes it gives unmarked.
TEST_F(QSSPXMLDocumentTest, ValuesTheScriptCannotKeepAreDroppedSoTheSaveSavesItsOwnBytes) {
    const struct {
        const char* fixture;
        const char* notSaved;
    } cases[] = {
        // Sizes past the 16 bits a text keeps, which came back negative and then as the default.
        {"footer-run-sized-beyond-what-a-text-keeps.qsx", "Size=\"-"},
        // The holder's one value is of a trait refused for its empty name: the next open would
        // make no holder of it.
        {"holder-whose-only-value-is-of-a-refused-trait.qsx", "<Holder "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        // The fixture holds a value that has to be dropped, so it cannot serve as the baseline.
        // The first save does, once it is shown to lack that value.
        const std::string saved =
            ReadAndSaved(QSFile(QSFileSpec(FixturePath(c.fixture))), "saved.qsx");
        EXPECT_EQ(saved.find(c.notSaved), std::string::npos);
        EXPECT_EQ(FirstDifference(ReadAndSaved(File("saved.qsx"), "again.qsx"), saved), "");
    }
}

// Each example is saved twice, with and without marks, and the two saves are compared with each
// other, so an example need not be in the exact form the writer gives.
TEST_F(QSSPXMLDocumentTest, EveryExampleSavesTheSameBytesWithItsWordsMarkedMisspelt) {
    const FakePreferences preferences;
    int examples = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(QS_SOURCE_DIR) / "examples")) {
        if (entry.path().extension() != ".qsx")
            continue;
        ++examples;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        // Indexed by the bool of the loop: 0 holds the unmarked save and 1 the marked one.
        std::string saved[2];
        for (const bool marked : {false, true}) {
            ScriptDocument document;
            document.Get().ReadXMLFile(QSFile(QSFileSpec(entry.path())));
            if (marked) {
                // An example in which nothing was marked would give two equal saves and prove
                // nothing, so at least one mark is required.
                ASSERT_GT(MarkWordsMisspelt(*document.Get().GetSPText()), 0u);
            }
            // Set in both rounds, so that the marks are the one difference between the two
            // documents.
            document.Get().SetModified(true);
            document.Get().SaveToFile(File(name));
            saved[marked] = WithStableMarkupIds(mFolder.ReadFile(name));
        }
        EXPECT_EQ(FirstDifference(saved[true], saved[false]), "");
    }
    // An empty directory would pass the loop without a single comparison; this count keeps that
    // from going unseen.
    EXPECT_GE(examples, 6);
}

TEST_F(QSSPXMLDocumentTest, TheDualDialogueExampleKeepsItsObjectsAndSavesItsOwnBytes) {
    const std::filesystem::path example =
        std::filesystem::path(QS_SOURCE_DIR) / "examples/dual-dialogue.qsx";
    ScriptDocument document;
    document.Get().ReadXMLFile(QSFile(QSFileSpec(example)));
    EXPECT_TRUE(document.Get().GetUnreadContent().empty());
    QSSPText& text = *document.Get().GetSPText();
    // Gathered in the order the objects stand in the text, so the comparison below fixes their
    // sequence: the omitted scene lies between the two dual dialogues.
    std::vector<int> kinds;
    text.Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, text.ResolveRange(range::DOCUMENT),
        [&](const QSRozavEmbeddedRef& object, int) { kinds.push_back(object.GetKind()); });
    EXPECT_EQ(kinds, (std::vector<int>{QSEmbeddedRef::kDualDialogue, QSEmbeddedRef::kOmittedScene,
                                       QSEmbeddedRef::kDualDialogue}));
    // Even a document marked as changed has to give the example's own bytes, so the equality does
    // not depend on the script counting as untouched.
    document.Get().SetModified(true);
    document.Get().SaveToFile(File("dual-dialogue.qsx"));
    std::ifstream in(example, std::ios::binary);
    EXPECT_EQ(mFolder.ReadFile("dual-dialogue.qsx"),
              std::string(std::istreambuf_iterator<char>(in), {}));
}

TEST_F(QSSPXMLDocumentTest, WhileTheParagraphsAreReadOnlyProgressReachesObservers) {
    std::string file =
        "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>";
    for (int n = 0; n < 30; ++n)
        file += "<Paragraph Type=\"Action\"><Text>Line.</Text></Paragraph>";
    mFolder.WriteFile("long.qsx", file + "</Content></Quillstone>");
    // The style change is listed though none is expected: the recorder has to listen for it so
    // that one sent during the read would show up in the loop below.
    NotificationRecorder seen({QSNotificationNames::kParagraphStyleIdChanged,
                               QSProgressMessages::kIncrementProgress});
    ScriptDocument document;
    document.Get().ReadXMLFile(File("long.qsx"));
    // Each of the 30 paragraphs is the five characters of "Line." and a paragraph end, but the
    // last has no end: 30 * 6 - 1 = 179.
    EXPECT_EQ(document.Get().GetSPText()->GetTextLength(), 30 * 6 - 1);
    // Without this the loop would pass on an empty list, though no progress had been sent at all.
    ASSERT_FALSE(seen.mSeen.empty());
    for (const std::string& name : seen.mSeen)
        EXPECT_EQ(name, QSProgressMessages::kIncrementProgress);
}

TEST_F(QSSPXMLDocumentTest, MutatedScriptsAreReadOrRefusedNeverACrash) {
    std::ifstream in(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx",
                     std::ios::binary);
    const std::string valid{std::istreambuf_iterator<char>(in), {}};
    // The seeds are fixed and the current one is traced, so a failure names the seed to try again.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        mFolder.WriteFile("mutated.qsx", Mutated(valid, seed));
        ScriptDocument document;
        // A damaged file may be read and saved or refused, and both calls may refuse it. A refusal
        // has to be a QSException with a message; an exception of another type is not caught here
        // and fails the test.
        try {
            document.Get().ReadXMLFile(File("mutated.qsx"));
            document.Get().SaveToFile(File("saved.qsx"));
        } catch (const QSException& failure) {
            EXPECT_FALSE(failure.GetMessage().empty());
        }
    }
}

TEST_F(QSSPXMLDocumentTest, AFirstVersionFilesAutomaticCastListDecidesItsParagraphsElements) {
    struct Case {
        const char* name;
        int version;
        const char* pageLayout;
        // The element expected for the paragraph that the file calls "Cast List"; shot is the one
        // expected for the paragraph it calls "Shot".
        int32_t castList;
        int32_t shot;
    };
    // In a version 1 file, a list turned off makes "Cast List" paragraphs General. A list kept in
    // "Shot" does the same and also makes "Shot" paragraphs the cast list. With no page layout, an
    // empty element name or the list in its own element, both types stay as written. From version
    // 2 the setting no longer changes them, though that row both turns the list off and names
    // "Shot".
    const Case cases[] = {
        {"turned off", 1,
         "<PageLayout><AutoCastList AutomaticallyGenerate=\"No\" "
         "CastListElement=\"Cast List\"/></PageLayout>",
         QSElement::kGeneral, QSElement::kShot},
        {"listed in another element", 1,
         "<PageLayout><AutoCastList AutomaticallyGenerate=\"Yes\" "
         "CastListElement=\"Shot\"/></PageLayout>",
         QSElement::kGeneral, QSElement::kCastList},
        {"on in its own element", 1,
         "<PageLayout><AutoCastList AutomaticallyGenerate=\"Yes\" "
         "CastListElement=\"Cast List\"/></PageLayout>",
         QSElement::kCastList, QSElement::kShot},
        {"without a page layout", 1, "", QSElement::kCastList, QSElement::kShot},
        {"an empty element name", 1,
         "<PageLayout><AutoCastList CastListElement=\"\"/></PageLayout>", QSElement::kCastList,
         QSElement::kShot},
        {"a later version", 2,
         "<PageLayout><AutoCastList AutomaticallyGenerate=\"No\" "
         "CastListElement=\"Shot\"/></PageLayout>",
         QSElement::kCastList, QSElement::kShot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mFolder.WriteFile("cast.qsx",
                          "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"" +
                              std::to_string(c.version) + "\">" + c.pageLayout +
                              "<Content><Paragraph Type=\"Cast List\"><Text>MARA</Text></Paragraph>"
                              "<Paragraph Type=\"Shot\"><Text>ON THE LAMP</Text></Paragraph>"
                              "<Paragraph Type=\"Action\"><Text>Dark.</Text></Paragraph>"
                              "</Content></Quillstone>");
        ScriptDocument document;
        document.Get().ReadXMLFile(File("cast.qsx"));
        EXPECT_EQ(LinesOf(*document.Get().GetSPText()),
                  (std::vector<Line>{{c.castList, "MARA"},
                                     {c.shot, "ON THE LAMP"},
                                     {QSElement::kAction, "Dark."}}));
    }
}

TEST_F(QSSPXMLDocumentTest, TheIgnoredWordsAndRangesAreSavedWithTheScript) {
    ScriptDocument written;
    AppendLines(written.Get(), kScene);
    // A reference to the text's own data, so what is added here is what the save writes.
    QSSpellCheckDocData& data = written.Get().GetSPText()->GetSpellCheckDocData();
    data.mIgnoredRanges.Add({3, 7});
    data.mIgnoredWords = {"teh", "Zo\xC3\xAB"};
    written.Get().SaveToFile(File("ignores.qsx"));
    const std::string saved = mFolder.ReadFile("ignores.qsx");
    // Right after the header and footer, as the sections are ordered.
    EXPECT_LT(saved.find("<HeaderAndFooter"), saved.find("<SpellCheckIgnoreLists>"));
    EXPECT_LT(saved.find("<SpellCheckIgnoreLists>"), saved.find("<PageLayout"));

    ScriptDocument read;
    read.Get().ReadXMLFile(File("ignores.qsx"));
    const QSSpellCheckDocData& back = read.Get().GetSPText()->GetSpellCheckDocData();
    EXPECT_EQ(back.mIgnoredRanges.GetRanges(), (std::vector<QSGenericRange<int>>{{3, 7}}));
    EXPECT_EQ(back.mIgnoredWords, (std::set<std::string>{"teh", "Zo\xC3\xAB"}));
    read.Get().SaveToFile(File("again.qsx"));
    const std::string again = mFolder.ReadFile("again.qsx");
    // Cuts out just the block of the two lists, so other parts of the files do not enter into the
    // comparison. Without the block, start is npos and substr throws, so two files that both lost
    // it cannot count as equal.
    const auto Lists = [](const std::string& file) {
        const size_t start = file.find("<SpellCheckIgnoreLists>");
        return file.substr(start, file.find("</SpellCheckIgnoreLists>") - start);
    };
    EXPECT_EQ(Lists(again), Lists(saved));
}

TEST_F(QSSPXMLDocumentTest, AWatermarkIsSavedWithTheScriptAndReadBackIntoIt) {
    ScriptDocument written;
    AppendLines(written.Get(), kScene);
    // The watermark is changed in place through the reference; there is no separate step that
    // hands it back to the text.
    QSWatermark& watermark = written.Get().GetSPText()->GetWatermark();
    watermark.SetOpacity(40);
    watermark.SetDistribution({"Camera", "Sound"});
    written.Get().SaveToFile(File("marked.qsx"));
    const std::string saved = mFolder.ReadFile("marked.qsx");
    // Right after the paragraphs.
    EXPECT_LT(saved.find("</Content>"), saved.find("<Watermarking Opacity=\"40\""));
    EXPECT_LT(saved.find("</Watermarking>"), saved.find("<HeaderAndFooter"));

    ScriptDocument read;
    read.Get().ReadXMLFile(File("marked.qsx"));
    const QSWatermark& back = read.Get().GetSPText()->GetWatermark();
    EXPECT_EQ(back.GetOpacity(), 40);
    EXPECT_EQ(back.GetDistribution(), (std::vector<std::string>{"Camera", "Sound"}));
    // A section that is read into the script must not be kept as an unread one as well, or the
    // next save could write it twice.
    EXPECT_TRUE(read.Get().GetKeptSections().Begin() == read.Get().GetKeptSections().End())
        << "read, not kept";
    read.Get().SaveToFile(File("second.qsx"));
    EXPECT_EQ(ReadAndSaved(File("second.qsx"), "third.qsx"), mFolder.ReadFile("second.qsx"));

    // A script that never had a watermark saves none.
    ScriptDocument plain;
    AppendLines(plain.Get(), kScene);
    plain.Get().SaveToFile(File("plain.qsx"));
    EXPECT_EQ(mFolder.ReadFile("plain.qsx").find("<Watermarking"), std::string::npos);
}

TEST_F(QSSPXMLDocumentTest, AScriptKeepsTheWritersItsChangesNameAndASharedOneKeepsAll) {
    // Returns the list with both of its tags. If either is missing it returns the whole file,
    // which equals neither expected list and so shows up in the failure.
    const auto writersSaved = [](const std::string& saved) {
        const std::size_t from = saved.find("<Writers>");
        const std::size_t to = saved.find("</Writers>");
        return from == std::string::npos || to == std::string::npos
                   ? saved
                   : saved.substr(from, to - from + std::strlen("</Writers>"));
    };
    struct Case {
        const char* name;
        bool shared;
        const char* writers;
    };
    // One fixture serves both cases. Alone, the script drops Ann and Cleo, whom no mark names, and
    // Ben and Dee keep their order. In a session all four stay, and an identifier listed twice is
    // saved once, with its first entry. The shared case has to come last, because the read after
    // the loop uses the file it leaves.
    const Case cases[] = {
        {"alone: the writers of the marks, in the list's order", false,
         "<Writers><Writer Color=\"#6363A7A7EFEF\" Id=\"ben-id\" Name=\"Ben\"/>"
         "<Writer Color=\"#000000000000\" Id=\"dee-id\" Name=\"Dee\"/></Writers>"},
        {"the script of a session: every writer, the first of an identifier", true,
         "<Writers><Writer Color=\"#FFFF00000000\" Id=\"ann-id\" Name=\"Ann\"/>"
         "<Writer Color=\"#6363A7A7EFEF\" Id=\"ben-id\" Name=\"Ben\"/>"
         "<Writer Color=\"#00000000FFFF\" Id=\"cleo-id\" Name=\"Cleo\"/>"
         "<Writer Color=\"#000000000000\" Id=\"dee-id\" Name=\"Dee\"/></Writers>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptDocument document;
        document.Get().ReadXMLFile(
            QSFile(QSFileSpec(FixturePath("script-with-four-writers-two-of-them-marking.qsx"))));
        // Present in both cases and gone at the end of each round. What makes the script a shared
        // one is its entry in the controller's documents, not that a controller exists.
        ScopedCollabController session;
        if (c.shared) {
            auto info = std::make_shared<QSCollabDocumentInfo>();
            // shared_from_this needs the document to be owned by a shared pointer already.
            info->document = document.Get().shared_from_this();
            session->documents[""] = info;
        }
        // The session was joined after the read, so reading had kept all four writers and the
        // choice among them is made while saving.
        document.Get().SaveToFile(File("saved.qsx"));
        EXPECT_EQ(writersSaved(WithoutLayout(mFolder.ReadFile("saved.qsx"))), c.writers);
    }
    // Blue reads back to its components.
    ScriptDocument reread;
    reread.Get().ReadXMLFile(File("saved.qsx"));
    const QSWriterManager& writers = *reread.Get().GetWriterManager();
    // Four, because saved.qsx is the save of the shared case, which ran last.
    ASSERT_EQ(writers.GetWriterCount(), 4u);
    // The vector counts from 0, unlike the writer numbers, so entry 1 is Ben. His #6363A7A7EFEF
    // splits into 0x6363, 0xA7A7 and 0xEFEF, which are 25443, 42919 and 61423.
    EXPECT_EQ(writers.GetWriters()[1].GetColor(), QSColor(25443, 42919, 61423));
}
