/*
 * Checks the tables and rules of QSFileKind, which turn file names, extensions and four-character
 * file types into kinds and back. Most tests walk a table of cases and compare several functions
 * on the same input, so that the look-ups in both directions stay in step. QSFileSysObj and
 * QSDirectory are asked too, since they add what the disk knows: a folder is a folder whatever its
 * name. Image detection and path normalisation are checked last, on paths given as text.
 */
#include "core/files/QSFileKind.h"

#include "core/files/QSDirectory.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <string>

// The extension is what follows the last dot of the last path component, in any letter case. So
// "archive.txt.gz" is unknown, and the dot in "/folder.qsx/file" belongs to the folder and does
// not count.
TEST(QSFileKindTest, NamesGiveKindsAndKindsGiveExtensions) {
    struct Case {
        const char* name;
        int kind;
        const char* extension; // of the kind
    };
    const Case cases[] = {
        {"Script.qsx", QSFileKind::kXMLScript, "qsx"},
        {"Old Script.qsr", QSFileKind::kLegacyScript, "qsr"},
        {"Template.qsxt", QSFileKind::kXMLTemplate, "qsxt"},
        {"/a/b/Quillstone.txt", QSFileKind::kText, "txt"},
        {"UPPER.TXT", QSFileKind::kText, "txt"},
        {"Picture.JPEG", QSFileKind::kJPEG, "jpg"},
        {"Picture.jpg", QSFileKind::kJPEG, "jpg"},
        {"archive.txt.gz", QSFileKind::kUnknown, ""},
        {"no extension", QSFileKind::kUnknown, ""},
        {"trailing dot.", QSFileKind::kUnknown, ""},
        {"/folder.qsx/file", QSFileKind::kUnknown, ""},
        {".txt", QSFileKind::kText, "txt"},
        {"index.IDX", QSFileKind::kThesaurusIndex, "idx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSFileKind::FromFileName(c.name), c.kind);
        EXPECT_EQ(QSFileSysObj(QSFileSpec(std::string(c.name))).GetKind(), c.kind);
        // Several extensions can share a kind, but a kind gives back just one: "Picture.JPEG"
        // leads to kJPEG and from there to "jpg".
        EXPECT_EQ(QSFileKind::ToExtension(c.kind), c.extension);
    }
}

TEST(QSFileKindTest, ExactLookUpMatchesLetterCase) {
    EXPECT_EQ(QSFileKind::FromExactExtension("jpeg"), QSFileKind::kJPEG);
    // The exact look-up does not fold case, while FromExtension() below accepts the same text.
    EXPECT_EQ(QSFileKind::FromExactExtension("JPEG"), QSFileKind::kUnknown);
    EXPECT_EQ(QSFileKind::FromExtension("JPEG"), QSFileKind::kJPEG);
    EXPECT_EQ(QSFileKind::FromExactExtension(""), QSFileKind::kUnknown);
    EXPECT_EQ(QSFileKind::FromExactExtension("qsav"), 0);
    // Kinds without an extension, and numbers past the table.
    EXPECT_EQ(QSFileKind::ToExtension(QSFileKind::kReadOnlyScript), "");
    EXPECT_EQ(QSFileKind::ToExtension(QSFileKind::kUnknown), "");
    EXPECT_EQ(QSFileKind::ToExtension(QSFileKind::kDirectory), "");
    EXPECT_EQ(QSFileKind::ToExtension(-1), "");
}

// A type matches only as a whole code: "IDX" with three characters is known, but "IDX " with a
// closing space is another code and unknown.
TEST(QSFileKindTest, FileTypesMatchByTheirCode) {
    struct Case {
        QSFourCharCode type;
        int kind;
        const char* extension;
    };
    const Case cases[] = {
        {QSFourCharCode(std::string("IDX")), QSFileKind::kThesaurusIndex, "idx"},
        {QSFourCharCode(std::string("IDX ")), QSFileKind::kUnknown, ""},
        {QSFourCharCode(std::string("QSav")), QSFileKind::kAVScript, "qsav"},
        {QSFourCharCode(std::string("QSSc")), QSFileKind::kReadOnlyScript, ""},
        {QSFourCharCode(std::string("TEXT")), QSFileKind::kText, "txt"},
        {QSFourCharCode(0x46434632), QSFileKind::kFileConverter, "fcf"}, // "FCF2" as a number
        {QSFourCharCode(std::string("????")), QSFileKind::kUnknown, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.ToString());
        EXPECT_EQ(QSFileKind::FromFileType(c.type), c.kind);
        // A known type need not have an extension: "QSSc" gives kReadOnlyScript but an empty text.
        EXPECT_EQ(QSFileKind::ExtensionFromFileType(c.type), c.extension);
    }
    EXPECT_EQ(QSFileKind::ToFileType(QSFileKind::kFileConverter).ToString(), "FCF2");
    EXPECT_EQ(QSFileKind::ToFileType(QSFileKind::kThesaurusIndex).ToString(), "IDX");
    // The closing space is part of this code, unlike the three-character "IDX" above.
    EXPECT_EQ(QSFileKind::ToFileType(QSFileKind::kRTF).ToString(), "RTF ");
    // Old types are recognised but never given to a file; kinds without a type neither.
    for (const int kind : {QSFileKind::kAVScript, QSFileKind::kXMLScript, QSFileKind::kUnknown}) {
        SCOPED_TRACE(kind);
        // The number of kUnknown, made into a code, stands for having no type. kAVScript gets it
        // too, although "QSav" is recognised as that kind.
        EXPECT_EQ(QSFileKind::ToFileType(kind), QSFourCharCode(QSFileKind::kUnknown));
    }
}

TEST(QSFileKindTest, FoldersAreOfTheFolderKind) {
    QSTemporaryFolder folder;
    folder.Directory().GetSubdirectory("looks like.txt").Create();
    EXPECT_EQ(folder.Directory().GetKind(), QSFileKind::kDirectory);
    // A QSDirectory is of the folder kind even before it exists, so its extension is not
    // consulted.
    EXPECT_EQ(folder.Directory().GetSubdirectory("not made yet.qsx").GetKind(),
              QSFileKind::kDirectory);
    // Made from a plain path, the object has to find the folder on disk; the name alone would give
    // kText.
    EXPECT_EQ(QSFileSysObj(folder.Spec("looks like.txt")).GetKind(), QSFileKind::kDirectory);
}

// Only the last extension of the file name counts, so "Picture.jpeg.txt" and a file inside
// "folder.gif" are no images. Not every picture format is included: "Picture.tiff" is refused.
TEST(QSFileKindTest, ImageFilesByExtension) {
    struct Case {
        const char* path;
        bool image;
    };
    const Case cases[] = {
        {"Picture.JPG", true},       {"a/Picture.png", true}, {"Picture.tiff", false},
        {"Picture", false},          {"Picture.", false},     {"folder.gif/Picture", false},
        {"Picture.jpeg.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(QSFileKind::IsImageFile(c.path), c.image);
    }
}

// Two dots take away the component before them: "/a/b/../../c" loses b, then a, and becomes "/c".
// At the root there is nothing to take, so "/../a" gives "/a". Backslashes separate components as
// well, and a doubled slash is kept.
TEST(QSFileKindTest, NormalizedPaths) {
    struct Case {
        const char* path;
        const char* normalized;
    };
    const Case cases[] = {
        {"/Users/a/../b", "/Users/b"},
        {"/a/./b", "/a/b"},
        {"/a/..", "/"},
        {"a/..", "a/"},
        {"/a/b/../../c", "/c"},
        {"..", ""},
        {".", ""},
        {"/a//b", "/a//b"},
        {"C:\\x\\..\\y", "C:\\y"},
        {"/../a", "/a"},
        {"/plain/path.qsx", "/plain/path.qsx"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(QSFileKind::NormalizePath(c.path), c.normalized);
    }
}
