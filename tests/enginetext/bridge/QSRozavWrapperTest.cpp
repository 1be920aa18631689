#include "enginetext/bridge/QSRozavWrapper.h"

#include "../engine/FakeDevice.h"
#include "RozavTestText.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/record/PgEngineRecordLife.h"
#include "engine/selection/PgEngineSelection.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using qs::test::InsertRaw;
using Range = QSGenericRange<int>;

namespace {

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

TEST(QSRozavWrapper, StreamingRefusesUntilThePackedFormExists) {
    QSRozavWrapper text;
    QSMemObject memory(64, 64);
    QSOStream output(&memory);
    EXPECT_THROW(output.WriteObject(static_cast<const QSStreamObject&>(text)), QSException);

    // A text assigned to itself is left alone and writes nothing.
    EXPECT_NO_THROW(text.Assign(text));
    QSRozavWrapper other;
    EXPECT_THROW(text.Assign(other), QSException);
}

// Twelve-point lines of the fixed-width device, three to a page.
TEST(QSRozavWrapper, PagesRunFromTheirFirstLineToTheNextPagesFirst) {
    FakeDevice device;
    engine_globals& globals = QKRozavDependancyMgr::Globals();
    const pg_port port = globals.default_port;
    globals.default_port.context = &device;
    {
        QSRozavWrapper text;
        const rectangle page{0, 0, 36, 400};
        {
            PgEngineRecordLock rec(text.GetRozavRef());
            PgEngineSetShapeRect(rec->page_area, &page);
            rec->page_settings.page_flags |= kPgPageRepeatVertical;
        }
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
    globals.default_port = port;
}
