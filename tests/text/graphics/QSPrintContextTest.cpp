/*
 * Checks how a print context wraps a platform job and how print settings choose that job. The
 * offset job supplies a page rectangle and offset, from which the context derives page coordinates
 * that start at zero. The null job stands in where there is no destination: its calls can be made
 * in the usual order, but no document begins.
 */
#include "text/graphics/QSPrintContext.h"

#include "core/base/QSException.h"
#include "core/ui/QSPrintSpec.h"
#include "support/core/ScopedFake.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/graphics/QSNullPrintContextImp.h"

#include <gtest/gtest.h>

namespace {
using Rect = QSGenericRect<int>;

// A job whose page starts 18 points in and 29 down, drawing into a recording graphics.
class OffsetPrintContext : public QSNullPrintContextImp {
public:
    explicit OffsetPrintContext(std::vector<std::string>& log) : mLog(log) {}
    // Each call gives a new graphics, though all of them write to the same log.
    QSGraphics GetGraphics() override {
        return QSGraphics(std::make_unique<RecordingGraphicsImp>(mLog));
    }
    // The rectangle starts at the same point that GetPageOffset returns, 18 across and 29 down.
    Rect GetPageRect() override { return {18, 29, 576, 734}; }
    QSGenericPoint<int> GetPageOffset() override { return {18, 29}; }

private:
    std::vector<std::string>& mLog;
};

// Print settings whose destination is the offset job.
class OffsetPrintSpecImp : public QSPrintSpecImp {
public:
    explicit OffsetPrintSpecImp(std::vector<std::string>& log) : mLog(log) {}
    std::shared_ptr<QSPrintContextImp> CreatePrintContext() const override {
        return std::make_shared<OffsetPrintContext>(mLog);
    }

private:
    std::vector<std::string>& mLog;
};
} // namespace

TEST(PrintContext, PageGraphicsStartAtThePageOffset) {
    std::vector<std::string> log;
    QSPrintContext context(std::make_unique<OffsetPrintContext>(log));
    QSGraphics graphics = context.GetGraphics();
    // With the origin moved to the offset, drawing at (0,0) lands on the page's corner. The page
    // bounds match this: the same 576 by 734, but starting at zero.
    EXPECT_EQ(graphics.GetOrigin(), QSGenericPoint<int>(18, 29));
    EXPECT_EQ(context.GetPageBounds(), Rect(0, 0, 576, 734));
}

TEST(PrintContext, TheNullJobOpensNothing) {
    std::vector<std::string> log;
    // Installed for the last check of this test, which expects usable graphics even from a job
    // that prints nothing.
    ScopedFake<QSGraphicsImpFactory, RecordingGraphicsMaker> maker(log);
    QSPrintContext context(std::make_unique<QSNullPrintContextImp>());
    EXPECT_FALSE(context.BeginDocument("Script.qsx"));
    EXPECT_FALSE(context.EndDocument());
    EXPECT_FALSE(context.IsPrintingToFile());
    EXPECT_EQ(context.GetPageRect(), Rect());
    EXPECT_NO_THROW(context.Finish());
    EXPECT_TRUE(context.GetGraphics().IsValid());
}

TEST(PrintContext, NeedsAContext) {
    EXPECT_THROW(QSPrintContext(std::unique_ptr<QSPrintContextImp>()), QSException);
}

TEST(PrintContext, PrintSettingsGiveTheJobOfTheirDestinationOrOneThatOpensNothing) {
    std::vector<std::string> log;
    const QSPrintSpec reaching(std::make_shared<OffsetPrintSpecImp>(log));
    // OffsetPrintContext is derived from the null job, so the cast to the derived type is what
    // tells the two apart.
    EXPECT_NE(dynamic_cast<OffsetPrintContext*>(QSPrintContext::ForPrintSpec(reaching).GetImp()),
              nullptr);
    // Settings with no destination come in two forms, made by default or over a null
    // implementation, and both must lead to a job whose BeginDocument returns false.
    for (const QSPrintSpec& nowhere :
         {QSPrintSpec(), QSPrintSpec(std::make_shared<QSNullPrintSpecImp>())}) {
        QSPrintContext context = QSPrintContext::ForPrintSpec(nowhere);
        EXPECT_NE(dynamic_cast<QSNullPrintContextImp*>(context.GetImp()), nullptr);
        EXPECT_FALSE(context.BeginDocument("Script.qsx"));
    }
}
