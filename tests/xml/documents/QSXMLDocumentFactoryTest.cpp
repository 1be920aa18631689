/*
 * Runs the document factory in three directions: from text, from files on disk, and from a live
 * document back to XML. In the first two, the root element settles whether a document comes out,
 * and a refusal is a null pointer plus a reason written through the second argument. The file test
 * also puts the same files to the yes-or-no questions, which give no reason. The tests share the
 * fixture's temporary folder: a file written through mFolder is the one File() names afterwards.
 */
#include "xml/documents/QSXMLDocumentFactory.h"

#include "support/xml/documents/XMLDocumentFixture.h"
#include "support/xmltree/XMLTextShapes.h"
#include "xml/documents/QSXMLDocument.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qs::test;

namespace {

// The root closes itself and has no children, so a case built with it can differ from its
// neighbours only in the attributes.
std::string Root(const std::string& attributes) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Quillstone " + attributes + "/>";
}

class QSXMLDocumentFactoryTest : public XMLDocumentTest {};

} // namespace

TEST_F(QSXMLDocumentFactoryTest, TheRootDecidesAndEveryRefusalSaysWhy) {
    struct Case {
        const char* name;
        std::string bytes;
        bool accepted;
        bool isTemplate;
        const char* reason; // a part of the reason of a refusal
    } cases[] = {
        {"no version", Root("DocumentType=\"Text\""), false, false, "\"Version\""},
        {"version 1", Root("DocumentType=\"Text\" Version=\"1\""), true, false, ""},
        {"a newer version", Root("DocumentType=\"Text\" Version=\"7\""), true, false, ""},
        {"version 0", Root("DocumentType=\"Text\" Version=\"0\""), false, false, "\"Version\""},
        {"version not a number", Root("DocumentType=\"Text\" Version=\"five\""), false, false,
         "\"five\""},
        {"type in lower case", Root("DocumentType=\"text\" Version=\"5\""), false, false,
         "\"text\""},
        {"no type", Root("Version=\"5\""), false, false, "document type"},
        {"another root", "<Script DocumentType=\"Text\" Version=\"5\"/>", false, false,
         "\"Script\", not \"Quillstone\""},
        {"a template", Root("DocumentType=\"Text\" Template=\"Yes\" Version=\"5\""), true, true,
         ""},
        {"template in lower case", Root("DocumentType=\"Text\" Template=\"yes\" Version=\"5\""),
         true, false, ""},
        {"template empty", Root("DocumentType=\"Text\" Template=\"\" Version=\"5\""), true, false,
         ""},
        {"not XML", "Quillstone", false, false, "line 1"},
        {"nested too deep",
         "<Quillstone DocumentType=\"Text\" Version=\"5\">\n" + NestedElements(256) +
             "</Quillstone>",
         false, false, "its elements are nested more than 256 levels deep at line 2"},
        {"empty", "", false, false, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        const std::unique_ptr<QSXMLDocument> document =
            QSXMLDocumentFactory::The().CreateFromText(c.bytes, &why);
        // This has to be fatal or tied to the branch below: acceptance is compared first, with the
        // factory's own reason printed if the two disagree. A mismatch ends the whole test, so
        // later rows are not run.
        ASSERT_EQ(document != nullptr, c.accepted) << why;
        if (document != nullptr) {
            // The accepted rows all declare Text, so one fixed type serves them.
            EXPECT_EQ(document->GetDocumentType(), "Text");
            // Only the exact word Yes makes a template. With yes or an empty value the document is
            // still accepted, as an ordinary one.
            EXPECT_EQ(document->IsTemplate(), c.isTemplate);
        } else {
            EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        }
    }
}

TEST_F(QSXMLDocumentFactoryTest, FilesThatAreNoDocumentAreRefusedWithTheirReason) {
    mFolder.WriteFile("root.qsxt", Root("DocumentType=\"Text\" Version=\"5\""));
    // The folder and the pipe carry a document's extension, so a refusal cannot come from the
    // name.
    std::filesystem::create_directory(mFolder.Path() / "folder.qsxt");
    // Opening a pipe for reading normally blocks until a writer appears, and there is none here,
    // so a factory that opened it before looking at its kind could hang the test. The assertion
    // makes sure that the row does not quietly test a missing file instead.
    ASSERT_EQ(::mkfifo((mFolder.Path() / "pipe.qsxt").c_str(), 0600), 0);
    struct Case {
        const char* name;
        QSFile file;
        const char* reason;
    } cases[] = {
        {"a folder", File("folder.qsxt"), "not a regular file"},
        {"a pipe", File("pipe.qsxt"), "not a regular file"},
        {"a missing file", File("missing.qsxt"), "does not exist"},
        {"truncated", QSFile(QSFileSpec(FixturePath("truncated-inside-a-run.qsxt"))), "not XML"},
        {"a DOCTYPE", QSFile(QSFileSpec(FixturePath("doctype-with-external-entity.qsxt"))),
         "not XML"},
        {"an entity bomb", QSFile(QSFileSpec(FixturePath("internal-entity-bomb.qsxt"))), "not XML"},
        {"not UTF-8", QSFile(QSFileSpec(FixturePath("bytes-that-are-not-utf8.qsxt"))), "not XML"},
    };
    QSXMLDocumentFactory& factory = QSXMLDocumentFactory::The();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        // Every row must fail in the same way, whether the file is of the wrong kind, absent or
        // malformed: null here, and plain false from the two questions below rather than an
        // exception.
        EXPECT_EQ(factory.CreateFromFile(c.file, &why), nullptr);
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_FALSE(factory.IsDocumentFile(c.file));
        EXPECT_FALSE(factory.IsTemplateFile(c.file));
    }
    EXPECT_TRUE(factory.IsTextFile(File("root.qsxt")));
    EXPECT_FALSE(factory.IsScriptFile(File("root.qsxt")));
    // Type and template flag are both set against the earlier file, and the extension is not the
    // template one, so the answers must come from the root's attributes.
    mFolder.WriteFile("script.qsx", Root("DocumentType=\"Script\" Template=\"Yes\" Version=\"5\""));
    EXPECT_TRUE(factory.IsScriptFile(File("script.qsx")));
    EXPECT_TRUE(factory.IsTemplateFile(File("script.qsx")));
    EXPECT_FALSE(factory.IsTextFile(File("script.qsx")));
}

TEST_F(QSXMLDocumentFactoryTest, TheRootIsWrittenFromTheDocument) {
    TextDocument document;
    // The XML object works from the document it is given, not from a snapshot: the change of the
    // template flag further down shows up in the next save of the same object.
    std::unique_ptr<QSXMLDocument> xml =
        QSXMLDocumentFactory::The().CreateForDocument(&document.Get());
    ASSERT_NE(xml, nullptr);
    // The searched text ends in a plain closing bracket, so the root must have content and not
    // close itself.
    EXPECT_NE(xml->SaveToString().find(
                  "<Quillstone DocumentType=\"Text\" Template=\"No\" Version=\"5\">"),
              std::string::npos);
    document.Get().SetTemplate(true);
    EXPECT_NE(xml->SaveToString().find("Template=\"Yes\""), std::string::npos);

    // A document of the base class has no XML form, and the factory says so with null.
    QSDocument plain(nullptr);
    EXPECT_EQ(QSXMLDocumentFactory::The().CreateForDocument(&plain), nullptr);
}
