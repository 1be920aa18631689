// The names database: a file built from a plain list of names, the names a prefix finds in it,
// and damaged files, which raise "Corrupted file" instead of reading outside the file.
#include "completion/QSCharacterNamesDialog.h"
#include "completion/QSNameDatabase.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "support/core/QSStreamBytes.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingUserLiason.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Out of letter order, with a lower-case line, trailing spaces and tabs, an empty line in the
// middle and one at the end.
constexpr const char* kList = "MARA\nAnn  \n\nzed\nAMY\t\rBOB\nALEXANDER\r\nMARTIN \n"
                              "Zoe\nÉMILE\n7UP\nANN\n\n";

class QSNameDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        mFolder.WriteFile("names.txt", kList);
        QSNameDatabase::Build(File("names.txt"), File("names.qsdat"));
    }

    QSFile File(const std::string& name) const { return QSFile(mFolder.Spec(name)); }
    Names LookUp(const std::string& prefix, const std::string& file = "names.qsdat") {
        return QSCharacterNamesDialog::LookUp(prefix, File(file));
    }
    std::string Bytes() const { return mFolder.ReadFile("names.qsdat"); }

    QSTemporaryFolder mFolder;
    ScopedFake<QSUserLiason, RecordingUserLiason> mLiaison;
};

TEST_F(QSNameDatabaseTest, TheFileHoldsTheKeptNamesScrambledAndGroupedByLetter) {
    const std::string bytes = Bytes();
    // The header's frame, then A's group at 108.
    ASSERT_GE(bytes.size(), 116u);
    EXPECT_EQ(QSHex(bytes.substr(0, 8)), "00 00 00 68 00 00 00 6C");
    // "Ann" is the first A name, trimmed and scrambled; "ANN" came later in the list.
    EXPECT_EQ(bytes.substr(108, 4), std::string("\0\0\0\3", 4));
    EXPECT_EQ(QSNameDatabase::ScrambleName(bytes.substr(112, 3)), "Ann");
    // No C to L, M after the A and B groups; Z holds "Zoe" alone, "zed" is left out.
    EXPECT_EQ(QSHex(bytes.substr(4 + 2 * 4, 4)), "FF FF FF FF");
    EXPECT_EQ(LookUp("z"), Names{"Zoe"});
}

TEST_F(QSNameDatabaseTest, APrefixFindsTheNamesThatBeginWithItInTheirStoredSpelling) {
    const struct Case {
        const char* prefix;
        Names names;
        int beeps;
    } cases[] = {
        {"", {}, 0},
        {"A", {"Ann", "AMY", "ALEXANDER", "ANN"}, 0},
        {"an", {"Ann", "ANN"}, 0},
        {"AN", {"Ann", "ANN"}, 0},
        {"Ann", {"Ann", "ANN"}, 0},
        {"Anne", {}, 0},
        {"ALEXANDER", {"ALEXANDER"}, 0},
        {"ALEXANDERS", {}, 0},
        {"MAR", {"MARA", "MARTIN"}, 0},
        {"B", {"BOB"}, 0},
        // The last letter with names is read to the end of the file.
        {"Zo", {"Zoe"}, 0},
        {"K", {}, 0},
        {"7", {}, 1},
        {"-", {}, 1},
        {"\xC3\x89", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        mLiaison->mBeeps.clear();
        EXPECT_EQ(LookUp(c.prefix), c.names);
        EXPECT_EQ(static_cast<int>(mLiaison->mBeeps.size()), c.beeps);
    }
}

TEST_F(QSNameDatabaseTest, AnEmptyPrefixOpensNoFile) {
    EXPECT_EQ(LookUp("", "missing.qsdat"), Names{});
    EXPECT_THROW(LookUp("A", "missing.qsdat"), QSException);
}

// A file whose names all begin with A: the header, then the bytes of A's group.
std::string OnlyA(const std::string& group) {
    std::string bytes = QSBytesFromHex("00 00 00 68 00 00 00 6C");
    for (int letter = 1; letter < 26; ++letter)
        bytes += QSBytesFromHex("FF FF FF FF");
    return bytes + group;
}

TEST_F(QSNameDatabaseTest, StoredEmptyNamesNeverShow) {
    mFolder.WriteFile("empty.qsdat", OnlyA(QSBytesFromHex("00 00 00 00 00 00 00 02") +
                                           QSNameDatabase::ScrambleName("AL")));
    EXPECT_EQ(LookUp("A", "empty.qsdat"), Names{"AL"});
}

TEST_F(QSNameDatabaseTest, ADamagedFileRaisesInsteadOfReadingOutsideIt) {
    const std::string good = Bytes();
    const auto withOffset = [&](int letter, const std::string& hex) {
        std::string bytes = good;
        bytes.replace(4 + 4 * letter, 4, QSBytesFromHex(hex));
        return bytes;
    };
    const struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a short header", good.substr(0, 50)},
        {"a header frame of another length", QSBytesFromHex("00 00 00 04") + good.substr(4)},
        {"an offset inside the header", withOffset(0, "00 00 00 10")},
        {"an offset past the end", withOffset(1, "00 00 FF 00")},
        {"offsets out of letter order", withOffset(25, "00 00 00 6C")},
        {"a name cut off", OnlyA(QSBytesFromHex("00 00"))},
        {"a length past the end", OnlyA(QSBytesFromHex("00 00 7F 00 41"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mFolder.WriteFile("damaged.qsdat", c.bytes);
        EXPECT_THROW(LookUp("A", "damaged.qsdat"), QSException);
    }
}

TEST_F(QSNameDatabaseTest, TheDatabaseIsFoundInTheProgramsDataFolder) {
    QSTemporaryFolder root;
    ScopedFake<QSDirectoryFactory, QSFakeDirectoryFactory> folders(root.Path());
    std::filesystem::create_directories(root.Path() / "bundle" / "Data" / "Names");
    std::filesystem::copy_file(mFolder.Path() / "names.qsdat",
                               root.Path() / "bundle" / "Data" / "Names" / "Name Database.qsdat");
    EXPECT_EQ(QSCharacterNamesDialog::LookUp("bo"), Names{"BOB"});
}

} // namespace
