/*
 * Builds older script files in memory, reads them through the document's normal Read and compares
 * the resulting script with what went in. A file is a header, the engine's records for the text,
 * any number of numbered records (elements, macros, pages and so on) and an end record; the Q4
 * helpers write these pieces and each test joins the ones it needs. A file whose beginning is
 * wrong is refused with an exception, while damage after a good text ends the read and keeps that
 * text. The reader registers handlers with the engine for the time of a read, and several tests
 * check that none are left.
 */
#include "formats/legacy/QSFourFileReader.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/datastreams/QSIDataStream.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "document/QSSPDocument.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/record/PgEngineHandlers.h"
#include "engine/record/PgEngineRecord.h"
#include "enginetext/bridge/QSRozavReadHooks.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/text/QSRozavText.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/deletions/QSDeletionRun.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/elements/QSRavuzArazLists.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/pages/QSPageRun.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/text/QSMacroObject.h"
#include "script/text/QSSPText.h"
#include "support/core/QSStreamTestObjects.h"
#include "support/core/RecordingUserLiason.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/formats/OlderScriptWriter.h"
#include "support/script/completion/NullRavuzArazMgr.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace qs::test {
namespace {

struct ScriptDocument {
    ScriptDocument() : mPlatform(new QSSPDocument(&mPlatform)) {
        // The text gets a page area of its own, as no window is there to give it one. The header
        // texts made further down use the same size.
        Get().GetSPText()->Drawing().SetPageAreaBounds({0, 0, 612, 792});
    }
    // The cast holds because the constructor puts a QSSPDocument into the platform document.
    QSSPDocument& Get() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSSPText& Text() { return *Get().GetSPText(); }

    QSFlagPlatformDocument mPlatform;
};

class QSFourFileReaderTest : public EngineTextTest {
protected:
    QSFourFileReaderTest() {
        // The reader is a singleton that outlives a single test, so it is installed only when none
        // is there yet.
        if (!QSAbstractSingleton<QSOlderScriptReader>::Instance())
            QSInstallFourFileReader();
    }

    // Reads the bytes as a file opened from disk is read: a data stream over memory.
    static void Read(const std::string& bytes, QSSPDocument& document) {
        // The stream reads from this object by address, so the object is declared first and
        // destroyed last.
        QSMemObject memory(int(bytes.size()), 16);
        memory.Write(bytes.data(), int(bytes.size()));
        QSIDataStream stream(&memory);
        document.Read(stream);
    }
    // The message the read raised, or "" when it read.
    static std::string Refusal(const std::string& bytes) {
        // Each refused file gets a document of its own. Only QSException is caught, so any other
        // exception still fails the test.
        ScriptDocument document;
        try {
            Read(bytes, document.Get());
        } catch (const QSException& refusal) {
            return refusal.GetMessage();
        }
        return {};
    }
    // Looks up a handful of record keys in the engine's handler table, most of them used by the
    // tests below. One hit is enough to show that a read did not take its handlers down.
    static bool HandlersRemain() {
        for (const int key : {1797, 1798, 1810, 1813, 10000}) {
            if (data_handler* entry =
                    PgEngineFindHandler(QKRozavDependancyMgr::Globals().handlers, key, nullptr)) {
                // A successful look-up leaves the table locked, so it is unlocked before
                // returning; a failed one needs no unlocking.
                PgEngineUnlockMemory(QKRozavDependancyMgr::Globals().handlers);
                (void)entry;
                return true;
            }
        }
        return false;
    }

    ScopedSignatureApp mApp;
};

// The calls append in file order, so their order and widths are the record's layout: moving one
// shifts each field after it. This holds for the other builders too.
Q4Items Font(const std::string& name, int size) {
    Q4Items font;
    font.PString(name).PString("").Short(size).Long(0).Color(0, 0, 0).Short(0).Short(0);
    return font;
}

// The fixed numbers are the same for all elements; of these, 108 is checked later as the left
// indent. The shortcut packs two bytes into one value, and paginateAs is a position in the element
// list, with 0 for none.
Q4Items Element(const std::string& name, const std::string& returnName, int shortcut,
                int spacing = 1, int paginateAs = 0) {
    Q4Items element;
    element.Object(Font("Courier", 12))
        .PString(name)
        .PString(returnName)
        .Short(1)
        .Short(1)
        .Short(108)
        .Short(-72)
        .Short(12)
        .Short(shortcut)
        .Short(0)
        .Short(spacing)
        .Short(0)
        .Short(paginateAs);
    return element;
}

// Only the header and footer margins and the first page vary. The 72 is what the test expects back
// as the top margin.
Q4Items PageLayout(int header, int footer, int firstPage) {
    Q4Items layout;
    layout.Object(Font("Courier", 12));
    layout.Short(1).Short(1).Short(firstPage).Short(1).Short(0).Short(40).Short(560);
    layout.Short(72).Short(60).Short(500).Short(0).Short(2).Short(header).Short(footer);
    return layout;
}

// The element names are the older ones on purpose, so that the test can see them come back as
// Scene Heading and Parenthetical.
Q4Items Macro(const std::string& name, const std::string& shortcut) {
    Q4Items macro;
    macro.PString(name).PString("text").PString("Slug line").PString("Paren").PString("");
    macro.PString(shortcut).PString("").PString("").Long(0);
    return macro;
}

// A file holding the engine records of a text of three paragraphs and the records given.
std::string FileWithText(const std::string& records) {
    // This document exists only to supply engine records. Its text is 17 + 11 + 3 = 31 characters
    // long with paragraphs at 0, 17 and 28, and the tests choose positions inside or outside the
    // text by these numbers.
    ScriptDocument source;
    source.Text().InsertText("INT. HOUSE - DAY\rShe waits.\rANN",
                             qs::textinterface::range::DOCUMENT, false, false);
    return Q4FileHeader() + Q4EngineRecords(source.Text().GetRozavRef()) + records + Q4End();
}

// Writes the shortest form of a run. The test appends a number, or a bookmark and a number, to get
// the longer forms.
Q4Items ParRun(int start, int end, const std::string& number, const std::string& label) {
    Q4Items run;
    run.Long(start).Long(end).PString(number).PString(label);
    return run;
}

TEST_F(QSFourFileReaderTest, RefusesWhatIsNoOlderFile) {
    const std::string engine = Q4Signature() + Q4End();
    std::string notTwenty = Q4FileHeader() + engine;
    // The first value takes four bytes with the lowest one last, so putting 0x15 at index 3 turns
    // 20 into 21.
    notTwenty[3] = 0x15;
    std::string wrongSignature = Q4FileHeader() + engine;
    // The index steps over two stretches of 20 bytes and hits the second byte of the signature's
    // data, which leaves all lengths intact.
    wrongSignature[20 + 20 + 1] = '8';
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"first value not 20", notTwenty},
        {"20 without the engine signature", Q4FileHeader() + std::string(40, 'F')},
        {"signature data changed", wrongSignature},
        {"signature cut", Q4FileHeader() + engine.substr(0, 23)},
        {"header cut", Q4FileHeader().substr(0, 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Refusal(c.bytes), "File header indicates that this is not a Quillstone file.");
        // Handlers must be gone after a refusal as well, even though the read was left by an
        // exception.
        EXPECT_FALSE(HandlersRemain());
    }
}

TEST_F(QSFourFileReaderTest, KeyedBinaryFilesAreRefusedWithTheirReason) {
    for (const std::string& signature : {std::string("\xC7\xC7\xC7\xC7", 4),
                                        std::string("\xC7\x99\x99\x99", 4)}) {
        // Both signatures are followed by the same 40 zero bytes, so the first four bytes alone
        // decide this refusal. Only part of the message is compared.
        const std::string message = Refusal(signature + std::string(40, '\0'));
        EXPECT_NE(message.find("keyed binary"), std::string::npos) << message;
    }
}

TEST_F(QSFourFileReaderTest, ReadsTheEngineTextAndTheSameBytesAsTemplate) {
    ScriptDocument source;
    source.Text().InsertText("INT. HOUSE - DAY\rShe waits.", qs::textinterface::range::DOCUMENT,
                             false, false);
    // Nothing stands between the engine records and the end, so a file without any numbered record
    // must still give its text.
    const std::string bytes = Q4FileHeader() + Q4EngineRecords(source.Text().GetRozavRef()) +
                              Q4End();
    ScriptDocument script;
    Read(bytes, script.Get());
    EXPECT_EQ(script.Text().GetText(qs::textinterface::range::DOCUMENT, 0),
              "INT. HOUSE - DAY\rShe waits.");
    EXPECT_FALSE(HandlersRemain());
}

TEST_F(QSFourFileReaderTest, ElementsTakeTheirCurrentNamesShortcutsAndSpacing) {
    // Names are matched exactly: "Slug line" becomes Scene Heading, but "slug line" keeps its
    // name. The names given for the return key are translated in the same way.
    const std::string records =
        Q4Record(1798, Q4List({Element("Slug line", "Action", 0x4609, 3),
                               Element("Action", "Paren", 0x0041, 2, 3),
                               Element("slug line", "Slug line", 0x0000, 1, 1),
                               Element("Paren", "Dialogue", 0x4200, 0)})
                           .Bytes());
    ScriptDocument script;
    Read(Q4File(records), script.Get());
    const auto& list = script.Text().GetElementList()->GetElements();
    const std::vector<QSElement> elements(list.begin(), list.end());
    ASSERT_EQ(elements.size(), 4u);
    const struct {
        const char* name;
        const char* returnKey;
        // 0x4609 gives 'F' and a tab, its two bytes in order. 0x0041 gives "A" alone, and 0x4200
        // keeps only its low byte, a zero, so the result is a string of length one and not an
        // empty one.
        std::string shortcut;
        // The file's line count is moved up by 16 bits, so 3 becomes 0x30000 and 2 becomes
        // 0x20000. Both 1 and 0 come out as 0.
        int spacing;
        // The position counts from zero: 3 is the fourth element, Paren, and 1 is the second,
        // Action.
        const char* paginateAs;
    } expected[] = {
        {"Scene Heading", "Action", std::string("F\t"), 0x30000, ""},
        {"Action", "Parenthetical", "A", 0x20000, "Paren"},
        {"slug line", "Scene Heading", std::string(1, '\0'), 0, "Action"},
        {"Parenthetical", "Dialogue", std::string(1, '\0'), 0, ""},
    };
    for (size_t i = 0; i < elements.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(elements[i].GetName(), expected[i].name);
        EXPECT_EQ(elements[i].GetReturnKey(), expected[i].returnKey);
        EXPECT_EQ(elements[i].GetShortcut(), expected[i].shortcut);
        EXPECT_EQ(elements[i].GetParagraphSpec().GetSpacing(), expected[i].spacing);
        EXPECT_EQ(elements[i].GetPaginateAs(), expected[i].paginateAs);
        EXPECT_EQ(elements[i].GetParagraphSpec().GetLeftIndent(), 108);
    }
}

// The same shortcut 0x4609 is read in two ways. With format code 0x100 its low byte counts
// function keys from zero, so 9 gives F10; with 0x1100 or 0x200 it stays an 'F' followed by a tab.
TEST_F(QSFourFileReaderTest, ShortcutsWithFAreFunctionKeysWhenTheFormatCodeSaysSo) {
    const struct {
        int64_t formatCode;
        std::string want;
    } cases[] = {{0x100, "F10"}, {0x1100, std::string("F\t")}, {0x200, std::string("F\t")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formatCode);
        ScriptDocument source;
        {
            // The lock lasts only to the end of this block, so the record is released before its
            // contents are written out.
            PgEngineRecordLock rec(source.Text().GetRozavRef());
            rec->text_code = c.formatCode;
        }
        ScriptDocument script;
        Read(Q4FileHeader() + Q4EngineRecords(source.Text().GetRozavRef()) +
                 Q4Record(1798, Q4List({Element("Action", "Action", 0x4609)}).Bytes()) + Q4End(),
             script.Get());
        EXPECT_EQ(script.Text().GetElementList()->GetElements().front().GetShortcut(), c.want);
    }
}

TEST_F(QSFourFileReaderTest, PageLayoutMarginsAndFirstPage) {
    const struct {
        // The margin of 36 is used only when both values are 0. With 0 and 10 the zero counts as a
        // real margin and is kept.
        int header, footer, wantHeader, wantFooter;
    } cases[] = {{0, 0, 36, 36}, {0, 10, 0, 10}, {20, 30, 20, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.footer);
        ScriptDocument script;
        Read(Q4File(Q4Record(1804, PageLayout(c.header, c.footer, 1).Bytes())), script.Get());
        EXPECT_EQ(script.Text().GetHeaderMargin(), c.wantHeader);
        EXPECT_EQ(script.Text().GetFooterMargin(), c.wantFooter);
        // The file counts the first page from 1 and the header manager from 0.
        EXPECT_EQ(script.Text().GetHeaderMgr().GetFirstPage(), 0);
        EXPECT_EQ(script.Text().GetTopMargin(), 72);
    }
}

TEST_F(QSFourFileReaderTest, TwentyMacrosGetTheNumberedShortcuts) {
    // One less and one more than twenty show that the numbered shortcuts depend on the exact
    // count. The other two lists keep the shortcut each macro brought along.
    for (const size_t count : {19u, 20u, 21u}) {
        SCOPED_TRACE(count);
        Q4Items list;
        // A list is its count followed by its items, so the count has to be written first.
        list.Short(int64_t(count));
        for (size_t i = 0; i < count; ++i)
            list.Object(Macro("M" + std::to_string(i), "own"));
        ScriptDocument script;
        Read(Q4File(Q4Record(1800, list.Bytes())), script.Get());
        const std::vector<QSMacroObject>& macros = script.Text().GetTextData().GetMacros();
        ASSERT_EQ(macros.size(), count);
        EXPECT_EQ(macros[0].GetElement(), "Scene Heading");
        EXPECT_EQ(macros[0].GetTransition(), "Parenthetical");
        if (count == 20) {
            // The first digit tells the first ten macros from the second ten. The last digit
            // counts within the ten and writes the tenth as 0: index 9 gives 0110, index 10 starts
            // again with 1111.
            EXPECT_EQ(macros[0].GetShortcut(), "0111");
            EXPECT_EQ(macros[9].GetShortcut(), "0110");
            EXPECT_EQ(macros[10].GetShortcut(), "1111");
            EXPECT_EQ(macros[19].GetShortcut(), "1110");
        } else {
            EXPECT_EQ(macros[0].GetShortcut(), "own");
        }
    }
}

TEST_F(QSFourFileReaderTest, NoteTypesAndRevisions) {
    Q4Items type;
    // The marker is the low byte only: 0x012A gives 0x2A, which is '*'.
    type.PString("Props").Short(0x012A).Long(7).Short(0);
    Q4Items revision;
    // After the color and a zero come the set's ID, 3, and its style, 2.
    revision.PString("Blue").Color(0, 0, 65535).Short(0).Short(3).Long(2);
    ScriptDocument script;
    Read(Q4File(Q4Record(1801, Q4List({type}).Bytes()) +
                Q4Record(1802, Q4List({revision}).Bytes())),
         script.Get());
    const auto& types = script.Text().ScriptNotes().GetScriptNoteMgr()->GetNoteDefinitions();
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].GetName(), "Props");
    EXPECT_EQ(types[0].GetMarkerChar(), '*');
    EXPECT_EQ(types[0].GetNumber(), 7);
    const auto& sets = *script.Text().GetTextData().GetRevisionMgr().GetRevisions();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].GetName(), "Blue");
    EXPECT_EQ(sets[0].GetID(), 3);
    EXPECT_EQ(sets[0].GetStyle(), 2);
}

TEST_F(QSFourFileReaderTest, StringsKeepUTF8ReadMacRomanAndAreCutToTheirField) {
    // The first name is valid UTF-8 and is kept. The byte 0x83 in the second is not, so it is read
    // as Mac Roman, where it is the same accented E. The two then spell the same name and both
    // stay in the list.
    Q4Items names;
    names.Short(3).Object(Q4Items().PString("JOS\xC3\x89")).Object(Q4Items().PString("JOS\x83"));
    // The length byte promises five characters but only two follow, so the string ends where its
    // field ends. The literal is split because A and B would otherwise be taken as part of the hex
    // escape.
    names.Object(Q4Items().Raw(std::string("\x05" "AB", 3)));
    ScriptDocument script;
    // The overlong 1810 record and the list in 1811 must not disturb the read, and "GONE" must not
    // turn up among the characters.
    Read(Q4File(Q4Record(1799, names.Bytes()) + Q4Record(1810, std::string(5000, 'x')) +
                Q4Record(1811, Q4List({Q4Items().PString("GONE")}).Bytes())),
         script.Get());
    const auto& characters = script.Text().GetTextData().GetRavuzArazLists().mCharacters;
    ASSERT_EQ(characters.size(), 3u);
    EXPECT_EQ(characters[0].GetName(), "JOS\xC3\x89");
    EXPECT_EQ(characters[1].GetName(), "JOS\xC3\x89");
    EXPECT_EQ(characters[2].GetName(), "AB");
}

// The older file keeps only characters and transitions for completion, and no heading
// separators: a script opened from it divides and completes its headings' parts as well, learnt
// from its own paragraphs.
TEST_F(QSFourFileReaderTest, TheCompletionListsAreBuiltFromTheScript) {
    ScriptDocument source;
    QSSPText& text = source.Text();
    text.InsertText("INT. HOUSE - DAY\rShe waits.\rANN (V.O.)", qs::textinterface::range::DOCUMENT,
                    false, false);
    // The element types are what marks the heading and the cue: any range inside a paragraph will
    // do, so the cue is reached through the last character of the text.
    text.Elements().ApplyElementType(QSElement::kSceneHeading, QSRangeSpec(0, 1));
    const int cue = static_cast<int>(text.GetTextLength()) - 1;
    text.Elements().ApplyElementType(QSElement::kCharacter, QSRangeSpec(cue, cue));
    ScopedFake<QSRavuzArazMgr, NullRavuzArazMgr> lists;
    ScriptDocument script;
    // The file lists BOB, who has no cue in the script. He is dropped and ANN, who has one, is
    // found, with her "(V.O.)" split off as an extension.
    Read(Q4FileHeader() + Q4EngineRecords(text.GetRozavRef()) +
             Q4Record(1799, Q4List({Q4Items().PString("BOB")}).Bytes()) + Q4End(),
         script.Get());
    const QSRavuzArazLists& read = script.Text().GetTextData().GetRavuzArazLists();
    const auto names = [](const std::vector<QSRavuzArazListItem>& list) {
        std::vector<std::string> out;
        for (const QSRavuzArazListItem& item : list)
            out.push_back(item.GetName());
        return out;
    };
    // "INT. HOUSE - DAY" is divided at ". " and at " - ", which gives one entry for each of the
    // three lists.
    EXPECT_EQ(names(read.mSceneIntros), std::vector<std::string>{"INT"});
    EXPECT_EQ(names(read.mLocations), std::vector<std::string>{"HOUSE"});
    EXPECT_EQ(names(read.mTimesOfDay), std::vector<std::string>{"DAY"});
    EXPECT_EQ(names(read.mExtensions), std::vector<std::string>{"(V.O.)"});
    EXPECT_EQ(read.mSceneIntroSeparator, ". ");
    EXPECT_EQ(read.mTimeOfDaySeparator, " - ");
    // The characters are those that speak in the script.
    ASSERT_EQ(read.mCharacters.size(), 1u);
    EXPECT_EQ(read.mCharacters.front().GetName(), "ANN");
}

TEST_F(QSFourFileReaderTest, ParagraphRunsKeepWhatTheRecordHoldsInsideTheText) {
    const std::string forty(40, '7');
    // The first three runs use the three lengths a run can have: no extra field, a number alone,
    // and a bookmark with a number. The last two reach outside the 31 characters of the text, to
    // 500 and from -3, and are left out, while 28 to 31 ends exactly at the end and stays.
    const std::string records = Q4Record(
        1797, Q4List({ParRun(0, 17, "1", "A"), ParRun(17, 28, forty, forty).Long(9),
                      ParRun(28, 31, "3", "C").PString("mark").Long(4), ParRun(20, 500, "4", "D"),
                      ParRun(-3, 2, "5", "E")})
                  .Bytes());
    ScriptDocument script;
    Read(FileWithText(records), script.Get());
    const auto& runs = script.Text().GetTextData().GetParagraphDataMgr().GetRuns();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].GetNumber(), "1");
    EXPECT_EQ(runs[0].GetBookmark(), "");
    EXPECT_EQ(runs[0].GetLegacyValue(), 0);
    // Numbers and labels are cut to 32 characters, here from 40.
    EXPECT_EQ(runs[1].GetNumber(), forty.substr(0, 32));
    EXPECT_EQ(runs[1].GetLabel(), forty.substr(0, 32));
    EXPECT_EQ(runs[1].GetBookmark(), "");
    EXPECT_EQ(runs[1].GetLegacyValue(), 9);
    EXPECT_EQ(runs[2].GetBookmark(), "mark");
    EXPECT_EQ(runs[2].GetLegacyValue(), 4);
    EXPECT_EQ(runs[2].GetRange().start, 28);
}

TEST_F(QSFourFileReaderTest, LockedPagesAreNumberedOnlyWhenEveryLevelIsZero) {
    auto page = [](int position, int level) {
        Q4Items item;
        item.Long(position).Short(level).Short(1);
        return item;
    };
    const struct {
        const char* name;
        std::vector<int> levels;
        // With all levels 0 the pages are numbered in order, 0, 1, 2. A single other level is
        // enough for the levels themselves to be kept, as in 0, 2, 0.
        std::vector<int> want;
    } cases[] = {{"0 0 0", {0, 0, 0}, {0, 1, 2}}, {"0 2 0", {0, 2, 0}, {0, 2, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptDocument script;
        // The fourth page stands at 900, beyond the 31 characters of the text, so three runs
        // remain.
        Read(FileWithText(Q4Record(1807, Q4List({page(0, c.levels[0]), page(17, c.levels[1]),
                                                 page(28, c.levels[2]), page(900, 0)})
                                             .Bytes())),
             script.Get());
        const std::vector<QSPageRun>& runs =
            script.Text().PageNumbers().GetLockedPageMgr().GetPageRuns();
        ASSERT_EQ(runs.size(), 3u);
        for (size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i].mOrdinal, c.want[i]);
    }
    // An empty list leaves the pages as they are; an empty deletion list empties the list.
    ScriptDocument script;
    // Both lists are filled before the read, because on a new script an empty list could not be
    // told from one that was ignored.
    script.Text().PageNumbers().GetLockedPageMgr().SetPageRuns({QSPageRun(0, 0, 1, "")});
    script.Text().GetTextData().GetDeletionMgr()->SetRuns({QSDeletionRun(3, 1)});
    Read(FileWithText(Q4Record(1807, Q4Items().Short(0).Bytes()) +
                      Q4Record(1813, Q4Items().Short(0).Bytes())),
         script.Get());
    EXPECT_EQ(script.Text().PageNumbers().GetLockedPageMgr().GetPageRuns().size(), 1u);
    EXPECT_TRUE(script.Text().GetTextData().GetDeletionMgr()->GetRuns().empty());
}

TEST_F(QSFourFileReaderTest, DeletionsInsideTheTextAndTheMoreAndContinuedTexts) {
    Q4Items deletion;
    deletion.Long(5).Short(2);
    Q4Items outside;
    // Position 4000 lies far behind the end of the text, so this deletion is not taken over.
    outside.Long(4000).Short(2);
    Q4Items marks;
    // Four switches follow the font, one for each of the four texts on the next line. The first,
    // 1, turns the dialogue's more text on and the second, 0, turns its continued text off.
    marks.Object(Font("Courier", 12)).Short(1).Short(0).Short(1).Short(0);
    marks.PString("(MORE)").PString("(CONT'D)").PString(std::string(40, 'C')).PString("TOP");
    marks.Short(1);
    ScriptDocument script;
    Read(FileWithText(Q4Record(1813, Q4List({deletion, outside}).Bytes()) +
                      Q4Record(1805, marks.Bytes())),
         script.Get());
    const auto& deletions = script.Text().GetTextData().GetDeletionMgr()->GetRuns();
    ASSERT_EQ(deletions.size(), 1u);
    EXPECT_EQ(deletions[0].GetLocation(), 5);
    EXPECT_EQ(deletions[0].GetRevisionID(), 2);
    const QSMoreContinued& settings = script.Text().BreakSettings().GetMoreContinued();
    EXPECT_TRUE(settings.GetBreakEnabled(QSMoreContinued::kDialogueMore));
    EXPECT_FALSE(settings.GetBreakEnabled(QSMoreContinued::kDialogueContinued));
    // These texts keep 31 characters, one less than the 32 of a paragraph's number.
    EXPECT_EQ(settings.GetBreakText(QSMoreContinued::kSceneBottom), std::string(31, 'C'));
    EXPECT_EQ(settings.GetBreakText(QSMoreContinued::kSceneTop), "TOP");
    EXPECT_TRUE(settings.GetContinuedNumber());
}

TEST_F(QSFourFileReaderTest, TheLastThreeTitlePageParagraphsFillTheTemplate) {
    // Even an empty paragraph is a full item with font, text and rectangle, so it counts toward
    // the three.
    auto paragraph = [](const std::string& text) {
        Q4Items item;
        item.Object(Font("Courier", 12)).PString(text).Rect(0, 0, 10, 10);
        return item;
    };
    ScriptDocument script;
    Read(Q4File(Q4Record(1803, Q4List({paragraph("T1"), paragraph(""), paragraph("T3")}).Bytes())),
         script.Get());
    const std::string page =
        script.Get().GetTitlePageText().GetText(qs::textinterface::range::DOCUMENT, 0);
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // page begins. The last paragraph of the file, T3, lands on the fourth line, and the first of
    // the three, T1, ends the page.
    EXPECT_EQ(page.rfind("\r\r\rT3\rby\r(Name of First Writer)\r", 0), 0u) << page;
    EXPECT_NE(page.find("(Based on, If Any)"), std::string::npos);
    EXPECT_EQ(page.substr(page.size() - 3), "\rT1");
    // The template has a fixed length of 30 paragraphs, joined by 29 separators, whatever is
    // filled in.
    EXPECT_EQ(std::count(page.begin(), page.end(), '\r'), 29);

    // Two paragraphs are too few for the template, so the title page stays empty instead of being
    // filled in part.
    ScriptDocument untouched;
    Read(Q4File(Q4Record(1803, Q4List({paragraph("T1"), paragraph("T2")}).Bytes())),
         untouched.Get());
    EXPECT_EQ(untouched.Get().GetTitlePageText().GetTextLength(), 0);
}

TEST_F(QSFourFileReaderTest, TheHeaderIsItsOwnEngineDocumentWithItsIndentsMovedInward) {
    auto header = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    header->Drawing().SetPageAreaBounds({0, 0, 612, 792});
    header->InsertText("Page 2.", qs::textinterface::range::DOCUMENT, false, false);
    QSParagraphDesc indents;
    indents.SetLeftIndent(10);
    indents.SetRightIndent(500);
    header->SetParagraphSpec(indents, qs::textinterface::range::DOCUMENT);
    // The header is a complete set of engine records with an end record of its own, placed as raw
    // bytes inside record 1808 of the outer file.
    const std::string document = Q4EngineRecords(header->GetRozavRef()) + Q4End();
    ScriptDocument script;
    Read(Q4File(Q4Record(1808, Q4Items().Raw(document).Bytes())), script.Get());
    QSRozavText* read = script.Text().GetHeaderMgr().GetHeaderText();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetText(qs::textinterface::range::DOCUMENT, 0), "Page 2.");
    const QSParagraphDesc format = read->GetParagraphSpec(qs::textinterface::range::DOCUMENT);
    // Both indents move inward by 36: the left from 10 to 46, the right from 500 to 464.
    EXPECT_EQ(format.GetLeftIndent(), 46);
    EXPECT_EQ(format.GetRightIndent(), 464);
    EXPECT_EQ(format.GetFirstIndent(), 0);
}

TEST_F(QSFourFileReaderTest, TheHeadersFieldsBecomeHeaderLabelsOfTheirKinds) {
    // "Page ", a field of kind 1, " on ", one of kind 2, then a picture-like object of kind 6.
    auto header = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    header->Drawing().SetPageAreaBounds({0, 0, 612, 792});
    header->InsertText("Page  on  then ", qs::textinterface::range::DOCUMENT, false, false);
    mem_globals* memory = QKRozavDependancyMgr::Globals().mem_globals;
    // The objects go in from the back, 15, then 9, then 5, so that inserting one does not shift
    // the places still to come.
    for (const auto& [kind, offset] : {std::pair<int64_t, int64_t>{6, 15}, {2, 9}, {1, 5}}) {
        const mem_reference object = PgEngineNewEmbedRef(memory, kind, nullptr, 0, 0, 0, 0, false);
        PgEngineInsertEmbed(header->GetRozavRef(), object, offset, 0, nullptr, 0, 0);
    }
    const select_pair source{0, header->GetTextLength()};
    // Checked before writing, so that a failure further down points at the reading and not at the
    // way the header was built.
    ASSERT_EQ(PgEngineCountEmbeds(header->GetRozavRef(), &source), 3) << header->GetTextLength();
    // The embedded objects are written apart from the text's own records, and the header's end
    // record comes after both.
    const std::string document = Q4EngineRecords(header->GetRozavRef()) +
                                 Q4EngineObjects(header->GetRozavRef()) + Q4End();
    ScriptDocument script;
    Read(Q4File(Q4Record(1808, Q4Items().Raw(document).Bytes())), script.Get());
    QSRozavText* read = script.Text().GetHeaderMgr().GetHeaderText();
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->GetTextLength(), header->GetTextLength());
    const select_pair all{0, read->GetTextLength()};
    std::vector<std::pair<int64_t, int32_t>> labels;
    // Objects are numbered from 1, and the first number without an object ends the loop.
    for (int64_t n = 1;; ++n) {
        int64_t offset = 0;
        const mem_reference object =
            PgEngineGetNthEmbed(read->GetRozavRef(), &all, n, &offset, nullptr);
        if (!object)
            break;
        labels.emplace_back(offset, QSEmbeddedHeaderObject::ReadFieldType(object));
    }
    // Each object takes two positions in the text: the second moves from 9 to 11 and the third
    // from 15 to 19. The object of kind 6 comes back as field type 0.
    const std::vector<std::pair<int64_t, int32_t>> expected = {{5, 1}, {11, 2}, {19, 0}};
    EXPECT_EQ(labels, expected);
}

TEST_F(QSFourFileReaderTest, ADamagedRecordEndsTheReadWithABeepAndTheTextBeforeItStays) {
    ScriptDocument source;
    source.Text().InsertText("INT. HOUSE - DAY\rShe waits.", qs::textinterface::range::DOCUMENT,
                             false, false);
    const std::string text = Q4FileHeader() + Q4EngineRecords(source.Text().GetRozavRef());
    // The list claims 32767 items and holds none, so the reader must notice the end of the record
    // instead of trusting the count.
    const std::string bigCount = Q4Items().Short(0x7FFF).Bytes();
    const std::string list = Q4List({Element("Action", "Action", 0)}).Bytes();
    const struct {
        const char* name;
        // In each case the undamaged header and text come first and the damage follows, so the
        // text can be expected to survive.
        std::string bytes;
    } cases[] = {
        {"count 0x7FFF in three bytes", text + Q4Record(1798, bigCount) + Q4End()},
        {"record past the end", text + Q4BlockHeader(1798, 5000) + list},
        {"block past its record",
         text + Q4Record(1799, std::string("\x01" "1\x00" "9,ab", 7)) + Q4End()},
        {"header document that does not read",
         text + Q4Record(1808, Q4Items().Raw(std::string(40, 'Z')).Bytes()) + Q4End()},
        {"no end record", text + Q4Record(1798, list).substr(0, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Installed before the read, so that the beep is recorded instead of reaching the real
        // user interface.
        ScopedFake<QSUserLiason, RecordingUserLiason> liaison;
        // The counter belongs to the whole process and grows from case to case, so only the
        // difference is checked.
        const int before = QSAbstractSingleton<QSRozavReadState>::The().mDamagedReads;
        ScriptDocument script;
        // Unlike a file that is refused, one that breaks off after its text must not throw: the
        // writer keeps what could be read.
        ASSERT_NO_THROW(Read(c.bytes, script.Get()));
        EXPECT_EQ(script.Text().GetText(qs::textinterface::range::DOCUMENT, 0),
                  "INT. HOUSE - DAY\rShe waits.");
        // One beep for a read, however much of the file could not be used.
        EXPECT_EQ(liaison->mBeeps.size(), 1u);
        EXPECT_EQ(QSAbstractSingleton<QSRozavReadState>::The().mDamagedReads, before + 1);
        EXPECT_FALSE(HandlersRemain());
    }
}

} // namespace
} // namespace qs::test
