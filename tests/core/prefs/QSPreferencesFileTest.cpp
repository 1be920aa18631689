/*
 * Tests the file behind the preferences by writing through one object and reading the same path
 * through a second one, which sees only what reached the disk. Outside a batch, a change is
 * written before Set or Remove returns, and a failed write raises and leaves the old value in
 * memory. Inside a batch the changes wait for the outermost end, where a failed write is silent
 * and the new values stay. A file that cannot be read in full is moved aside and the object starts
 * without values.
 */
#include "core/prefs/QSPreferencesFile.h"

#include "core/base/QSException.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace {
// A preferences file in a fresh folder, read again as after a restart of the program.
class QSPreferencesFileTest : public ::testing::Test {
protected:
    QSFileSpec Spec() const { return mFolder.Spec("preferences"); }
    // Each call builds an object that reads the file anew and shares no values with those already
    // open.
    std::unique_ptr<QSPreferencesFile> Open() const {
        return std::make_unique<QSPreferencesFile>(Spec());
    }
    // The order of a directory iterator is unspecified, so the tests compare this list only where
    // they expect one name or none.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(mFolder.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    QSTemporaryFolder mFolder;
};
} // namespace

TEST_F(QSPreferencesFileTest, EveryKindOfValueSurvivesARestart) {
    // The data value is given its length, 4, because its first byte is zero and would end a plain
    // C string. Tabs, line ends and backslashes matter because the file itself uses tabs between
    // fields and a line for each entry.
    const QSPreferenceValue values[] = {
        true,
        false,
        QSPreferenceData{std::string("\0\x01\xFF\x7F", 4)},
        QSPreferenceData{},
        std::string("Fade In"),
        std::string(""),
        std::string("tab\there, line\nand return\r, back\\slash, “quotes”"),
        QSStringMap{},
        QSStringMap{{"red", "65535"}, {"key\twith tab", "value\nwith line"}},
    };
    {
        const auto file = Open();
        // Key 3 also carries a tab and a backslash, so keys need the same escaping as values.
        for (size_t i = 0; i < std::size(values); ++i)
            file->Set("key " + std::to_string(i) + (i == 3 ? "\t\\odd" : ""), values[i]);
    }
    const auto reread = Open();
    for (size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(i);
        const QSPreferenceValue* value =
            reread->Find("key " + std::to_string(i) + (i == 3 ? "\t\\odd" : ""));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, values[i]);
    }
    // An empty path means that the file was accepted as whole.
    EXPECT_TRUE(reread->GetSetAsidePath().empty());
}

TEST_F(QSPreferencesFileTest, ChangesReplaceAndRemoveOnDisk) {
    const auto file = Open();
    file->Set("Workspace", true);
    file->Set("Workspace", std::string("now a text"));
    file->Set("gone", false);
    file->Remove("gone");
    // Removing a key that is not there is allowed and does not raise.
    file->Remove("never there");
    // The first object is still open, so the changes were written as they were made and not when
    // it was destroyed.
    const auto reread = Open();
    EXPECT_EQ(*reread->Find("Workspace"), QSPreferenceValue(std::string("now a text")));
    EXPECT_EQ(reread->Find("gone"), nullptr);
    // No helper file may remain beside the preferences after the writes.
    EXPECT_EQ(Entries(), std::vector<std::string>{"preferences"});
}

TEST_F(QSPreferencesFileTest, AMissingFileHoldsNoValues) {
    const auto file = Open();
    EXPECT_EQ(file->Find("anything"), nullptr);
    EXPECT_TRUE(file->GetSetAsidePath().empty());
    EXPECT_TRUE(Entries().empty());
}

TEST_F(QSPreferencesFileTest, ValuesKeptInMemoryAreWrittenNowhere) {
    // A file without a path would be written relative to the working folder.
    const std::filesystem::path before = std::filesystem::current_path();
    // The test folder becomes the working folder, so a file written under a relative name would
    // turn up in Entries.
    std::filesystem::current_path(mFolder.Path());
    QSPreferencesFile memory;
    memory.Set("Workspace", true);
    memory.Set("AppP", QSPreferenceData{"bytes"});
    memory.Set("Workspace", std::string("now a text"));
    memory.Remove("AppP");
    // The working folder belongs to the whole process, so it is put back before the checks and
    // before the test folder goes away.
    std::filesystem::current_path(before);
    EXPECT_EQ(*memory.Find("Workspace"), QSPreferenceValue(std::string("now a text")));
    EXPECT_EQ(memory.Find("AppP"), nullptr);
    EXPECT_TRUE(memory.GetFile().GetPath().empty());
    EXPECT_TRUE(Entries().empty());
}

TEST_F(QSPreferencesFileTest, ADamagedFileIsSetAsideAndTheDefaultsAreUsed) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The first line holds the title, the format number 1 and, added by each case, the number of
    // entry lines that follow.
    const std::string header = "Quillstone preferences\t1\t";
    // The count exposes a loss at a line end: "cut after a line" announces 2 entries and holds 1,
    // though that one is well formed. "odd hex digits" has three digits, which do not make whole
    // bytes. In "repeated key" the count and both lines are right, and only the second use of the
    // key is wrong.
    const Case cases[] = {
        {"empty", ""},
        {"foreign", "<?xml version=\"1.0\"?>\n"},
        {"newer format", "Quillstone preferences\t2\t0\n"},
        {"cut inside a line", header + "1\nWorkspace\tbool\ttr"},
        {"cut after a line", header + "2\nWorkspace\tbool\ttrue\n"},
        {"count that is no number", header + "x\n"},
        {"odd hex digits", header + "1\nn\tdata\t012\n"},
        {"no hex digit", header + "1\nn\tdata\tzz\n"},
        {"unknown kind", header + "1\nn\tlist\tx\n"},
        {"not a boolean", header + "1\nn\tbool\tyes\n"},
        {"unknown escape", header + "1\nn\tstring\ta\\qb\n"},
        {"dictionary without a text", header + "1\nn\tdict\tred\n"},
        {"repeated key", header + "2\nn\tbool\ttrue\nn\tbool\tfalse\n"},
        {"empty line", header + "1\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps the files set aside by earlier cases out of the checks.
        QSTemporaryFolder folder;
        folder.WriteFile("preferences", c.text);
        QSPreferencesFile file(folder.Spec("preferences"));
        // Reading is all or nothing: "cut after a line" contains a readable Workspace entry, and
        // even that is dropped.
        EXPECT_EQ(file.Find("Workspace"), nullptr);
        ASSERT_FALSE(file.GetSetAsidePath().empty());
        // Nothing is lost: the damaged bytes stay beside the new file.
        const std::filesystem::path setAside(file.GetSetAsidePath());
        EXPECT_EQ(setAside.parent_path(), folder.Path());
        EXPECT_EQ(folder.ReadFile(setAside.filename().string()), c.text);
        // The damaged file was moved and not copied, so its old place is free for the next write.
        EXPECT_FALSE(folder.Spec("preferences").Exists());
        file.Set("Workspace", true);
        EXPECT_EQ(*QSPreferencesFile(folder.Spec("preferences")).Find("Workspace"),
                  QSPreferenceValue(true));
    }
}

TEST_F(QSPreferencesFileTest, AFileWithoutEntriesIsWhole) {
    mFolder.WriteFile("preferences", "Quillstone preferences\t1\t0\n");
    const auto file = Open();
    EXPECT_TRUE(file->GetSetAsidePath().empty());
}

TEST_F(QSPreferencesFileTest, AFolderInTheFilesPlaceMakesChangesRaise) {
    // A folder now has the file's name. Opening does not count it as damage and leaves it in
    // place; only a change fails.
    mFolder.Directory().GetSubdirectory("preferences").Create();
    const auto file = Open();
    EXPECT_TRUE(file->GetSetAsidePath().empty());
    EXPECT_THROW(file->Set("Workspace", true), QSFileException);
    // The value that could not be put in place is not kept either.
    EXPECT_EQ(file->Find("Workspace"), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(Spec().GetFilesystemPath()));
}

TEST_F(QSPreferencesFileTest, AFailedChangeKeepsTheValueBefore) {
    const auto file = Open();
    file->Set("Workspace", true);
    file->Set("Gone", true);
    // The folder stops taking files.
    std::filesystem::remove(Spec().GetFilesystemPath());
    // A folder cannot be replaced by a file, so from here on each write fails.
    std::filesystem::create_directory(Spec().GetFilesystemPath());
    EXPECT_THROW(file->Set("Workspace", false), QSFileException);
    EXPECT_EQ(*file->Find("Workspace"), QSPreferenceValue(true));
    // Remove follows the same rule as Set: the entry is still there after the failure.
    EXPECT_THROW(file->Remove("Gone"), QSFileException);
    EXPECT_NE(file->Find("Gone"), nullptr);
}

// Every write puts a new file in place; a value stored again as it is writes nothing, and the
// changes of a batch, nested or not, reach the file together when the outermost one ends.
TEST_F(QSPreferencesFileTest, AValueUnchangedWritesNothingAndABatchWritesOnce) {
    const auto file = Open();
    file->Set("Workspace", true);
    // A write puts a new file in place of the old one, so a changed inode number reveals a write
    // even if the contents were the same.
    const auto inode = [this] {
        struct stat status {};
        ::stat(Spec().GetPath().c_str(), &status);
        return status.st_ino;
    };
    const auto first = inode();
    file->Set("Workspace", true);
    EXPECT_EQ(inode(), first);
    {
        // The batch lasts as long as this object, so it needs a name: an unnamed temporary would
        // end at once. It is given no file, yet it holds back the writes of the one already open.
        const QSPreferencesBatch quitting;
        file->Set("Workspace", false);
        {
            // The end of this inner batch writes nothing, because the outer one is still open.
            const QSPreferencesBatch inner;
            file->Set("Navigator", std::string("120"));
        }
        file->Remove("Workspace");
        file->Set("AutO", QSPreferenceData{"\x01"});
        EXPECT_EQ(inode(), first) << "nothing is written while the batch is open";
        // A second object reads the disk and so does not see the pending value.
        EXPECT_EQ(Open()->Find("Navigator"), nullptr);
    }
    EXPECT_NE(inode(), first);
    const auto reread = Open();
    EXPECT_EQ(reread->Find("Workspace"), nullptr);
    EXPECT_EQ(*reread->Find("Navigator"), QSPreferenceValue(std::string("120")));
    EXPECT_EQ(*reread->Find("AutO"), QSPreferenceValue(QSPreferenceData{"\x01"}));
    EXPECT_EQ(Entries(), std::vector<std::string>{"preferences"});
}

// A batch that cannot write keeps the values for the run; nothing raises at its end.
TEST_F(QSPreferencesFileTest, ABatchThatCannotWriteKeepsTheValues) {
    const auto file = Open();
    {
        const QSPreferencesBatch quitting;
        file->Set("Workspace", true);
        // Workspace is only in memory at this point. The folder takes the file's place before the
        // batch ends, so the write at the closing brace fails.
        std::filesystem::create_directory(Spec().GetFilesystemPath());
    }
    EXPECT_EQ(*file->Find("Workspace"), QSPreferenceValue(true));
    EXPECT_TRUE(std::filesystem::is_directory(Spec().GetFilesystemPath()));
}
