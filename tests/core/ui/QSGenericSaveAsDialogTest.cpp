// The plain save panel's names: the proposed name for an extension and the chosen file given
// that extension, compared exactly.
#include "core/ui/QSGenericSaveAsDialog.h"

#include <gtest/gtest.h>

namespace {

// The name must end with the dot and the extension, in the same case, to be left as it is:
// "Scenes.CSV" and "csv" both get ".csv" added. A name that is nothing but ".csv" gets it too, and
// an empty name becomes ".csv".
TEST(QSGenericSaveAsDialogTest, TheProposedNameEndsWithTheExtensionOnce) {
    struct Case {
        const char* name;
        const char* extension;
        const char* proposed;
    } const cases[] = {{"a", "csv", "a.csv"},
                       {".csv", "csv", ".csv.csv"},
                       {"Scenes.csv", "csv", "Scenes.csv"},
                       {"Scenes.CSV", "csv", "Scenes.CSV.csv"},
                       {"", "csv", ".csv"},
                       {"x.txt", "csv", "x.txt.csv"},
                       {"csv", "csv", "csv.csv"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSGenericSaveAsDialog::DefaultNameWithExtension(c.name, c.extension), c.proposed);
    }
}

// The extension is added and never replaces another, so "x.txt" becomes "x.txt.csv". A dot at the
// end does not count as a started extension: "Report." becomes "Report..csv".
TEST(QSGenericSaveAsDialogTest, TheChosenFileTakesTheExtensionUnlessItHasItExactly) {
    struct Case {
        const char* path;
        const char* result;
    } const cases[] = {{"/tmp/Report.csv", "/tmp/Report.csv"},
                       {"/tmp/Report.CSV", "/tmp/Report.CSV.csv"},
                       {"/tmp/x.txt", "/tmp/x.txt.csv"},
                       {"/tmp/Report", "/tmp/Report.csv"},
                       {"/tmp/Report.", "/tmp/Report..csv"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(QSGenericSaveAsDialog::WithExtension(QSFileSpec(c.path), "csv").GetPath(),
                  c.result);
    }
    // An empty file spec stays empty and does not turn into a file named ".csv", unlike the empty
    // name above.
    EXPECT_TRUE(QSGenericSaveAsDialog::WithExtension(QSFileSpec(), "csv").IsEmpty());
}

} // namespace
