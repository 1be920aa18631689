/*
 * Writes a filled scrap to memory, reads it back and compares the two, then feeds the reader
 * altered bytes. The stream is the engine scrap's part followed by a keyed section, and the tests
 * find the border by writing the engine part alone. From there they reorder members, change the
 * version, cut the end off or claim too many entries. Member order must not matter, another
 * version leaves the section unread, and a section that contradicts its own lengths or counts ends
 * in a QSException.
 */
#include "script/scrap/QSSPScrapText.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/script/scrap/ScriptScrapFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

// Needs four bytes from the offset on. The bytes 0, 0, 0, 12 give 12, and four 0xFF bytes give -1.
int32_t BigEndian(const std::string& bytes, size_t at) {
    // Read as unsigned, since a signed char of 0x80 or more would spread its sign over the higher
    // bytes.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return static_cast<int32_t>(uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 |
                                uint32_t(b[2]) << 8 | uint32_t(b[3]));
}

std::string Bytes(const QSStreamObject& object) {
    QSMemObject memory(1024, 1024);
    QSOStream output(&memory);
    object.Write(output);
    // The length is passed along because the stream holds zero bytes, at which a plain C string
    // would end.
    return std::string(memory.GetData(), size_t(memory.GetLength()));
}

// The length of the engine scrap's part, where the keyed section begins.
size_t EnginePartLength(const QSSPScrapText& scrap) {
    QSMemObject memory(1024, 1024);
    QSOStream output(&memory);
    // The qualified name calls the base class's Write directly, without virtual dispatch, so the
    // keyed section is not written.
    scrap.QSRozavScrapText::Write(output);
    return size_t(memory.GetLength());
}

// Yields the length of the shorter string when it is a prefix of the other, so a result equal to
// the size proves equality only together with equal sizes.
size_t FirstDifference(const std::string& a, const std::string& b) {
    const auto found = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return size_t(found.first - a.begin());
}

void ReadInto(QSStreamObject& object, const std::string& bytes) {
    QSMemObject memory(0, 1024);
    memory.Write(bytes.data(), int(bytes.size()));
    // Writing leaves the position behind the last byte; without going back, the reader would start
    // at the end.
    memory.SetPosition(0);
    QSIStream input(&memory);
    object.Read(input);
}

} // namespace

class QSSPScrapStreamTest : public ScriptScrapTest {
protected:
    // "BOB", "(quietly)", "Eggs again." with their runs, an alternate, a link and the style.
    std::shared_ptr<QSSPScrapText> Filled() {
        Label(2, "cue");
        Label(4, "eggs");
        // Ending at the start of paragraph 5 takes in the break of paragraph 4, so both labelled
        // paragraphs are whole and both runs come along.
        std::shared_ptr<QSSPScrapText> scrap = Copy(Start(2), Start(5));
        scrap->SetSpeakerName("BOB");
        const std::shared_ptr<QSRozavText> alternate = NewText();
        alternate->InsertText("Eggs, always.", range::DOCUMENT, false, false);
        scrap->AddAltText(7, *alternate);
        scrap->AddListItemLink(16, QSUUIDTools::Generate());
        scrap->SetStoredElement(*mScript->GetElementList().GetDialogue());
        scrap->AddDeletion(2, 9);
        return scrap;
    }
    // Expects the values Filled sets, so a change there needs one here. A failed ASSERT leaves
    // only this function, and the calling test goes on.
    static void ExpectSame(QSSPScrapText& read, QSSPScrapText& written) {
        EXPECT_EQ(read.GetScrapKind(), QSRozavScrapBase::kScriptScrap);
        EXPECT_EQ(read.GetUUID(), written.GetUUID());
        EXPECT_EQ(read.GetText()->GetText(range::DOCUMENT, 0),
                  written.GetText()->GetText(range::DOCUMENT, 0));
        EXPECT_EQ(read.GetSpeakerName(), "BOB");
        ASSERT_EQ(read.GetElementList().GetCount(), written.GetElementList().GetCount());
        EXPECT_EQ(read.GetElementList().ElementAt(3), written.GetElementList().ElementAt(3));
        // The counts are asserted before the elements are reached, here and below, because
        // indexing past the end is undefined and at() would throw on a missing key.
        ASSERT_EQ(read.GetParagraphDataMgr().GetRuns().size(), 2u);
        EXPECT_EQ(read.GetParagraphDataMgr().GetRuns()[1].GetLabel(), "eggs");
        ASSERT_EQ(read.GetAltTexts().count(7), 1u);
        EXPECT_EQ(read.GetAltTexts().at(7)->GetText(range::DOCUMENT, 0), "Eggs, always.");
        EXPECT_EQ(read.GetListItemLinks(), written.GetListItemLinks());
        ASSERT_EQ(read.GetDeletionMgr().GetRuns().size(), 1u);
        EXPECT_EQ(read.GetDeletionMgr().GetRuns()[0].GetLocation(), 9);
        EXPECT_EQ(read.GetDeletionMgr().GetRuns()[0].GetRevisionID(), 2);
        ASSERT_NE(read.GetStoredElement(), nullptr);
        EXPECT_EQ(read.GetStoredElement()->GetType(), QSElement::kDialogue);
    }
};

TEST_F(QSSPScrapStreamTest, AFilledScrapReadsBackTheSameAlsoWithItsKeysReordered) {
    const std::shared_ptr<QSSPScrapText> scrap = Filled();
    const std::string bytes = Bytes(*scrap);
    QSSPScrapText read;
    ReadInto(read, bytes);
    ExpectSame(read, *scrap);
    // What was read writes the same bytes as what is read from those.
    const std::string again = Bytes(read);
    QSSPScrapText third;
    ReadInto(third, again);
    const std::string thrice = Bytes(third);
    EXPECT_EQ(thrice.size(), again.size());
    EXPECT_EQ(FirstDifference(thrice, again), again.size());

    // The keyed section follows the engine scrap's part: version -1, its length, then the
    // members. Reversed, they read the same.
    const size_t section = EnginePartLength(*scrap);
    ASSERT_EQ(BigEndian(bytes, section), -1);
    // The stored length leaves out the version and itself, the eight bytes in front of the
    // members.
    ASSERT_EQ(size_t(BigEndian(bytes, section + 4)), bytes.size() - section - 8);
    std::vector<std::string> members;
    for (size_t at = section + 8; at < bytes.size();) {
        // A member is a four-byte key, a four-byte length and that many bytes, so one with four
        // bytes of content takes twelve in the stream.
        const size_t length = size_t(BigEndian(bytes, at + 4)) + 8;
        members.push_back(bytes.substr(at, length));
        at += length;
    }
    ASSERT_EQ(members.size(), 8u);
    std::reverse(members.begin(), members.end());
    // The section's header can stay as it is, since reordering does not change the total length.
    std::string reordered = bytes.substr(0, section + 8);
    for (const std::string& member : members)
        reordered += member;
    QSSPScrapText reread;
    ReadInto(reread, reordered);
    ExpectSame(reread, *scrap);
}

TEST_F(QSSPScrapStreamTest, AKeyedSectionOfAnotherVersionOrCutShort) {
    const std::shared_ptr<QSSPScrapText> scrap = Filled();
    const std::string bytes = Bytes(*scrap);
    const size_t section = EnginePartLength(*scrap);

    // Version 0: nothing of the section is read, and the stream stays at the version.
    std::string otherVersion = bytes;
    otherVersion[section + 3] = 0;
    // Version -1 is stored as four 0xFF bytes, so all four have to be cleared to make 0.
    otherVersion[section] = otherVersion[section + 1] = otherVersion[section + 2] = 0;
    QSMemObject memory(0, 1024);
    memory.Write(otherVersion.data(), int(otherVersion.size()));
    memory.SetPosition(0);
    // The stream is built here and not through ReadInto because its position is checked after the
    // read.
    QSIStream input(&memory);
    QSSPScrapText read;
    read.Read(input);
    EXPECT_EQ(input.Tell(), int(section));
    EXPECT_EQ(read.GetSpeakerName(), "");
    EXPECT_EQ(read.GetElementList().GetCount(), 0);

    // A section that ends inside a member is refused.
    QSSPScrapText cut;
    // The section's length still names the full size while five bytes are gone, so the last member
    // cannot be read whole.
    EXPECT_THROW(ReadInto(cut, bytes.substr(0, bytes.size() - 5)), QSException);
}

TEST_F(QSSPScrapStreamTest, ForgedCountsAreRefused) {
    QSSPScrapText scrap;
    scrap.SetText(NewText());
    const std::string bytes = Bytes(scrap);
    const size_t section = EnginePartLength(scrap);
    // A section with one member: alternate texts claiming a billion entries in four bytes.
    std::string forged = bytes.substr(0, section);
    // Version -1, section length 12, key 4, member length 4, then the count 0x3B9ACA00, which is
    // 1,000,000,000. The lengths agree with each other (4 + 4 + 4 = 12), so only the count can
    // cause the refusal.
    const unsigned char member[] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 12, 0, 0, 0, 4,
                                    0,    0,    0,    4,    0x3B, 0x9A, 0xCA, 0};
    forged.append(reinterpret_cast<const char*>(member), sizeof member);
    QSSPScrapText read;
    EXPECT_THROW(ReadInto(read, forged), QSException);
}
