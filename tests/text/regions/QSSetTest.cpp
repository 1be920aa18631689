/*
 * Checks a set of named on/off members whose names are stored in upper case, so lookups ignore
 * case. Asking IsOn about an unknown name adds it as on, while IsMemberOn and HasMember only look.
 * The stream tests compare exact bytes, read them back and cut them short.
 */
#include "text/regions/QSSet.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/core/QSStreamBytes.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::string, bool>> Members(const QSSet& set) {
    std::vector<std::pair<std::string, bool>> members;
    for (const QSSetMember& member : set)
        members.emplace_back(member.GetName(), member.IsOn());
    return members;
}

} // namespace

TEST(QSSet, EverythingIsOnUntilSwitchedOff) {
    QSSet set;
    // These two queries must come before IsOn, which would add the name and make both true.
    EXPECT_FALSE(set.IsMemberOn("Action"));
    EXPECT_FALSE(set.HasMember("Action"));
    EXPECT_EQ(set.GetCount(), 0);

    EXPECT_TRUE(set.IsOn("Action"));
    EXPECT_TRUE(set.HasMember("ACTION"));
    EXPECT_TRUE(set.IsMemberOn("action"));

    set.SetOff("dialogue");
    EXPECT_FALSE(set.IsOn("DIALOGUE"));
    EXPECT_FALSE(set.IsMemberOn("Dialogue"));
    set.SetOn("Dialogue");
    EXPECT_TRUE(set.IsMemberOn("dialogue"));
    // The name is there already, so the member is neither doubled nor switched.
    set.AddMember("ACTION");
    EXPECT_EQ(Members(set),
              (std::vector<std::pair<std::string, bool>>{{"ACTION", true}, {"DIALOGUE", true}}));
}

TEST(QSSet, NamesCompareByUnicodeUpperCase) {
    QSSet set;
    set.SetState("scène", false);
    EXPECT_TRUE(set.HasMember("SCÈNE"));
    EXPECT_FALSE(set.IsOn("Scène"));
    EXPECT_EQ(set.GetCount(), 1);
}

TEST(QSSet, StreamsAsAFramedVectorOfFramedMembers) {
    QSSet set;
    set.SetOn("Scene Heading");
    set.SetOff("Action");
    QSMemObject memory(0, 256);
    {
        QSOStream out(&memory);
        set.Write(out);
    }
    // A frame counts the bytes behind it. The first member has 4 for the length, 13 for the name
    // and 2 for the state, 19 or hex 13; the second has 12. With their own frames and the count
    // that makes 4 + 23 + 16 = 43, hex 2B.
    EXPECT_EQ(QSHex(memory), "00 00 00 2B "                                  // the vector's frame
                             "00 00 00 02 "                                  // two members
                             "00 00 00 13 00 00 00 0D 53 43 45 4E 45 20 48 " // "SCENE HEADING"
                             "45 41 44 49 4E 47 00 01 "                      // on
                             "00 00 00 0C 00 00 00 06 41 43 54 49 4F 4E "    // "ACTION"
                             "00 00");                                       // off

    QSSet read;
    // This member must be gone after Read, which replaces the content.
    read.SetOff("Transition");
    QSIStream in(&memory);
    read.Read(in);
    EXPECT_EQ(Members(read), Members(set));
}

TEST(QSSet, DamagedStreamsAreCorruptFiles) {
    QSSet set;
    set.SetOff("Action");
    QSMemObject memory(0, 256);
    {
        QSOStream out(&memory);
        set.Write(out);
    }
    const std::string valid(memory.GetData(), memory.GetLength());
    // Unlike a range region, no shortened form is accepted here, since the outer frame gives the
    // full length.
    for (size_t cut = 1; cut < valid.size(); ++cut) {
        SCOPED_TRACE(cut);
        QSMemObject damaged(0, 256);
        QSFillMemory(damaged, valid.substr(0, cut));
        QSIStream in(&damaged);
        QSSet read;
        EXPECT_THROW(read.Read(in), QSException);
    }
    // A member count far beyond what the frame holds.
    QSMemObject absurd(0, 256);
    // The frame holds 8 bytes, 4 of them the count itself.
    QSFillMemory(absurd, QSBytesFromHex("00 00 00 08 7F FF FF FF 00 00 00 00"));
    QSIStream in(&absurd);
    QSSet read;
    EXPECT_THROW(read.Read(in), QSException);
}
