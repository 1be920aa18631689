/*
 * Checks how a learned-words file is parsed, formatted, written and read back as a set of words.
 * Parsing stops at its limits without failing, and the words read up to that point are kept.
 */
#include "spelling/QSLearnedWords.h"

#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// In the last case the line feeds and "alpha\n", 6 bytes, fill kMaxFileBytes exactly, so "beta"
// lies past the limit.
TEST(QSLearnedWords, ReadsWordsUpToTheLimits) {
    struct Case {
        const char* name;
        std::string bytes;
        std::set<std::string> words;
    } cases[] = {
        {"one a line", "alpha\nbeta\n", {"alpha", "beta"}},
        {"returns and empty lines", "alpha\r\n\n\nbeta", {"alpha", "beta"}},
        {"returns at a line's end, a return inside a word", "alpha\r\r\nbe\rta\r\r\r\n\r\n",
         {"alpha", "be\rta"}},
        {"a line over 255 bytes ends the reading",
         "alpha\n" + std::string(256, 'x') + "\nbeta\n",
         {"alpha"}},
        {"a line of 255 bytes is a word", std::string(255, 'y'), {std::string(255, 'y')}},
        {"past one megabyte",
         std::string(QSLearnedWords::kMaxFileBytes - 6, '\n') + "alpha\nbeta\n",
         {"alpha"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSLearnedWords::Parse(c.bytes), c.words);
    }
}

TEST(QSLearnedWords, WritesWhatItReadsAndAMissingFileHasNoWords) {
    QSTemporaryFolder folder;
    // The folder "new" does not exist yet, so Write has to create it.
    const std::filesystem::path file = folder.Path() / "new" / "Learned Words.txt";
    EXPECT_TRUE(QSLearnedWords::Read(file).empty());
    QSLearnedWords::Write(file, {"Zoë", "Quillstonia"});
    EXPECT_EQ(QSLearnedWords::Read(file), (std::set<std::string>{"Zoë", "Quillstonia"}));
    // Trailing returns are dropped but the one inside "in\rside" belongs to the word, so it must
    // survive Format and a second Parse.
    const std::set<std::string> returns = QSLearnedWords::Parse("word\r\r\nin\rside\n");
    EXPECT_EQ(QSLearnedWords::Parse(QSLearnedWords::Format(returns)), returns);
}
