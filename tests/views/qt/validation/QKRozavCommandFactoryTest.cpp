/*
 * Checks how a command id and a text argument become commands on a text pane. A plain test maps
 * percentages to zoom steps, while the fixture shows a window, makes a command for its pane, runs
 * it and reads the result back from the pane or its text. Later steps of the fixture's test build
 * on the selection and spacing that earlier ones left behind.
 */
#include "views/qt/validation/QKRozavCommandFactory.h"

#include "support/core/FakeCommandUIObject.h"
#include "support/views/qt/controller/ShownController.h"
#include "text/formats/QSFontDesc.h"
#include "views/qt/view/QKRozavTextPP.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace qs::test;

TEST(QKRozavCommandFactoryTest, APercentageScalesToTheZoomStepOfItsBand) {
    struct Case {
        const char* argument;
        int32_t scaling;
    };
    // Values fall into bands: 79 gives 714, 80 and 93 both give 857, and 94 starts 1000. Text
    // without a number and negative numbers land on the lowest step, and a number too large for 32
    // bits lands on the highest.
    const Case cases[] = {
        {"150", 1571}, {"80", 857},   {"x", 714},    {"", 714},
        {"-20", 714},  {"79", 714},   {"93", 857},   {"94", 1000},
        {"114", 1000}, {"142", 1285}, {"166", 1571}, {"188", 1857},
        {"225", 2000}, {"263", 2429}, {"264", 2857}, {"99999999999", 2857},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QKRozavCommandFactory::ScalingOfArgument(c.argument), c.scaling) << c.argument;
}

class RozavCommandFactoryTest : public ShownControllerTest {
protected:
    QSCommand Make(int32_t id, const std::string& argument) {
        return mFactory.CreateCommand(id, mWindow->Pane(), argument);
    }
    int SpaceBefore() {
        return Text().Formats().GetSpaceBeforeInLines(QSRangeSpec(Text().GetSelection()));
    }

    QKRozavCommandFactory mFactory;
    std::unique_ptr<ControllerWindow> mWindow = Show();
};

TEST_F(RozavCommandFactoryTest, EachIdMakesItsCommandOverThePanesText) {
    ASSERT_TRUE(Make(QKRozavCommandFactory::kScalingCommand, "150").Execute());
    EXPECT_EQ(mWindow->Pane().GetScaling(), 1571);

    Text().Selection().SetSelection(QSRangeSpec(0, 4), false);
    ASSERT_TRUE(Make(QKRozavCommandFactory::kFontSizeCommand, "14").Execute());
    EXPECT_EQ(Text().GetFontSpec(QSRangeSpec(0, 4)).GetSize(), 14);
    ASSERT_TRUE(Make(QKRozavCommandFactory::kFontCommand, "Courier Quillstone").Execute());
    EXPECT_EQ(Text().GetFontSpec(QSRangeSpec(0, 4)).GetName(), "Courier Quillstone");

    ASSERT_TRUE(Make(QKRozavCommandFactory::kSpaceBeforeCommand, "2").Execute());
    EXPECT_EQ(SpaceBefore(), 2);
    auto item = std::make_shared<FakeCommandUIObject>(QKRozavCommandFactory::kSpaceBeforeCommand);
    QSCommandUIObject element(item);
    // Update checks the item because its argument, 2, equals the spacing just set.
    ASSERT_TRUE(Make(QKRozavCommandFactory::kSpaceBeforeCommand, "2").Update(element));
    EXPECT_TRUE(item->mChecked);
    // Lines no menu offers, and text without a number, change nothing.
    for (const char* argument : {"101", "x", "-3"}) {
        EXPECT_TRUE(Make(QKRozavCommandFactory::kSpaceBeforeCommand, argument).Execute());
        EXPECT_EQ(SpaceBefore(), 2) << argument;
    }
    // An id without a command yields an empty command, so a caller can test for it.
    EXPECT_TRUE(Make(13, "").IsEmpty());
}

} // namespace
