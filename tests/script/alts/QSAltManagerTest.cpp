/*
 * Exercises QSAltManager, which keeps alternate texts under numeric identifiers, and its stream
 * form. The first tests cover how identifiers are handed out, refused and freed. The later ones
 * write a manager and read it into another that already has entries: identifiers in the stream
 * replace or add, and the rest stay. A stream that is refused must leave the reading manager as it
 * was.
 */
#include "script/text/QSAltManager.h"

#include "core/base/QSException.h"
#include "enginetext/text/QSRozavText.h"
#include "script/text/QSSPTextData.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/text/StreamObjectBytes.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qs::test;

class QSAltManagerTest : public EngineTextTest {
protected:
    static std::shared_ptr<QSRozavText> Text(const std::string& characters) {
        auto text = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, false);
        text->InsertText(characters, qs::textinterface::range::DOCUMENT, false, false);
        return text;
    }
    static std::string Characters(const QSRozavText* text) {
        // A missing entry gives "(none)", so it can't be mistaken for an empty text.
        return text ? const_cast<QSRozavText*>(text)->GetText(qs::textinterface::range::DOCUMENT, 0)
                    : "(none)";
    }
    // Eight digits and the closing zero fill the nine characters. The cast makes -1 come out as
    // FFFFFFFF.
    static std::string Hex32(int32_t value) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08X", static_cast<uint32_t>(value));
        return hex;
    }
};

TEST_F(QSAltManagerTest, IdentifiersCountUpWrapToZeroAndSkipThoseInUse) {
    QSAltManager alts;
    EXPECT_EQ(alts.AddAlt(nullptr), 1);
    EXPECT_EQ(alts.AddAlt(nullptr), 2);
    EXPECT_EQ(alts.GetNextFreeId(), 3);
    // An entry with a null text still occupies its identifier.
    alts.SetAlt(0, nullptr);
    alts.SetAlt(QSAltManager::kMaxId, nullptr);
    // Moves the count to 16379, so the next walk starts at 16380. Noting an identifier stores no
    // entry, as the list below shows.
    alts.NoteUsedId(QSAltManager::kMaxId - 1);
    alts.NoteUsedId(5); // smaller: no change
    // 16380 is in use, 0, 1 and 2 too: the walk wraps and goes on to 3.
    EXPECT_EQ(alts.GetNextFreeId(), 3);
    EXPECT_EQ(alts.GetAltIds(), (std::vector<int>{0, 1, 2, QSAltManager::kMaxId}));
    alts.RemoveAlt(2);
    alts.RemoveAlt(77); // none: nothing happens
    EXPECT_EQ(alts.GetAltIds(), (std::vector<int>{0, 1, QSAltManager::kMaxId}));
    EXPECT_EQ(alts.FindAlt(77), nullptr);
    EXPECT_EQ(alts.GetAlt(77), nullptr);
}

TEST_F(QSAltManagerTest, AFullManagerHandsOutNoIdentifierAndStoresNothing) {
    QSAltManager alts;
    // Starts at 1, so 0 stays unused, yet the manager is full: the limit is on the number of
    // entries.
    for (int id = 1; id <= QSAltManager::kMaxCount; ++id)
        alts.SetAlt(id, nullptr);
    EXPECT_EQ(alts.GetNextFreeId(), QSAltManager::kNoId);
    EXPECT_EQ(alts.AddAlt(Text("lost")), QSAltManager::kNoId);
    EXPECT_EQ(alts.GetAltCount(), QSAltManager::kMaxCount);
    EXPECT_EQ(alts.FindAlt(QSAltManager::kNoId), nullptr);
    alts.RemoveAlt(9);
    EXPECT_EQ(alts.AddAlt(nullptr), 9);
}

TEST_F(QSAltManagerTest, NoEntryIsKeptUnderAnIdentifierOutsideTheRange) {
    QSAltManager alts;
    for (int id : {-1, -7, QSAltManager::kMaxId + 1})
        EXPECT_THROW(alts.SetAlt(id, Text("x")), QSException) << id;
    // The refusal comes before anything is stored.
    EXPECT_EQ(alts.GetAltCount(), 0);
}

TEST_F(QSAltManagerTest, ThreeAlternatesComeBackWithTheirIdentifiersAndTexts) {
    QSAltManager alts;
    alts.SetAlt(4, Text("Eggs again."));
    alts.SetAlt(1, Text("Toast."));
    alts.SetAlt(16380, Text("Nothing\rat all."));
    QSAltManager read;
    // Identifier 4 is in both managers and takes the text read; 9 is in the reader alone and
    // survives.
    read.SetAlt(4, Text("replaced"));
    read.SetAlt(9, Text("kept"));
    QSRoundTrip(alts, read);
    EXPECT_EQ(read.GetAltIds(), (std::vector<int>{1, 4, 9, 16380}));
    EXPECT_EQ(Characters(read.FindAlt(1)), "Toast.");
    EXPECT_EQ(Characters(read.FindAlt(4)), "Eggs again.");
    EXPECT_EQ(Characters(read.FindAlt(9)), "kept");
    EXPECT_EQ(Characters(read.FindAlt(16380)), "Nothing\rat all.");
}

// What a stream holds decides what is read; a stream that cannot be right changes nothing.
TEST_F(QSAltManagerTest, ReadingTakesWholeListsAndRefusesBrokenOnes) {
    QSAltManager one;
    one.SetAlt(3, Text("Hi."));
    // Twelve characters are four bytes, each two digits and a space: the count that precedes the
    // entry.
    const std::string entry = QSHexOfObject(one).substr(12); // the identifier and the text
    struct Case {
        const char* what;
        std::string hex;
        bool throws;
        std::vector<int> ids;
    };
    // An identifier of -1 ends the list early, whatever the count says, while -2 is an error.
    // Identifiers run from 0 to 16380, which makes 16381 of them, so a count of 16382 can't be
    // right. In the row with an identifier past the range, a good entry 3 comes first and is still
    // not kept: entries are taken over once the whole list has been read.
    const std::vector<Case> cases = {
        {"an empty stream", "", false, {7}},
        {"a count of 0", Hex32(0), false, {7}},
        {"a negative count", Hex32(-5), false, {7}},
        {"one entry", Hex32(1) + entry, false, {3, 7}},
        {"an ending identifier first", Hex32(2) + Hex32(-1) + entry, false, {7}},
        {"an ending identifier after one entry", Hex32(3) + entry + Hex32(-1), false, {3, 7}},
        {"an absurd count", Hex32(0x7FFFFFFF) + entry, true, {7}},
        {"more entries than identifiers", Hex32(16382) + entry, true, {7}},
        {"a count the bytes cannot hold", Hex32(40) + entry, true, {7}},
        {"an identifier past the range", Hex32(2) + entry + Hex32(16381), true, {7}},
        {"a negative identifier", Hex32(1) + Hex32(-2), true, {7}},
        {"a text cut short", Hex32(1) + entry.substr(0, entry.size() - 9), true, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSAltManager alts;
        alts.SetAlt(7, Text("kept"));
        if (c.throws)
            EXPECT_THROW(QSReadObjectFromHex(alts, c.hex), QSException);
        else
            QSReadObjectFromHex(alts, c.hex);
        // Checked after a throw as well, which is where a half-read list would show.
        EXPECT_EQ(alts.GetAltIds(), c.ids);
        EXPECT_EQ(Characters(alts.FindAlt(7)), "kept");
    }
}

// The alternates travel with the script text's data as its last slot, framed as one object.
TEST_F(QSAltManagerTest, TheAlternatesAreTheLastSlotOfTheScriptTextsData) {
    QSSPTextData data;
    data.GetAltManager().SetAlt(2, Text("Toast."));
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    data.WriteSlot(output, QSSPTextData::kSlotCount);
    // The frame takes the first four bytes, twelve characters here; the next eleven are the
    // count's four bytes without a trailing space.
    EXPECT_EQ(QSHex(memory).substr(12, 11), "00 00 00 01"); // after the frame: one entry

    QSSPTextData read;
    read.GetAltManager().SetAlt(9, Text("kept"));
    QSIStream input(&memory);
    read.ReadSlot(input, QSSPTextData::kSlotCount);
    // Reading through the slot merges just as reading the manager directly does: 2 arrives and 9
    // stays.
    EXPECT_EQ(read.GetAltManager().GetAltIds(), (std::vector<int>{2, 9}));
    EXPECT_EQ(Characters(read.GetAltManager().FindAlt(2)), "Toast.");
}

} // namespace
