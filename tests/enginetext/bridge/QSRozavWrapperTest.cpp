#include "enginetext/bridge/QSRozavWrapper.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/ui/QSUserLiason.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/setup/PgEngineRecordLife.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/bridge/QSRozavReadHooks.h"
#include "support/core/RecordingUserLiason.h"
#include "support/core/ScopedFake.h"
#include "support/engine/FakeDevice.h"
#include "support/enginetext/RozavTestText.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

using qs::test::InsertRaw;
using Range = QSGenericRange<int>;

namespace {

// The text's stored form, then the number 77, as a stream holds them.
void WriteThen77(const QSRozavWrapper& text, QSMemObject& memory) {
    QSOStream output(&memory);
    output.WriteObject(static_cast<const QSStreamObject&>(text));
    output.WriteInt32(77);
}

mem_reference NewRecord() {
    return PgEngineNewRecord(&QKRozavDependancyMgr::Globals(), kPgDefaultPort, nullptr, nullptr,
                             nullptr, 0);
}

} // namespace

TEST(QSRozavWrapper, AnEmptyTextResolvesToNothing) {
    QSRozavWrapper text;
    EXPECT_EQ(text.GetTextLength(), 0);
    EXPECT_EQ(text.GetDocumentRange(), Range(0, 0));
    EXPECT_EQ(text.GetSelection(), Range(0, 0, false));
    EXPECT_EQ(text.GetCharacterAt(0), 0);
    EXPECT_EQ(QSRozavWrapper::GetOwner(text.GetRozavRef()), &text);
    // Nobody shows it yet.
    const uint64_t attributes = PgEngineGetAttributes(text.GetRozavRef());
    EXPECT_TRUE(attributes & kPgAttrHighlightInactive);
    EXPECT_TRUE(attributes & kPgAttrCaretInactive);
}

TEST(QSRozavWrapper, BorrowedRecordsStayTheirOwners) {
    mem_reference record = NewRecord();
    InsertRaw(record, 0, u"kept");
    {
        QSRozavWrapper text(record, true);
        EXPECT_TRUE(text.IsRozavRefBorrowed());
        EXPECT_EQ(QSRozavWrapper::GetOwner(record), nullptr);
        EXPECT_EQ(text.GetTextLength(), 4);
    }
    EXPECT_EQ(PgEngineGetTextLength(record), 4);
    PgEngineDisposeRecord(record);
}

TEST(QSRozavWrapper, ATakenOverRecordIsClaimedAndDisposed) {
    mem_reference record = NewRecord();
    QSRozavWrapper text(record, false);
    EXPECT_FALSE(text.IsRozavRefBorrowed());
    EXPECT_EQ(QSRozavWrapper::GetOwner(record), &text);
}

// The engine's duplicate carries the source's settings, not its text.
TEST(QSRozavWrapper, ADuplicatedRecordIsItsOwn) {
    QSRozavWrapper source;
    PgEngineSetAttributes(source.GetRozavRef(),
                          PgEngineGetAttributes(source.GetRozavRef()) | kPgAttrNoWrap);
    QSRozavWrapper copy(source.GetRozavRef());
    EXPECT_NE(copy.GetRozavRef(), source.GetRozavRef());
    EXPECT_TRUE(PgEngineGetAttributes(copy.GetRozavRef()) & kPgAttrNoWrap);
    EXPECT_EQ(QSRozavWrapper::GetOwner(copy.GetRozavRef()), &copy);
    EXPECT_EQ(QSRozavWrapper::GetOwner(source.GetRozavRef()), &source);
}

TEST(QSRozavWrapper, ResolvesRangesAgainstTheRecord) {
    QSRozavWrapper text;
    InsertRaw(text.GetRozavRef(), 0, u"abc\rdef\rghi");
    PgEngineSetSelection(text.GetRozavRef(), 5, 6, 0, false);
    struct Case {
        const char* name;
        const QSRangeSpec& spec;
        Range expected;
    };
    const QSParagraphRangeSpec second(QSParagraphRangeSpec::kWholeParagraph, QSRangeSpec(5));
    const QSParagraphRangeSpec lastWithoutReturn(QSParagraphRangeSpec::kParagraphText,
                                                 QSRangeSpec(11));
    const QSPageRangeSpec firstPage(0);
    const QSPageRangeSpec beyond(7);
    const Case cases[] = {
        {"document", qs::textinterface::range::DOCUMENT, {0, 11}},
        {"selection", qs::textinterface::range::SELECTION, {5, 6}},
        {"a paragraph with its return", second, {4, 8}},
        {"the last paragraph", lastWithoutReturn, {8, 11}},
        {"the one page", firstPage, {0, 11}},
        // From the start of the text's last line.
        {"a page past the last", beyond, {text.GetLineRange(11).start, 11}},
        {"fixed", QSRangeSpec(2, 9), {2, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Range r = text.GetRange(c.spec);
        EXPECT_EQ(r.start, c.expected.start);
        EXPECT_EQ(r.end, c.expected.end);
    }
    EXPECT_EQ(text.GetRozavRange(second), std::make_pair(int64_t(4), int64_t(8)));
    EXPECT_EQ(text.GetCharacterAt(3), u'\r');
    EXPECT_EQ(text.GetCharacterAt(11), 0);
    EXPECT_EQ(text.GetCharacterAt(-1), 0);
}

TEST(QSRozavWrapper, ClassifiesTheUnitAtAnOffset) {
    QSRozavWrapper text;
    InsertRaw(text.GetRozavRef(), 0, std::u16string(u"a, b\t\0x", 7));
    struct Case {
        int offset;
        bool punctOrSpace;
        bool space;
    };
    const Case cases[] = {{0, false, false}, {1, true, false},  {2, true, true},
                          {4, true, true},   {5, false, false}, {6, false, false},
                          {7, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(IsPunctOrSpaceAt(text, c.offset), c.punctOrSpace);
        EXPECT_EQ(IsSpaceAt(text, c.offset), c.space);
    }
}

TEST(QSRozavWrapper, StreamsItsRecordAndWhatFollowsIt) {
    QSRozavWrapper text;
    InsertRaw(text.GetRozavRef(), 0, u"INT. HOUSE\rBob enters.");
    QSMemObject memory(64, 64);
    WriteThen77(text, memory);
    // A text assigned to itself is left alone.
    EXPECT_NO_THROW(text.Assign(text));
    QSRozavWrapper copy;
    copy.Assign(text);
    EXPECT_EQ(copy.GetTextLength(), text.GetTextLength());
    EXPECT_EQ(copy.GetCharacterAt(11), u'B');

    // What follows the text in the stream is found after it.
    memory.SetPosition(0);
    {
        QSIStream input(&memory);
        QSRozavWrapper read;
        input.ReadObject(static_cast<QSStreamObject&>(read));
        int32_t after = 0;
        input.ReadInt32(after);
        EXPECT_EQ(after, 77);
        EXPECT_EQ(read.GetTextLength(), 22);
    }

}

namespace {

// Where the header of the first block of the key starts in the packed data of the bytes.
size_t BlockHeaderOf(const std::string& bytes, int key) {
    size_t at = bytes.find("FFFF00000006");
    while (at != std::string::npos && at + 20 <= bytes.size()) {
        if (std::stoi(bytes.substr(at, 4), nullptr, 16) == key)
            return at;
        at += 20 + std::stoul(bytes.substr(at + 4, 8), nullptr, 16);
    }
    ADD_FAILURE() << "no block of key " << key;
    return 0;
}

} // namespace

TEST(QSRozavWrapper, DamagedEngineDataKeepsWhatCameBeforeAndReadsOnAfterIt) {
    QSRozavWrapper text;
    InsertRaw(text.GetRozavRef(), 0, u"INT. HOUSE\rBob enters.");
    QSMemObject memory(64, 64);
    WriteThen77(text, memory);
    const std::string bytes(memory.GetData(), size_t(memory.GetLength()));
    constexpr int kTextKey = 2;
    constexpr int kSelectionKey = 12;
    const struct Case {
        const char* what;
        int key;
        size_t at;
        std::string with;
        int32_t kept;
    } cases[] = {
        {"a block after the text whose key is no number", kSelectionKey, 1, "x", 22},
        {"a block after the text longer than the stream", kSelectionKey, 4, "7FFFFFFF", 22},
        {"a block after the text whose length runs into the next block", kSelectionKey, 4,
         "00000001", 22},
        {"the text's own block damaged", kTextKey, 2, "-", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = bytes;
        damaged.replace(BlockHeaderOf(bytes, c.key) + c.at, c.with.size(), c.with);
        QSMemObject source(64, 64);
        source.Write(damaged.data(), int(damaged.size()));
        source.SetPosition(0);
        ScopedFake<QSUserLiason, RecordingUserLiason> liaison;
        const int before = QSAbstractSingleton<QSRozavReadState>::The().mDamagedReads;
        QSIStream input(&source);
        QSRozavWrapper read;
        ASSERT_NO_THROW(input.ReadObject(static_cast<QSStreamObject&>(read)));
        int32_t after = 0;
        input.ReadInt32(after);
        EXPECT_EQ(after, 77);
        EXPECT_EQ(read.GetTextLength(), c.kept);
        EXPECT_EQ(liaison->mBeeps.size(), 1u);
        EXPECT_EQ(QSAbstractSingleton<QSRozavReadState>::The().mDamagedReads, before + 1);
        // The text read in part is a text like any other.
        InsertRaw(read.GetRozavRef(), 0, u"ok");
        EXPECT_EQ(read.GetCharacterAt(0), u'o');
    }
}

namespace {

// Makes the fixed-width device the engine's default port while it lives, also when an assertion
// ends the test early.
class ScopedFixedWidthDevice {
public:
    ScopedFixedWidthDevice() : mPort(QKRozavDependancyMgr::Globals().default_port) {
        QKRozavDependancyMgr::Globals().default_port.context = &mDevice;
    }
    ~ScopedFixedWidthDevice() { QKRozavDependancyMgr::Globals().default_port = mPort; }
    ScopedFixedWidthDevice(const ScopedFixedWidthDevice&) = delete;
    ScopedFixedWidthDevice& operator=(const ScopedFixedWidthDevice&) = delete;

private:
    FakeDevice mDevice;
    pg_port mPort;
};

// Pages 36 units high that repeat down the text: three twelve-point lines of the device each.
void SetThreeLinePages(QSRozavWrapper& text) {
    const rectangle page{0, 0, 36, 400};
    PgEngineRecordLock rec(text.GetRozavRef());
    PgEngineSetShapeRect(rec->page_area, &page);
    rec->page_settings.page_flags |= kPgPageRepeatVertical;
}

// Nine thousand lines of ten units, three to a page, over many blocks.
void FillWithManyBlocksOfPages(QSRozavWrapper& text) {
    SetThreeLinePages(text);
    std::u16string lines;
    for (int i = 0; i < 9000; ++i)
        lines += u"line " + std::u16string(4, char16_t(u'0' + i % 10)) + u"\r";
    InsertRaw(text.GetRozavRef(), 0, lines);
    PgEngineRecordLock rec(text.GetRozavRef());
    ASSERT_GT(PgEngineGetMemorySize(rec->text_blocks), 10);
}

} // namespace

// Twelve-point lines of the fixed-width device, three to a page.
TEST(QSRozavWrapper, PagesRunFromTheirFirstLineToTheNextPagesFirst) {
    ScopedFixedWidthDevice device;
    {
        QSRozavWrapper text;
        SetThreeLinePages(text);
        // Lines start at 0, 7, 14, ...: seven units each.
        std::u16string lines;
        for (int i = 0; i < 8; ++i)
            lines += u"line " + std::u16string(1, char16_t(u'0' + i)) + u"\r";
        InsertRaw(text.GetRozavRef(), 0, lines);
        const int length = text.GetTextLength();
        EXPECT_EQ(text.GetPageRange(0), Range(0, 21));
        EXPECT_EQ(text.GetPageRange(1), Range(21, 42));
        EXPECT_EQ(text.GetPageRange(2), Range(42, length));
        EXPECT_EQ(text.GetPageRange(9).end, length);
        EXPECT_EQ(text.GetLineRange(9), Range(7, 14));
    }
}

// Lines of ten units, three to a page, over a text of many blocks: each page begins at its
// thirtieth unit, whichever page is asked first, and again after a line is inserted in the
// middle, which moves every block after it.
TEST(QSRozavWrapper, EveryPageOfALongTextBeginsAtItsFirstLine) {
    ScopedFixedWidthDevice device;
    {
        QSRozavWrapper text;
        FillWithManyBlocksOfPages(text);
        for (const char* when : {"as read", "after an insertion"}) {
            SCOPED_TRACE(when);
            const int length = text.GetTextLength();
            // The empty line after the last return counts.
            const int pages = (length / 10 + 1 + 2) / 3;
            EXPECT_EQ(text.GetPageRange(pages - 1), Range(30 * (pages - 1), length));
            for (int p = 0; p < pages; ++p)
                ASSERT_EQ(text.GetPageRange(p), Range(30 * p, std::min(30 * (p + 1), length)))
                    << "page " << p;
            EXPECT_EQ(text.GetLaidOutPageCount(true), pages);
            InsertRaw(text.GetRozavRef(), 45000, u"line more\r");
        }
    }
}

// After an insertion in the middle of a laid-out text, the pages are asked from the first on: the
// pages before the insertion are found among settled blocks, those after it once the blocks
// between are laid out again.
TEST(QSRozavWrapper, PagesAskedInOrderAfterAnInsertionBeginAtTheirFirstLines) {
    ScopedFixedWidthDevice device;
    {
        QSRozavWrapper text;
        FillWithManyBlocksOfPages(text);
        ASSERT_GT(text.GetLaidOutPageCount(true), 0);
        InsertRaw(text.GetRozavRef(), 45000, u"line more\r");
        const int length = text.GetTextLength();
        const int pages = (length / 10 + 1 + 2) / 3;
        for (int p = 0; p < pages; ++p)
            ASSERT_EQ(text.GetPageRange(p), Range(30 * p, std::min(30 * (p + 1), length)))
                << "page " << p;
        EXPECT_EQ(text.GetLaidOutPageCount(true), pages);
    }
}

// The pages are found just the same, in order and from the last back, after an insertion
// before, among and after the pages asked; and after page settings that are new, which lay every
// block out again.
TEST(QSRozavWrapper, PagesAskedFromTheLastBackAfterAChangeBeginAtTheirFirstLines) {
    ScopedFixedWidthDevice device;
    {
        QSRozavWrapper text;
        FillWithManyBlocksOfPages(text);
        mem_reference record = text.GetRozavRef();
        const auto expectPages = [&text] {
            const int length = text.GetTextLength();
            const int pages = (length / 10 + 1 + 2) / 3;
            const auto expectPage = [&](int p) {
                ASSERT_EQ(text.GetPageRange(p), Range(30 * p, std::min(30 * (p + 1), length)))
                    << "page " << p;
            };
            for (int p = pages - 1; p >= 0; p -= 97)
                expectPage(p);
            for (int p = 0; p < pages; ++p)
                expectPage(p);
        };
        const struct {
            const char* what;
            int at;
        } insertions[] = {{"before the pages", 30}, {"among them", 45000}, {"after them", 89990}};
        for (const auto& insertion : insertions) {
            SCOPED_TRACE(insertion.what);
            ASSERT_GT(text.GetLaidOutPageCount(true), 0);
            InsertRaw(record, insertion.at, u"line more\r");
            expectPages();
        }
        SCOPED_TRACE("new page settings");
        page_settings settings{};
        PgEngineGetPageSettings(record, &settings);
        ++settings.min_lines_before_break;
        PgEngineSetPageSettings(record, &settings, true, 0);
        expectPages();
    }
}

// The first page asked after an insertion, at each distance from the first block and from the
// block the insertion unsettled: a page among the settled blocks before it, next to it on either
// side, or past it, where the blocks between must be laid out first.
TEST(QSRozavWrapper, TheFirstPageAskedAfterAnInsertionBeginsAtItsFirstLine) {
    ScopedFixedWidthDevice device;
    // The insertion's line is the 4,501st: it begins page 1,500.
    const int pagesAsked[] = {0, 1, 2, 5, 700, 1497, 1499, 1500, 1501, 1502, 2200, 3000};
    for (const int asked : pagesAsked) {
        SCOPED_TRACE(asked);
        QSRozavWrapper text;
        FillWithManyBlocksOfPages(text);
        ASSERT_GT(text.GetLaidOutPageCount(true), 0);
        InsertRaw(text.GetRozavRef(), 45000, u"line more\r");
        const int length = text.GetTextLength();
        const int pages = (length / 10 + 1 + 2) / 3;
        const auto expectPage = [&](int p) {
            ASSERT_EQ(text.GetPageRange(p), Range(30 * p, std::min(30 * (p + 1), length)))
                << "page " << p;
        };
        expectPage(asked);
        for (int p = std::max(0, asked - 3); p < std::min(pages, asked + 4); ++p)
            expectPage(p);
    }
}

// A text laid out ahead in slices, here of one block each (the time is up before the first
// ends), ends as a text laid out at once: the pages laid out so far only grow, a page half-way
// down is laid out when it is asked after the first slice, and the last slice leaves every page,
// the page of every offset and the page count as a full layout leaves them; as read, after an
// insertion among the pages and after new page settings.
TEST(QSRozavWrapper, ATextLaidOutAheadInSlicesEndsAsATextLaidOutAtOnce) {
    ScopedFixedWidthDevice device;
    enum class Change { kNone, kInsertion, kPageSettings };
    const struct {
        const char* what;
        Change change;
    } cases[] = {{"as read", Change::kNone},
                 {"after an insertion among the pages", Change::kInsertion},
                 {"after new page settings", Change::kPageSettings}};
    const auto apply = [](QSRozavWrapper& text, Change change) {
        mem_reference record = text.GetRozavRef();
        if (change == Change::kInsertion) {
            ASSERT_GT(text.GetLaidOutPageCount(true), 0);
            InsertRaw(record, 45000, u"line more\r");
        } else if (change == Change::kPageSettings) {
            ASSERT_GT(text.GetLaidOutPageCount(true), 0);
            page_settings settings{};
            PgEngineGetPageSettings(record, &settings);
            ++settings.min_lines_before_break;
            PgEngineSetPageSettings(record, &settings, true, 0);
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QSRozavWrapper whole;
        FillWithManyBlocksOfPages(whole);
        apply(whole, c.change);
        const int pages = whole.GetLaidOutPageCount(true);

        QSRozavWrapper sliced;
        FillWithManyBlocksOfPages(sliced);
        apply(sliced, c.change);
        ASSERT_EQ(sliced.GetTextLength(), whole.GetTextLength());
        const std::chrono::steady_clock::time_point over{};
        int laidOut = 0;
        int slices = 0;
        bool asked = false;
        while (!sliced.LayOutAhead(over)) {
            ++slices;
            const int count = sliced.GetLaidOutPageCount(false);
            ASSERT_GE(count, laidOut) << "slice " << slices;
            ASSERT_LE(count, pages) << "slice " << slices;
            laidOut = count;
            // After the first slice, a page half-way down, as a go-to or a scroll to it asks.
            if (!asked) {
                asked = true;
                EXPECT_EQ(sliced.GetPageRange(pages / 2), whole.GetPageRange(pages / 2));
                // The pages laid out so far reach it now.
                EXPECT_GT(sliced.GetLaidOutPageCount(false), pages / 2);
                laidOut = sliced.GetLaidOutPageCount(false);
            }
        }
        EXPECT_GT(slices, 3);
        EXPECT_TRUE(asked);
        EXPECT_EQ(sliced.GetLaidOutPageCount(false), pages);
        EXPECT_EQ(sliced.GetLaidOutPageCount(true), pages);
        for (int p = 0; p < pages; ++p)
            ASSERT_EQ(sliced.GetPageRange(p), whole.GetPageRange(p)) << "page " << p;
        for (int offset = 0; offset <= whole.GetTextLength(); offset += 7)
            ASSERT_EQ(sliced.GetPageOfOffset(offset, false), whole.GetPageOfOffset(offset, false))
                << "offset " << offset;
        EXPECT_TRUE(sliced.LayOutAhead(over));
    }
}
