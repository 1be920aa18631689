/*
 * Checks that copies of a print specification work on one shared state, and that a specification
 * made without settings ignores what is set on it.
 */
#include "core/ui/QSPrintSpec.h"

#include <gtest/gtest.h>

namespace {
// Print settings that record the paper and orientation they are given.
class RecordingPrintSpecImp : public QSPrintSpecImp {
public:
    void SetLandscape() override { mLandscape = true; }
    void SetPaperSize(double width, double height) override {
        mWidth = width;
        mHeight = height;
    }

    bool mLandscape = false;
    double mWidth = 0;
    double mHeight = 0;
};
} // namespace

TEST(QSPrintSpec, CopiesShareThePageRangeAndTheSettings) {
    auto imp = std::make_shared<RecordingPrintSpecImp>();
    const QSPrintSpec spec(imp);
    // Changes go through the copy alone, so what the original and the settings object report
    // afterwards must have come through the shared state.
    QSPrintSpec copy = spec;
    EXPECT_EQ(spec.GetPageRange(), "");
    copy.SetPageRange("3-7");
    copy.SetLandscape();
    copy.SetPaperSize(8.5, 11);
    EXPECT_EQ(spec.GetPageRange(), "3-7");
    EXPECT_TRUE(imp->mLandscape);
    EXPECT_DOUBLE_EQ(imp->mWidth, 8.5);
    EXPECT_DOUBLE_EQ(imp->mHeight, 11);
}

TEST(QSPrintSpec, TheEmptySpecificationPrintsAllPagesAndKeepsNothing) {
    QSPrintSpec empty;
    EXPECT_TRUE(empty.IsEmpty());
    // Setting a range here has to be a harmless call: it reads back as "", not "1-2".
    empty.SetPageRange("1-2");
    empty.SetLandscape();
    EXPECT_EQ(empty.GetPageRange(), "");
}
