/*
 * Tests how links over a record's text are stored, moved, styled, told and saved. Most tests
 * insert text into mRecord, lay named ranges over it with AddLink, change the text or a link's
 * state, and read the list back as copies through SpansOf or LinksOf. A list ends with a sentinel,
 * an empty nameless link two past the text size, so the expected spans also check the new text
 * size. Calls to a recording action gather in one static list, which has to be emptied between
 * cases. The packing tests load saved bytes, intact or altered, into a new record.
 */
#include "engine/editing/PgEngineLinks.h"

#include "engine/copy/PgEngineCopy.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "support/engine/LayoutTestRecord.h"
#include "support/engine/packed/PackedTestRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Told {
    std::u16string name;
    int64_t verb;
};
// What the recording action heard, in order.
std::vector<Told>& ToldLinks() {
    static std::vector<Told> told;
    return told;
}

int64_t RecordingAction(mem_reference, link_record* link, int64_t verb) {
    ToldLinks().push_back({PgEngineLinkName(*link), verb});
    return 0;
}

// The links of a list, sentinel included, as (begin, end, name).
struct Span {
    int64_t begin;
    int64_t end;
    std::u16string name;
    bool operator==(const Span&) const = default;
};

// The record is locked first and, since locals are destroyed in reverse order, let go last, so the
// list is unlocked while its record is still held.
std::vector<Span> SpansOf(mem_reference record, bool targets = false) {
    PgEngineRecordLock rec(record);
    PgEngineLocked<link_record> links(targets ? rec->link_targets : rec->link_sources);
    std::vector<Span> spans;
    for (int64_t i = 0; i < links.Count(); ++i)
        spans.push_back({links[i].begin, links[i].end, PgEngineLinkName(links[i])});
    return spans;
}

// The copies are a snapshot with the sentinel as last element. A later change of state shows only
// in a new call, so tests fetch the links again after acting on the record.
std::vector<link_record> LinksOf(mem_reference record) {
    PgEngineRecordLock rec(record);
    PgEngineLocked<link_record> links(rec->link_sources);
    return std::vector<link_record>(links.Get(), links.Get() + links.Count());
}

// The null text leaves the record's text as it is, and the three zero ids ask for made styles
// instead of given ones. A null action ends up as PgEngineDefaultLinkAction.
void AddLink(mem_reference record, int64_t begin, int64_t end, const std::u16string& name,
             pg_link_action action = nullptr) {
    const select_pair range{begin, end};
    PgEngineAddSourceLink(record, &range, reinterpret_cast<const uint16_t*>(name.c_str()),
                          nullptr, action, 0, 0, 0, false);
}

class PgEngineLinksTest : public LayoutTestRecord {
protected:
    PgEngineLinksTest() { ToldLinks().clear(); }

    int64_t TextSize() {
        return Locked([](rozav_rec* rec) { return rec->text_size; });
    }
};

class PgEngineLinkPackingTest : public PackedTestRecord {};

} // namespace

TEST_F(PgEngineLinksTest, ASourceLinkIsDrawnInItsMadeStylesWhichLaterLinksShare) {
    Insert(0, "see the site and the map");
    AddLink(mRecord, 8, 12, u"http://a.example");
    const link_record first = LinksOf(mRecord)[0];
    EXPECT_EQ(first.style_id, first.state_styles[kPgLinkNormal]);
    EXPECT_EQ(first.action, &PgEngineDefaultLinkAction);
    struct State {
        color_value color;
        int16_t underline;
    };
    const State states[] = {
        {{0, 0, 0xE000, 0}, 1}, {{0xE000, 0, 0, 0}, 0}, {{0x80, 0x80, 0x80, 0}, 0}};
    for (int s = 0; s < kPgLinkStateCount; ++s) {
        SCOPED_TRACE(s);
        style_info style{};
        ASSERT_TRUE(PgEngineGetNamedStyle(mRecord, first.state_styles[s], &style));
        EXPECT_EQ(style.fg_color.red, states[s].color.red);
        EXPECT_EQ(style.fg_color.green, states[s].color.green);
        EXPECT_EQ(style.fg_color.blue, states[s].color.blue);
        EXPECT_EQ(style.styles[kPgStyleUnderline], states[s].underline);
    }

    AddLink(mRecord, 21, 24, u"map");
    const link_record second = LinksOf(mRecord)[1];
    // Equal ids mean the second link made no styles of its own, so the count below stays at 3
    // instead of reaching 6.
    for (int s = 0; s < kPgLinkStateCount; ++s)
        EXPECT_EQ(second.state_styles[s], first.state_styles[s]);
    EXPECT_EQ(PgEngineCountNamedStyles(mRecord), 3);

    // Given ids are kept.
    const select_pair range{0, 3};
    PgEngineAddSourceLink(mRecord, &range, nullptr, nullptr, nullptr, 7, 8, 9, false);
    const link_record given = LinksOf(mRecord)[0];
    EXPECT_EQ(given.style_id, 7);
    EXPECT_EQ(given.state_styles[1], 8);
    EXPECT_EQ(given.state_styles[2], 9);
}

TEST_F(PgEngineLinksTest, ALinkWithTextInsertsItAndTheListStaysInOrder) {
    Insert(0, "ab");
    AddLink(mRecord, 1, 2, u"b");
    const std::u16string text = u"LINK";
    const std::u16string name = u"here";
    const select_pair at{0, 0};
    // Four units go in at 0, so the new link covers 0 to 4 and the link on "b" moves to 5 to 6.
    // The text is then 6 long, which puts the sentinel at 8.
    PgEngineAddSourceLink(mRecord, &at, reinterpret_cast<const uint16_t*>(name.c_str()),
                          reinterpret_cast<const uint16_t*>(text.c_str()), nullptr, 0, 0, 0,
                          false);
    EXPECT_EQ(Text(), u"LINKab");
    EXPECT_EQ(SpansOf(mRecord), (std::vector<Span>{{0, 4, u"here"}, {5, 6, u"b"}, {8, 8, u""}}));
}

TEST_F(PgEngineLinksTest, ALongNameIsKeptApartAndAShortOneInTheRecord) {
    Insert(0, "abc");
    // 63 units must still fit the record and 70 must not; the lengths between are left open here.
    const std::u16string long_name(70, u'w');
    const std::u16string longest_short(63, u's');
    AddLink(mRecord, 0, 1, long_name);
    AddLink(mRecord, 2, 3, longest_short);
    const std::vector<link_record> links = LinksOf(mRecord);
    EXPECT_NE(links[0].name_ref, nullptr);
    EXPECT_EQ(PgEngineLinkName(links[0]), long_name);
    EXPECT_EQ(links[1].name_ref, nullptr);
    EXPECT_EQ(PgEngineLinkName(links[1]), longest_short);
}

TEST_F(PgEngineLinksTest, InsertionsMoveTheLinksAfterThemAndWidenTheLinksAroundThem) {
    struct Case {
        const char* name;
        int64_t at;
        int64_t begin;
        int64_t end;
    };
    // The link covers 4 to 8 of "0123456789"; two units go in.
    const Case cases[] = {
        {"before", 1, 6, 10},
        {"at its begin", 4, 6, 10},
        {"inside", 6, 4, 10},
        {"at its end", 8, 4, 8},
        {"after", 9, 4, 8},
    };
    // Each case starts again from 10 units, so two more put the sentinel at 12 + 2 = 14. Text
    // inserted at 4 stays outside the link and pushes it to 6 to 10; at 6 only the end moves,
    // giving 4 to 10; at 8 the text is outside again and the link keeps 4 to 8.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRecord();
        Insert(0, "0123456789");
        AddLink(mRecord, 4, 8, u"x");
        Insert(c.at, "++");
        EXPECT_EQ(SpansOf(mRecord), (std::vector<Span>{{c.begin, c.end, u"x"}, {14, 14, u""}}));
    }

    // An empty link at the insertion point moves whole instead of ending before it begins.
    NewRecord();
    Insert(0, "0123456789");
    // Applied separately, the rules above would give begin 5 and end 3, because an insertion at
    // the begin moves it and one at the end does not.
    AddLink(mRecord, 3, 3, u"e");
    Insert(3, "++");
    EXPECT_EQ(SpansOf(mRecord), (std::vector<Span>{{5, 5, u"e"}, {14, 14, u""}}));
}

TEST_F(PgEngineLinksTest, ADeletionRemovesOnlyTheLinksWhoseWholeTextWentAndTellsThem) {
    struct Case {
        const char* name;
        int64_t from;
        int64_t to;
        std::vector<Span> expected;
        std::vector<std::u16string> removed;
    };
    // "0123456789ABCDEF": link a covers 2 to 5, link b 8 to 12.
    const Case cases[] = {
        {"inside a", 3, 4, {{2, 4, u"a"}, {7, 11, u"b"}, {17, 17, u""}}, {}},
        {"across a's start", 1, 3, {{1, 3, u"a"}, {6, 10, u"b"}, {16, 16, u""}}, {}},
        {"across a's end", 4, 6, {{2, 4, u"a"}, {6, 10, u"b"}, {16, 16, u""}}, {}},
        {"exactly a", 2, 5, {{5, 9, u"b"}, {15, 15, u""}}, {u"a"}},
        {"around a", 1, 7, {{2, 6, u"b"}, {12, 12, u""}}, {u"a"}},
        {"both", 0, 14, {{4, 4, u""}}, {u"a", u"b"}},
        {"between them", 5, 8, {{2, 5, u"a"}, {5, 9, u"b"}, {15, 15, u""}}, {}},
    };
    // What remains of a link closes up over the gap. Deleting 1 to 3 takes one of a's three units,
    // so a becomes 1 to 3, b moves back to 6 to 10, and the sentinel lies at 14 + 2 = 16. Deleting
    // 5 to 8 touches a's end and b's begin but takes no unit of either, so neither is removed or
    // told.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRecord();
        // Emptied after NewRecord, so that anything told while the former record goes does not
        // count for this case.
        ToldLinks().clear();
        Insert(0, "0123456789ABCDEF");
        AddLink(mRecord, 2, 5, u"a", RecordingAction);
        AddLink(mRecord, 8, 12, u"b", RecordingAction);
        Delete(c.from, c.to);
        EXPECT_EQ(SpansOf(mRecord), c.expected);
        std::vector<std::u16string> removed;
        for (const Told& told : ToldLinks()) {
            EXPECT_EQ(told.verb, kPgLinkRemoved);
            removed.push_back(told.name);
        }
        // The order of the calls is not fixed by this test, so the names are sorted before they
        // are compared.
        std::sort(removed.begin(), removed.end());
        EXPECT_EQ(removed, c.removed);
    }
}

TEST_F(PgEngineLinksTest, AClickOnOneOfTwoLinksShowsItClickedAndTheOtherNormal) {
    Insert(0, "one two three");
    AddLink(mRecord, 0, 3, u"one");
    AddLink(mRecord, 4, 7, u"two");
    PgEngineSetLinkState(mRecord, false, -1, 2, false);
    // The action gets a copy of the second link, so the clicked style has to reach the matching
    // link in mRecord. The first link is not passed at all, yet has to end in its normal style.
    link_record clicked = LinksOf(mRecord)[1];
    EXPECT_EQ(PgEngineDefaultLinkAction(mRecord, &clicked, kPgLinkClicked), 0);
    const std::vector<link_record> links = LinksOf(mRecord);
    EXPECT_EQ(links[0].style_id, links[0].state_styles[kPgLinkNormal]);
    EXPECT_EQ(links[1].style_id, links[1].state_styles[kPgLinkClickedState]);

    // Other verbs change nothing.
    link_record other = links[0];
    PgEngineDefaultLinkAction(mRecord, &other, kPgLinkRemoved);
    EXPECT_EQ(LinksOf(mRecord)[1].style_id, links[1].state_styles[kPgLinkClickedState]);
}

TEST_F(PgEngineLinksTest, ThePointAndTheOffsetFindTheLinkThatHoldsThem) {
    Insert(0, "ab link cd");
    AddLink(mRecord, 3, 7, u"l");
    LayOut();
    // Six units a character, twelve a line; a point finds the nearest character boundary.
    const struct {
        int64_t h;
        int64_t expected;
    } cases[] = {{6 * 3 + 1, 3}, {6 * 2 + 4, 3}, {6 * 6 + 2, 3}, {6 * 1 + 1, -1}, {6 * 7 + 1, -1}};
    // At h 16 the nearest boundary is 3, as 16 / 6 is about 2.7, so a point just left of the link
    // still hits it. At h 43 the boundary is 7, the exclusive end, which gives -1. A hit gives 3
    // whichever boundary inside the link is nearest.
    for (const auto& c : cases) {
        const co_ordinate point{5, c.h};
        EXPECT_EQ(PgEngineLinkAtPoint(mRecord, &point, false), c.expected) << c.h;
    }
    const co_ordinate inside{5, 6 * 4};
    EXPECT_EQ(PgEngineLinkAtPoint(mRecord, &inside, true), -1);

    link_record found{};
    mem_reference sources = Locked([](rozav_rec* rec) { return rec->link_sources; });
    // The search stops at the first link that ends after the offset, whether or not the link holds
    // it. Offset 2 lies before the link and yields index 0; offset 7 is the exclusive end and
    // passes on to the sentinel at index 1.
    EXPECT_EQ(PgEngineFindLink(sources, 2, &found), 0);
    EXPECT_EQ(found.begin, 3);
    EXPECT_EQ(PgEngineFindLink(sources, 7, &found), 1);
    EXPECT_EQ(found.begin, TextSize() + 2);
}

TEST_F(PgEngineLinksTest, TheLineStartIsThatOfTheLineHoldingTheOffset) {
    // Ten characters a line.
    Insert(0, "aaaa bbbb cccc dddd");
    LayOut();
    const std::vector<int64_t> starts = LineStarts();
    ASSERT_GE(starts.size(), 2u);
    EXPECT_EQ(PgEngineLineStartOf(mRecord, 3), 0);
    EXPECT_EQ(PgEngineLineStartOf(mRecord, starts[1] + 2), starts[1]);
}

TEST_F(PgEngineLinkPackingTest, LinksWithTheirNamesAndStylesReadBackAndWriteTheSameBytes) {
    Insert(0, "a long link and a short one");
    const std::u16string long_name = std::u16string(70, u'n') + u"é";
    AddLink(mRecord, 2, 11, long_name);
    AddLink(mRecord, 18, 23, u"short");
    PgEngineSetLinkState(mRecord, false, 3, kPgLinkClickedState, false);
    const select_pair target{0, 1};
    link_record destination{};
    const std::u16string anchor = u"top";
    mem_reference targets = Locked([](rozav_rec* rec) { return rec->link_targets; });
    PgEngineInsertLink(mRecord, targets, &target, &destination,
                       reinterpret_cast<const uint16_t*>(anchor.c_str()), nullptr, false);
    const Bytes first = Save(mRecord);

    mem_reference copy = PgEngineNewDefaultRecord(&mGlobals);
    ASSERT_EQ(Load(copy, first), 0);
    EXPECT_EQ(SpansOf(copy), SpansOf(mRecord));
    EXPECT_EQ(SpansOf(copy, true), SpansOf(mRecord, true));
    EXPECT_EQ(PgEngineLinkName(LinksOf(copy)[0]), long_name);
    const std::vector<link_record> read = LinksOf(copy);
    const std::vector<link_record> written = LinksOf(mRecord);
    for (size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].style_id, written[i].style_id);
        for (int s = 0; s < kPgLinkStateCount; ++s)
            EXPECT_EQ(read[i].state_styles[s], written[i].state_styles[s]);
    }
    EXPECT_EQ(read[0].action, &PgEngineDefaultLinkAction);
    EXPECT_TRUE(Save(copy) == first);
    PgEngineDisposeRecord(copy);
}

TEST_F(PgEngineLinkPackingTest, ANameLengthItsBytesDoNotMatchIsRefused) {
    Insert(0, "abc");
    AddLink(mRecord, 0, 2, u"xyz");
    const Bytes good = Save(mRecord);
    const std::vector<size_t> blocks = FindBlocks(good, "0128");
    ASSERT_EQ(blocks.size(), 1u);
    const size_t at = blocks[0];
    // The block is read as a four-character code, eight hex digits of data length, eight more
    // characters and then the data, hence the offsets 4, 12 and 20.
    const size_t length = std::stoul(good.substr(at + 4, 8), nullptr, 16);
    const Bytes data = good.substr(at + 20, length);
    // The name's length, 3, then its six bytes.
    const size_t name = data.find(Bytes("\x02" "3\x00" "6,", 5));
    ASSERT_NE(name, Bytes::npos);
    // Rewrites the block's own length along with the name, so that a replacement of 20 bytes,
    // which makes the data 15 longer, still leaves the block whole. What fails is then the name,
    // not the block around it.
    const auto with = [&](const Bytes& replacement) {
        Bytes changed = data;
        changed.replace(name, 5, replacement);
        char size[9];
        std::snprintf(size, sizeof size, "%08X", unsigned(changed.size()));
        return good.substr(0, at + 4) + size + good.substr(at + 12, 8) + changed +
               good.substr(at + 20 + length);
    };
    // Lengths 4 and 2 call for 8 and 4 bytes where 6 follow. The third is the largest signed
    // 64-bit value, which overflows when doubled. The last keeps the 3 and changes the byte after
    // it.
    for (const Bytes& replacement :
         {Bytes("\x02" "4\x00" "6,", 5), Bytes("\x02" "2\x00" "6,", 5),
          Bytes("\x02" "7FFFFFFFFFFFFFFF\x00" "6,", 20), Bytes("\x02" "3\x02" "6,", 5)}) {
        mem_reference record = PgEngineNewDefaultRecord(&mGlobals);
        EXPECT_EQ(Load(record, with(replacement)), 769);
        ExpectConsistent(record);
        PgEngineDisposeRecord(record);
    }
}

TEST_F(PgEngineLinksTest, ACopiedLinkKeepsItsLongNameWhenTheSourceGoes) {
    Insert(0, "a link here");
    const std::u16string long_name(80, u'q');
    AddLink(mRecord, 2, 6, long_name);
    PgEngineSetSelection(mRecord, 0, 11, 0, false);
    const mem_reference scrap = PgEngineCopySelection(mRecord, nullptr);
    ASSERT_NE(scrap, nullptr);
    // The record the link was copied from goes here, before the scrap's name is read, and the
    // scrap goes before the pasted name is read. A name merely shared with its source would be
    // lost by then.
    NewRecord();
    EXPECT_EQ(SpansOf(scrap), (std::vector<Span>{{2, 6, long_name}, {13, 13, u""}}));
    PgEnginePaste(mRecord, scrap, 0, false, 0, false);
    PgEngineDisposeRecord(scrap);
    EXPECT_EQ(SpansOf(mRecord), (std::vector<Span>{{2, 6, long_name}, {13, 13, u""}}));
}
