#include "script/text/QSSPTextData.h"
#include "../ScriptTextFixture.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElementList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;

std::string RefusalOf(const std::function<void()>& streaming) {
    try {
        streaming();
    } catch (const QSException& e) {
        return e.what();
    }
    return "nothing refused";
}

TEST(QSSPTextDataTest, WritingRefusesTheFirstUnbuiltSlotAndWritesNothing) {
    QSElementList elements;
    QSScriptUtils::MakeDefaultElements(elements);
    QSSPTextData data;
    data.SetElementList(&elements);
    QSMemObject memory(0, 256);
    QSOStream stream(&memory);
    EXPECT_THAT(RefusalOf([&] { data.Write(stream); }),
                HasSubstr("slot 4, the character names: it is not built yet"));
    EXPECT_EQ(memory.GetLength(), 0);
}

TEST(QSSPTextDataTest, ReadingRefusesTheFirstUnbuiltSlotAndChangesNothing) {
    // The three slots before the character names: no runs, no elements, no members.
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    QSSPParagraphDataMgr noRuns;
    QSSet noMembers;
    output.WriteObject(noRuns);
    output.WriteInt32(4).WriteInt32(0);
    output.WriteObject(noMembers);
    memory.SetPosition(0);

    QSSPTextData data;
    data.GetParagraphDataMgr().InsertRunAt(QSPositionSpec(0))->SetLabel("kept");
    QSIStream input(&memory);
    EXPECT_THAT(RefusalOf([&] { data.Read(input); }), HasSubstr("slot 4"));
    ASSERT_EQ(data.GetParagraphDataMgr().GetRuns().size(), 1u);
    EXPECT_EQ(data.GetParagraphDataMgr().GetRuns()[0].GetLabel(), "kept");
}

class SPTextDataStreamTest : public qs::test::ScriptTextTest {};

TEST_F(SPTextDataStreamTest, AScriptTextsDataRefusesToBeWrittenWithTheEngineTexts) {
    QSMemObject memory(0, 256);
    QSOStream stream(&memory);
    EXPECT_THAT(RefusalOf([&] { mText->WriteTextData(stream); }), HasSubstr("slot 4"));
}

TEST(QSSPTextDataTest, DialogueAndActionBreakAtSentencesUnlessTurnedOff) {
    QSSPTextData data;
    EXPECT_TRUE(data.GetBreakDialogueAndActionAtSentences());
    data.SetBreakDialogueAndActionAtSentences(false);
    EXPECT_FALSE(data.GetBreakDialogueAndActionAtSentences());
}

TEST(QSSPTextDataTest, SlotsAreNamedInStreamOrder) {
    EXPECT_STREQ(QSSPTextData::GetSlotName(1), "paragraph data");
    EXPECT_STREQ(QSSPTextData::GetSlotName(17), "MORE and CONT'D settings");
    EXPECT_STREQ(QSSPTextData::GetSlotName(23), "scene numbers");
    EXPECT_STREQ(QSSPTextData::GetSlotName(27), "alternates");
    EXPECT_STREQ(QSSPTextData::GetSlotName(28), "");
}

} // namespace
