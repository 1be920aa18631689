// Opening the script to compare with: by the file's kind, refusing what is no script, raising
// the reader's reason for a script that cannot be read; and the result document's name.
#include "formats/compare/QSScriptCompareController.h"

#include "core/base/QSException.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "formats/legacy/QSFourFileReader.h"
#include "script/text/QSSPText.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "xml/documents/QSXMLDocumentFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Makes plain documents and leaves out choosing a file, so the tests can call OpenScript directly
// with files they wrote.
class OpeningController : public QSScriptCompareController {
public:
    explicit OpeningController(QSSPDocument& document) : QSScriptCompareController(document) {}

private:
    std::unique_ptr<QSSPDocument> CreateDocument() override {
        return std::make_unique<QSSPDocument>(nullptr);
    }
    void ChooseAndCompare() override {}
};

std::string Source(const std::filesystem::path& relative) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // not an error.
    std::ifstream in(std::filesystem::path(QS_SOURCE_DIR) / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class QSScriptCompareControllerTest : public qs::test::EngineTextTest {
protected:
    QSFile File(const std::string& name) const { return QSFile(mFolder.Spec(name)); }

    ScopedFake<QSDocumentFormat, QSXMLDocumentFormat> mFormat;
    ScopedFake<QSOlderScriptReader, QSFourFileReader> mOlderReader;
    QSTemporaryFolder mFolder;
    // The controller is built on this document, so the document has to be declared before it.
    QSSPDocument mCurrent{nullptr};
    OpeningController mController{mCurrent};
};

} // namespace

TEST(QSScriptCompareControllerNameTest, TheResultIsNamedAfterTheTitleWithoutItsExtension) {
    struct Case {
        const char* title;
        const char* name;
    };
    // Only the last dot and what follows it are dropped: "Act.2.qsx" keeps "Act.2". For ".qsx"
    // nothing is left, and the name is then the suffix with its leading space.
    const Case cases[] = {{"Pilot.qsx", "Pilot Changes"},
                          {"Pilot", "Pilot Changes"},
                          {"Act.2.qsx", "Act.2 Changes"},
                          {".qsx", " Changes"},
                          {"", " Changes"}};
    for (const Case& c : cases)
        EXPECT_EQ(QSScriptCompareController::MakeResultName(c.title), c.name) << c.title;
}

TEST_F(QSScriptCompareControllerTest, AScriptFileOpensAsANewDocument) {
    mFolder.WriteFile("copy.qsx", Source("examples/sample.qsx"));
    const std::unique_ptr<QSSPDocument> opened = mController.OpenScript(File("copy.qsx"));
    ASSERT_NE(opened, nullptr);
    // A length well above zero shows that the text was really read, not just that an empty
    // document was made.
    EXPECT_GT(opened->GetSPText()->GetTextLength(), 200);
}

TEST_F(QSScriptCompareControllerTest, WhatIsNoScriptGivesNoDocument) {
    mFolder.WriteFile("notes.qsx", Source("tests/app/data/text-document.qsx"));
    mFolder.WriteFile("plain.qsx", "INT. KITCHEN - DAY\n");
    // A good script under the wrong extension: the file's name decides its kind, so the content
    // does not help.
    mFolder.WriteFile("script.txt", Source("examples/sample.qsx"));
    std::string broken = Source("examples/sample.qsx");
    // The 9 is the length of "<Content>". The new text opens a tag whose attribute has no value,
    // so the XML breaks only after a valid beginning.
    broken.replace(broken.find("<Content>"), 9, "<Content><Paragraph Type=");
    mFolder.WriteFile("broken.qsx", broken);
    for (const char* name : {"notes.qsx", "plain.qsx", "script.txt", "broken.qsx", "missing.qsx"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(mController.OpenScript(File(name)), nullptr);
    }
}

TEST_F(QSScriptCompareControllerTest, AnUnreadableOlderScriptRaisesItsReason) {
    mFolder.WriteFile("older.qsr", "not an older script at all");
    // For this extension both failures raise, even the missing file, whereas a missing .qsx above
    // gives a null document. Callers have to handle both outcomes.
    for (const char* name : {"older.qsr", "missing.qsr"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW((void)mController.OpenScript(File(name)), QSException);
    }
}
