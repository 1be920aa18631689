// The save-as formats that write through an export object: their table, and a destination that
// is replaced whole or, when the export fails, left as it was.
#include "formats/saveas/QSExportSaveAsFormat.h"

#include "core/base/QSException.h"
#include "core/streams/QSOStream.h"
#include "formats/QSExportObjectFactory.h"
#include "formats/QSNullSaveAsFormat.h"
#include "formats/export/QSExportTypes.h"
#include "formats/export/QSHTMLTextExportObject.h"
#include "formats/export/QSLayoutTextExportObject.h"
#include "formats/export/QSRTFExportObject.h"
#include "formats/export/QSSchedExportObject.h"
#include "formats/export/QSTabDelimitedExportObject.h"
#include "formats/export/QSTextExportObject.h"
#include "formats/fcf/QSFileConverterExportObject.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"
#include "support/formats/ExportFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>

namespace {

using qs::test::ExportedDocument;

// Writes part of the text, then fails.
class FailingExportObject : public QSExportObject {
public:
    FailingExportObject(QSMultiPageText* text, QSMemObject* memory)
        : QSExportObject(text, std::make_unique<QSOTextStream>(memory), memory, "", 20) {}

protected:
    // The write comes before the throw, so the export already has output when it fails. A throw
    // alone would not show that partial text stays out of the destination.
    bool DoIncrementalAction(int&) override {
        GetStream().WriteString("half");
        throw QSException("The disk went away", 0);
    }
};

class FailingFactory : public QSCoreExportObjectFactory {
public:
    // Ignores the type identifier and the folder, so whichever format asks for an export gets one
    // that fails.
    std::unique_ptr<QSExportObject> MakeDataExportObject(const std::string&,
                                                         QSDocument& document,
                                                         const std::string&,
                                                         QSMemObject* memory) override {
        return std::make_unique<FailingExportObject>(
            dynamic_cast<QSMultiPageText*>(document.GetTextInterface()), memory);
    }
};

class QSExportSaveAsFormatTest : public qs::test::ExportTest {
protected:
    // Runs after the base class and the members are built, so the text is set on the same object
    // that mDocument was given. The replacement test expects exactly these eight characters in the
    // file.
    QSExportSaveAsFormatTest() { SetText("FADE IN:"); }

    // Initialised from mText, which the base class must have set by the end of its own
    // constructor.
    ExportedDocument mDocument{mText};
    QSTemporaryFolder mFolder;
};

} // namespace

TEST_F(QSExportSaveAsFormatTest, EachFormatHasItsExtensionNameAndType) {
    // A name such as "text 223" carries a resource number instead of real wording, so a row pins
    // which text a format asks for. Four rows share the extension txt, and only the name and the
    // type identifier tell those apart.
    const struct Row {
        std::unique_ptr<QSExportSaveAsFormat> format;
        std::string extension;
        std::string name;
        std::string type;
    } rows[] = {
        {std::make_unique<QSTextOnlyFormat>(), "txt", "text 223", "public.plain-text"},
        {std::make_unique<QSTextOnlyWithLayoutFormat>(), "txt", "text 224",
         "com.quillstone.layout.text"},
        {std::make_unique<QSAvidScriptBasedEditingFormat>(), "txt", "text 230",
         "com.quillstone.asbe.txt"},
        {std::make_unique<QSHTMLDocumentFormat>(), "html", "text 225", "public.html"},
        {std::make_unique<QSFileConverterFormat>(), "fcf", "text 231", "com.quillstone.fcf"},
        {std::make_unique<QSTabDelimitBasedEditingFormat>(), "txt", "text 61618",
         "com.quillstone.tabdelimited.txt"},
        {std::make_unique<QSRichTextFormat>(), "rtf", "text 226", "public.rtf"},
        {std::make_unique<QSSchedExportFormat>(), "sex", "text 234",
         "com.quillstone.scheduling.sex"},
    };
    // By reference, because a row owns its format through a unique_ptr and cannot be copied.
    for (const Row& row : rows) {
        EXPECT_EQ(row.format->GetExtension(), row.extension);
        EXPECT_EQ(row.format->GetFormatName(), row.name);
        EXPECT_EQ(row.format->GetTypeIdentifier(), row.type);
    }
}

TEST_F(QSExportSaveAsFormatTest, TheFactoryMakesTheExportOfEachTypeIdentifier) {
    QSExportObjectFactory factory;
    const struct Row {
        std::string type;
        // A plain function pointer is enough, as the lambdas capture nothing. Each holds the
        // dynamic_cast for its own class, which lets one loop check different types; an object of
        // a derived class would pass too.
        bool (*is)(const QSExportObject&);
    } rows[] = {
        {"com.quillstone.layout.text",
         [](const QSExportObject& o) {
             return dynamic_cast<const QSLayoutTextExportObject*>(&o) != nullptr;
         }},
        {"com.quillstone.asbe.txt",
         [](const QSExportObject& o) {
             // The same class as for the layout text: two type identifiers lead to one export
             // class.
             return dynamic_cast<const QSLayoutTextExportObject*>(&o) != nullptr;
         }},
        {"public.html",
         [](const QSExportObject& o) {
             return dynamic_cast<const QSHTMLTextExportObject*>(&o) != nullptr;
         }},
        {"com.quillstone.tabdelimited.txt",
         [](const QSExportObject& o) {
             return dynamic_cast<const QSTabDelimitedExportObject*>(&o) != nullptr;
         }},
        {"com.quillstone.fcf",
         [](const QSExportObject& o) {
             return dynamic_cast<const QSFileConverterExportObject*>(&o) != nullptr;
         }},
        {"public.rtf",
         [](const QSExportObject& o) {
             return dynamic_cast<const QSRTFExportObject*>(&o) != nullptr;
         }},
        {"com.quillstone.scheduling.sex",
         [](const QSExportObject& o) {
             return dynamic_cast<const QSSchedExportObject*>(&o) != nullptr;
         }},
        {"public.plain-text",
         [](const QSExportObject& o) {
             return dynamic_cast<const QSTextExportObject*>(&o) != nullptr;
         }},
        {"public.plain-text.more",
         [](const QSExportObject& o) {
             // An identifier that only begins with public.plain-text is in no other row, and it
             // still gets the plain text export.
             return dynamic_cast<const QSTextExportObject*>(&o) != nullptr;
         }},
    };
    for (const Row& row : rows) {
        QSMemObject memory(0, 256);
        // The memory is declared first and so outlives the export object, which is handed a
        // pointer to it.
        const std::unique_ptr<QSExportObject> made =
            factory.MakeDataExportObject(row.type, mDocument, "Folder", &memory);
        EXPECT_TRUE(row.is(*made)) << row.type;
    }
}

TEST_F(QSExportSaveAsFormatTest, AnExistingDestinationIsReplacedWhole) {
    // Much longer than the new text on purpose: writing 8 characters over the start of the old
    // file without cutting it would leave 4992 x's behind.
    mFolder.WriteFile("Script.txt", std::string(5000, 'x'));
    QSTextOnlyFormat().Save(mDocument, mFolder.Spec("Script.txt"), false);
    EXPECT_EQ(mFolder.ReadFile("Script.txt"), "FADE IN:");
}

TEST_F(QSExportSaveAsFormatTest, AFailedExportLeavesTheOldFile) {
    mFolder.WriteFile("Script.txt", "the old script");
    {
        // The block limits the failing factory to this one save. Save has to look the factory up
        // through the replaced service for the failure to reach it.
        const ScopedFake<QSCoreExportObjectFactory, FailingFactory> factory;
        EXPECT_THROW(QSTextOnlyFormat().Save(mDocument, mFolder.Spec("Script.txt"), false),
                     QSException);
    }
    EXPECT_EQ(mFolder.ReadFile("Script.txt"), "the old script");
}

TEST_F(QSExportSaveAsFormatTest, AnUnwritableFolderLeavesTheOldFile) {
    mFolder.WriteFile("Script.txt", "the old script");
    // The skip comes before the folder's mode is changed, so leaving here needs no clean-up.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    ::chmod(mFolder.Path().c_str(), 0555);
    // Mode 0555 stops entries from being created, renamed or removed in the folder but leaves the
    // old file's own mode alone, so a save that just opened and overwrote that file would not
    // throw here. EXPECT_THROW rather than ASSERT_THROW lets the test go on after a mismatch and
    // restore the folder's mode.
    EXPECT_THROW(QSTextOnlyFormat().Save(mDocument, mFolder.Spec("Script.txt"), false),
                 QSException);
    ::chmod(mFolder.Path().c_str(), 0755);
    EXPECT_EQ(mFolder.ReadFile("Script.txt"), "the old script");
}

TEST_F(QSExportSaveAsFormatTest, TheNullFormatSavesNothing) {
    QSNullSaveAsFormat().Save(mDocument, mFolder.Spec("Script.txt"), false);
    // The test itself never writes this file, so it could exist only if the save had made it.
    EXPECT_FALSE(mFolder.Spec("Script.txt").Exists());
}
