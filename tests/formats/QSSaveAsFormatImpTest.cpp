/*
 * Pins the rule that Save applies before it hands over to Export. Extension and format name are
 * each given empty and filled, in all four combinations, and a recording subclass shows whether
 * Export ran and what reached it. An empty extension means there is nothing to export, while an
 * extension without a name raises. The null format is then saved to a real path to show that no
 * file appears there.
 */
#include "formats/QSSaveAsFormatImp.h"

#include "core/base/QSException.h"
#include "core/documents/QSDocument.h"
#include "core/files/QSFileSpec.h"
#include "formats/QSNullSaveAsFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {
// Counts its exports and remembers what the last one was given.
class CountingFormat : public QSSaveAsFormatImp {
public:
    CountingFormat(std::string extension, std::string name)
        : mExtension(std::move(extension)), mName(std::move(name)) {}

    std::string GetExtension() const override { return mExtension; }
    std::string GetFormatName() const override { return mName; }
    void Export(QSDocument& document, const QSFileSpec& destination, bool flag) override {
        ++mExports;
        // Only the address is kept, for an identity check; the test declares the document before
        // the format, so it outlives this pointer.
        mDocument = &document;
        mDestination = destination;
        mFlag = flag;
    }

    std::string mExtension;
    std::string mName;
    int mExports = 0;
    QSDocument* mDocument = nullptr;
    QSFileSpec mDestination;
    bool mFlag = false;
};

TEST(QSSaveAsFormatImpTest, SaveExportsOnlyANamedFormatWithAnExtension) {
    struct Case {
        const char* name;
        const char* extension;
        const char* formatName;
        int exports;
        bool raises;
    };
    // The extension decides first: when it is empty the name is not complained about. Only "pdf"
    // with an empty name raises, and then the export count must still be 0.
    const Case cases[] = {
        {"a named format exports", "pdf", "PDF Document", 1, false},
        {"no extension is the empty format", "", "PDF Document", 0, false},
        {"neither is the empty format", "", "", 0, false},
        {"a lost name is not a silent save", "pdf", "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSDocument document(nullptr);
        CountingFormat format(c.extension, c.formatName);
        const QSFileSpec destination("/tmp/out.pdf");
        if (c.raises)
            EXPECT_THROW(format.Save(document, destination, true), QSException);
        else
            EXPECT_NO_THROW(format.Save(document, destination, true));
        EXPECT_EQ(format.mExports, c.exports);
        if (c.exports == 1) {
            EXPECT_EQ(format.mDocument, &document);
            EXPECT_EQ(format.mDestination, destination);
            EXPECT_TRUE(format.mFlag);
        }
    }
}

TEST(QSSaveAsFormatImpTest, TheNullFormatSavesNothingAndReportsNothing) {
    QSDocument document(nullptr);
    QSNullSaveAsFormat format;
    EXPECT_EQ(format.GetExtension(), "");
    EXPECT_EQ(format.GetFormatName(), "");
    const std::filesystem::path path =
        std::filesystem::path(QS_TEST_OUT_DIR) / "null-save-as-format.pdf";
    // A file left by an earlier run would make the last check fail although Save wrote nothing.
    // Removing a file that does not exist is no error.
    std::filesystem::remove(path);
    EXPECT_NO_THROW(format.Save(document, QSFileSpec(path), false));
    EXPECT_FALSE(std::filesystem::exists(path));
}
} // namespace
