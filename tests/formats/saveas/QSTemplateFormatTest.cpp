// The XML format and the template format that saves through it: a copy of the document, whose
// root says whether it is a template, the document itself left as it was.
#include "formats/saveas/QSQuillstoneTemplateFormat.h"
#include "formats/saveas/QSXMLFormat.h"

#include "core/base/QSException.h"
#include "core/files/QSFileSpec.h"
#include "support/core/QSTestFolders.h"
#include "support/formats/ExportFixture.h"
#include "support/xml/documents/XMLDocumentFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A file that cannot be opened gives an empty string, so a missing save shows up as a failed
// search for the text, not as an error here.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class TemplateFormatTest : public qs::test::EngineTextTest {
protected:
    // Declared ahead of the document, so the numbered texts are in place while the document is
    // built and are removed only after it is gone.
    const ScopedFake<QSStringResourceFactory, qs::test::NumberedTexts> mTexts;
    qs::test::ScriptDocument mDocument;
    QSTemporaryFolder mFolder;
};

} // namespace

TEST_F(TemplateFormatTest, TheFormatsAreNamedAndExtendedAsTheirTextsSay) {
    EXPECT_EQ(QSXMLFormat().GetExtension(), "qsx");
    EXPECT_EQ(QSXMLFormat().GetFormatName(), "text 61590");
    EXPECT_EQ(QSQuillstoneTemplateFormat().GetExtension(), "qsxt");
    EXPECT_EQ(QSQuillstoneTemplateFormat().GetFormatName(), "text 232");
}

TEST_F(TemplateFormatTest, AScriptSavedAsATemplateStaysAScriptWithItsChanges) {
    QSSPDocument& script = mDocument.Get();
    // Set beforehand so the test can tell a save that clears the modified mark from one that
    // leaves it alone.
    script.SetModified(true);
    const std::filesystem::path target = mFolder.Path() / "Pilot.qsxt";
    // The unnamed stream closes at the end of this statement, so the old content is on disk before
    // the save. It lacks the attribute searched for below, so finding that attribute proves the
    // file was replaced.
    std::ofstream(target) << "an older template";

    QSQuillstoneTemplateFormat().Save(script, QSFileSpec(target.string()), false);
    EXPECT_NE(ReadBytes(target).find("Template=\"Yes\""), std::string::npos);
    EXPECT_FALSE(script.IsTemplate());
    EXPECT_TRUE(script.IsModified());

    // The XML format alone writes what the flag says.
    const std::filesystem::path copy = mFolder.Path() / "Pilot.qsx";
    // Saves the same script after the template save, so a template flag left behind would show up
    // here as "Yes".
    QSXMLFormat().Save(script, QSFileSpec(copy.string()), false);
    EXPECT_NE(ReadBytes(copy).find("Template=\"No\""), std::string::npos);
    EXPECT_TRUE(script.IsModified());
}

TEST_F(TemplateFormatTest, ATemplateSavedAsATemplateStaysOne) {
    // Starts with the flag already set: a save that simply cleared it afterwards would pass the
    // test above and fail here.
    mDocument.Get().SetTemplate(true);
    const std::filesystem::path target = mFolder.Path() / "Again.qsxt";
    QSQuillstoneTemplateFormat().Save(mDocument.Get(), QSFileSpec(target.string()), false);
    EXPECT_NE(ReadBytes(target).find("Template=\"Yes\""), std::string::npos);
    EXPECT_TRUE(mDocument.Get().IsTemplate());
}

TEST_F(TemplateFormatTest, AFailedSaveRestoresTheFlagAndWritesNothing) {
    // The folder "missing" is never created, so the target cannot be opened for writing.
    const std::filesystem::path target = mFolder.Path() / "missing" / "Pilot.qsxt";
    EXPECT_THROW(
        QSQuillstoneTemplateFormat().Save(mDocument.Get(), QSFileSpec(target.string()), false),
        QSException);
    // The flag has to be put back on the throwing path as well as after a successful save.
    EXPECT_FALSE(mDocument.Get().IsTemplate());
    EXPECT_FALSE(std::filesystem::exists(target));

    // A document without an XML form is refused with its reason.
    qs::test::ExportedDocument bare(nullptr);
    EXPECT_THROW(QSXMLFormat().Save(bare, QSFileSpec((mFolder.Path() / "x.qsx").string()), false),
                 QSException);
    EXPECT_FALSE(bare.IsTemplate());
}
