/*
 * Checks when a scrap of copied scenes may be dropped, when it still matches the script it came
 * from, and how it is written to and read from a stream. The tests start from the ten-scene script
 * that SetUp builds, pick scenes by index and make a scrap from them. The stream tests turn a
 * scrap into bytes with Framed and fill another from bytes with ReadFramed, which leaves room to
 * damage the bytes in between.
 */
#include "script/scrap/QSSceneCopyScrap.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "enginetext/text/QSRozavText.h"
#include "script/scrap/QSSPScrapText.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qs::test;

// Ten scenes "S0" … "S9" of a heading each.
class QSSceneCopyScrapTest : public ScriptTextTest {
protected:
    void SetUp() override {
        std::vector<Paragraph> paragraphs;
        for (int n = 0; n < 10; ++n)
            paragraphs.push_back({QSElement::kSceneHeading, "S" + std::to_string(n)});
        Build(paragraphs);
    }
    // Keeps the order and the repeats it is given, so putting the scenes in order and dropping
    // duplicates is left to the scrap. The indices must exist in the script at the time of the
    // call.
    std::vector<QSScene> Scenes(std::initializer_list<int> indices) {
        std::vector<QSScene> scenes;
        for (int index : indices)
            scenes.push_back(mScript->GetScene(index));
        return scenes;
    }
    static std::string Framed(const QSSceneCopyScrap& scrap) {
        QSMemObject memory(0, 256);
        {
            // The stream has a block of its own, so it is gone before the bytes are copied out.
            // The copy is made by length, which keeps zero bytes.
            QSOStream stream(&memory);
            stream.WriteObject(scrap);
        }
        return std::string(memory.GetData(), memory.GetLength());
    }
    static void ReadFramed(const std::string& bytes, QSSceneCopyScrap& scrap) {
        QSMemObject memory(0, 256);
        memory.Write(bytes.data(), static_cast<int>(bytes.size()));
        // Writing moved the position on, and reading has to begin at the first byte.
        memory.SetPosition(0);
        QSIStream stream(&memory);
        stream.ReadObject(scrap);
    }
};

TEST_F(QSSceneCopyScrapTest, DropTest) {
    const QSSceneCopyScrap own(*mScript, Scenes({5, 2}));
    ASSERT_EQ(own.GetSceneIndices(), (std::set<int>{2, 5}));
    QSScript other;
    // The second script is put together by hand with one heading, so its scene count is 1 in the
    // cases below.
    QSScriptUtils::MakeDefaultElements(other.GetElementList());
    other.RedefineElementStyles(true);
    other.GetSPText()->InsertText("ELSEWHERE", QSRangeSpec(0), false, false);
    other.ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(0));
    const QSSceneCopyScrap empty;
    struct Case {
        const char* name;
        const QSSceneCopyScrap& scrap;
        QSScript* script;
        int count;
        int d;
        bool allowed;
    };
    // The last index names a gap: 0 lies before the first scene and the count lies after the last.
    // With scenes 2 and 5 dragged, gaps 5 and 6 touch scene 5 and gap 3 touches scene 2, so a drop
    // there would move nothing and is refused. For another script no scene is being dragged, and
    // the gap just has to lie between 0 and the count.
    const Case cases[] = {
        {"an empty scrap", empty, mScript.get(), 10, 0, false},
        {"own, before a gap", own, mScript.get(), 10, 8, true},
        {"own, before the first", own, mScript.get(), 10, 0, true},
        {"own, at the end", own, mScript.get(), 10, 10, true},
        {"own, onto a dragged scene", own, mScript.get(), 10, 5, false},
        {"own, just after a dragged scene", own, mScript.get(), 10, 6, false},
        {"own, just after the other", own, mScript.get(), 10, 3, false},
        {"own, past the count", own, mScript.get(), 10, 11, false},
        {"another script, within its count", own, &other, 1, 1, true},
        {"another script, past its count", own, &other, 1, 2, false},
        {"a pane without a script", own, nullptr, 0, 0, true},
        {"a negative index", own, mScript.get(), 10, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.scrap.CanDrop(c.script, c.count, c.d), c.allowed) << c.name;
}

TEST_F(QSSceneCopyScrapTest, OwnScenesThatChangedSinceTheCopyAreACopy) {
    const QSSceneCopyScrap scrap(*mScript, Scenes({2, 5}));
    EXPECT_TRUE(scrap.StillMatches(*mScript));
    // The change touches the content and not the script's identity, so the scrap still belongs to
    // the script but no longer matches it.
    mScript->GetScene(5).SetSceneHeading("S5 CHANGED");
    EXPECT_TRUE(scrap.IsFromScript(*mScript));
    EXPECT_FALSE(scrap.StillMatches(*mScript));
    // Onto a copied scene is allowed now: nothing will be deleted.
    EXPECT_TRUE(scrap.CanDrop(mScript.get(), 10, 5));
    // Deleting from the highest index down keeps the lower indices valid for the next call.
    mScript->DeleteScene(9);
    mScript->DeleteScene(8);
    mScript->DeleteScene(7);
    mScript->DeleteScene(6);
    mScript->DeleteScene(5);
    // Scenes 0 to 4 are left, so index 4 is the last one. Once that scene is deleted the scrap
    // points past the end, and the answer has to be false without looking the scene up.
    const QSSceneCopyScrap past(*mScript, Scenes({4}));
    mScript->DeleteScene(4);
    EXPECT_FALSE(past.StillMatches(*mScript));
}

TEST_F(QSSceneCopyScrapTest, WrittenScrapsReadBackToTheSameBytes) {
    mScript->GetScene(9).SetTitle("Last");
    // Scene 0 is given twice and counts once, which makes two scenes, and they read back in
    // ascending order.
    const QSSceneCopyScrap scrap(*mScript, Scenes({9, 0, 0}));
    ASSERT_EQ(scrap.GetSceneCount(), 2);
    const std::string bytes = Framed(scrap);
    QSSceneCopyScrap read;
    ReadFramed(bytes, read);
    EXPECT_EQ(read.GetSceneIndices(), (std::set<int>{0, 9}));
    EXPECT_TRUE(read.IsFromScript(*mScript));
    EXPECT_TRUE(read.StillMatches(*mScript));
    // What was read writes itself again unchanged.
    const std::string again = Framed(read);
    QSSceneCopyScrap reread;
    ReadFramed(again, reread);
    EXPECT_EQ(Framed(reread), again);
}

TEST_F(QSSceneCopyScrapTest, DamagedScrapsAreRefusedWhole) {
    const QSSceneCopyScrap scrap(*mScript, Scenes({1, 4}));
    const std::string bytes = Framed(scrap);
    // The frame's length, the format, then the identity's length.
    const auto patched = [&](size_t at, int32_t value) {
        std::string copy = bytes;
        // The highest byte goes first: 7 becomes 00 00 00 07. The unsigned cast makes the shifts
        // of a negative value well defined, so -1 becomes four FF bytes.
        for (int n = 0; n < 4; ++n)
            copy[at + size_t(n)] = char((uint32_t(value) >> (24 - 8 * n)) & 0xFF);
        return copy;
    };
    // Three fields of 4 bytes and 36 bytes of identity put the count at offset 48 and the first
    // index at 52. A change to the written format has to be followed here, or the patches land in
    // the wrong field.
    const size_t countAt = 4 + 4 + 4 + 36;
    const size_t firstIndexAt = countAt + 4;
    // The scrap holds scenes 1 and 4, so a first index of 7 gives 7 before 4, which breaks the
    // ascending order. The format field sits at offset 4, right after the frame's length.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut short", bytes.substr(0, bytes.size() - 5)},
        {"another format", patched(4, 2)},
        {"a huge count", patched(countAt, 0x7FFFFFFF)},
        {"a negative count", patched(countAt, -3)},
        {"a negative index", patched(firstIndexAt, -1)},
        {"indices out of order", patched(firstIndexAt, 7)},
    };
    for (const auto& c : cases) {
        // A new scrap for each case starts empty, so a count of 0 after the exception shows that
        // no scenes read before the damage were kept.
        QSSceneCopyScrap read;
        EXPECT_THROW(ReadFramed(c.bytes, read), QSException) << c.name;
        EXPECT_EQ(read.GetSceneCount(), 0) << c.name;
    }
}

} // namespace
