/*
 * Checks that the join dialog asks for its three texts in order and gives up at the first empty
 * one. ScriptedJoinDialog answers the questions from a list and counts them, which shows how far
 * Run went.
 */
#include "core/ui/QSCollabJoinSessionDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class ScriptedJoinDialog : public QSCollabJoinSessionDialog {
public:
    explicit ScriptedJoinDialog(std::vector<std::string> texts) : mTexts(std::move(texts)) {}
    std::string GetFirstText() override { return Ask(0); }
    std::string GetSecondText() override { return Ask(1); }
    std::string GetThirdText() override { return Ask(2); }
    int mAsked = 0;

private:
    std::string Ask(size_t index) {
        ++mAsked;
        return mTexts[index];
    }
    std::vector<std::string> mTexts;
};
} // namespace

TEST(QSCollabJoinSessionDialog, StopsAtTheFirstEmptyText) {
    struct Case {
        std::vector<std::string> texts;
        bool joined;
        int asked;
    };
    // The count is the place of the first empty text, or 3 if there is none: with the second text
    // empty, two questions are asked and "key" is never reached.
    const Case cases[] = {
        {{"writer", "room", "key"}, true, 3},
        {{"writer", "room", ""}, false, 3},
        {{"writer", "", "key"}, false, 2},
        {{"", "room", "key"}, false, 1},
    };
    for (const Case& c : cases) {
        ScriptedJoinDialog dialog(c.texts);
        EXPECT_EQ(dialog.Run(), c.joined);
        EXPECT_EQ(dialog.mAsked, c.asked);
    }
    // With no scripted answers the run ends as not joined.
    EXPECT_FALSE(QKCollabJoinSessionDialog().Run());
}
