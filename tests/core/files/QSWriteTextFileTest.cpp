/*
 * Writes a text file several times in a temporary folder and reads it back, to show that each
 * write replaces the former content byte for byte and that a failed write leaves nothing behind.
 */
#include "core/files/QSWriteTextFile.h"

#include "core/base/QSException.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

namespace QSU = QSStringUtils;

TEST(QSWriteTextFile, ReplacesTheWholeFile) {
    QSTemporaryFolder folder;
    const QSFileSpec file = folder.Spec("notes.txt");
    QSU::WriteTextFile(file, "first version, rather long\r\n");
    EXPECT_EQ(folder.ReadFile("notes.txt"), "first version, rather long\r\n");
    // Shorter than the text before it, so a write that did not cut the file would leave the old
    // tail.
    QSU::WriteTextFile(file, "short");
    EXPECT_EQ(folder.ReadFile("notes.txt"), "short");

    // An emptied text is saved as the empty file, never left as the old content.
    QSU::WriteTextFile(file, "");
    EXPECT_TRUE(file.Exists());
    EXPECT_EQ(folder.ReadFile("notes.txt"), "");

    EXPECT_THROW(QSU::WriteTextFile(folder.Spec("missing/notes.txt"), "x"), QSFileException);
    // Counts the folder's entries: "notes.txt" alone. The failed write above must not have created
    // "missing", nor may a temporary file remain.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}
