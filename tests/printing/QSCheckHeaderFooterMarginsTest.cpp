/*
 * Runs the header and footer margin check over a table of margin pairs and compares the margins it
 * leaves on the text. The fake print factory supplies a print area with fixed rectangles, so the
 * limits the check works against are known numbers. The fake dialog factory logs the alert and
 * returns the answer the case asks for. Each case builds its own log, dialogs, text and context,
 * so neither margins nor alerts carry over to the next one.
 */
#include "printing/QSCheckHeaderFooterMargins.h"

#include "core/documents/QSPrintAreaImp.h"
#include "core/documents/QSPrintFactory.h"
#include "core/documents/QSPrintSessionImp.h"
#include "core/ui/QSPrintSpec.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/graphics/QSNullPrintContextImp.h"
#include "text/graphics/QSPrintContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// US Letter whose printer marks nothing within 18 points of the top and 27 of the bottom.
class MarginedPrintArea : public QSPrintAreaImp {
public:
    QSGenericRect<int> GetDocumentPageRect(const QSPlatformDocument&) override { return kPage; }
    int GetTopMargin(const QSPrintSpec&) override { return kPage.y; }
    // Must agree with the two rectangles below: the page ends at 18 + 747 = 765, and 792 - 765
    // leaves 27.
    int GetBottomMargin(const QSPrintSpec&) override { return 27; }
    QSGenericRect<int> GetContextPageRect(const QSPrintContext&) override { return kPage; }
    QSGenericRect<int> GetContextPrintableRect(const QSPrintContext&) override { return kPage; }
    QSGenericRect<int> GetContextPaperRect(const QSPrintContext&) override { return kPaper; }
    void RefreshPageCache(QSGenericRect<int>& page, QSGenericRect<int>& paper) override {
        page = kPage;
        paper = kPaper;
    }

    static constexpr QSGenericRect<int> kPaper{0, 0, 612, 792};
    // Stored as x, y, width and height, so the y of 18 is also the top margin. Changing either
    // rectangle changes the limits that the case table is written for.
    static constexpr QSGenericRect<int> kPage{18, 18, 576, 747};
};

class MarginedPrintFactory : public QSPrintFactory {
public:
    std::unique_ptr<QSPrintAreaImp> CreatePrintAreaImp() override {
        return std::make_unique<MarginedPrintArea>();
    }
    std::shared_ptr<QSPrintSpecImp> CreatePrintSpec() override {
        return std::make_shared<QSNullPrintSpecImp>();
    }
    std::shared_ptr<QSPrintSpecImp> NewPrintSpec() override {
        return std::make_shared<QSNullPrintSpecImp>();
    }
    std::unique_ptr<QSPrintSessionImp> CreatePrintSession(const QSPrintSpec&) override {
        return nullptr;
    }
};

// Answers every alert with the answer it is given after logging it.
class AnsweringDialogFactory : public RecordingDialogFactory {
public:
    explicit AnsweringDialogFactory(std::vector<std::string>& log) : RecordingDialogFactory(log) {}

    int Alert(const std::string& message, const std::string& informativeText, int32_t code,
              const QSDialogType& kind, QSWindow* owner, const std::string& firstButton,
              const std::string& secondButton) override {
        // Called only for its log entry. Its own return value is dropped in favour of mAnswer.
        RecordingDialogFactory::Alert(message, informativeText, code, kind, owner, firstButton,
                                      secondButton);
        return mAnswer;
    }

    int mAnswer = 0;
};

class QSCheckHeaderFooterMarginsTest : public qs::test::EngineTextTest {};

// These follow the order of the buttons in the alert, where Fix is the first and Ignore the
// second.
constexpr int kFix = 0;
constexpr int kIgnore = 1;

TEST_F(QSCheckHeaderFooterMarginsTest, MarginsOutsideThePrintableAreaAreFixedOnlyWhenAsked) {
    struct Case {
        const char* name;
        int header;
        int footer;
        int answer;
        bool alerted;
        int fixedHeader;
        int fixedFooter;
    };
    // With limits of 18 and 27, a header of 10 becomes 18 while a footer of 36 stays. Only the
    // margin that is too small moves, and it moves exactly to the limit. A margin equal to its
    // limit counts as inside.
    const Case cases[] = {
        {"a header too high is raised", 10, 36, kFix, true, 18, 36},
        {"a footer too low is raised", 36, 5, kFix, true, 36, 27},
        {"both are raised", 0, 0, kFix, true, 18, 27},
        {"margins at the edge need nothing", 18, 27, kFix, false, 18, 27},
        {"Ignore keeps both", 10, 5, kIgnore, true, 10, 5},
    };
    ScopedFake<QSPrintFactory, MarginedPrintFactory> printFactory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the factory that writes to it, so that it is destroyed after it.
        std::vector<std::string> log;
        ScopedFake<QSDialogFactory, AnsweringDialogFactory> dialogs(log);
        QSMultiPageText text(nullptr, nullptr);
        text.SetHeaderMargin(c.header);
        text.SetFooterMargin(c.footer);
        // Set before the check runs, because the alert is answered inside that call.
        dialogs->mAnswer = c.answer;
        QSPrintContext context(std::make_unique<QSNullPrintContextImp>());

        QSCheckHeaderFooterMargins(text, context);

        EXPECT_EQ(text.GetHeaderMargin(), c.fixedHeader);
        EXPECT_EQ(text.GetFooterMargin(), c.fixedFooter);
        if (c.alerted) {
            // Comparing the whole log also proves that one alert covers both margins when both are
            // too small.
            EXPECT_EQ(log, std::vector<std::string>{
                               "alert The Header or Footer margins are set outside the printable "
                               "area of the page. This will clip your header/footer text and may "
                               "affect pagination. Choose the Fix button to increase the "
                               "appropriate margins. [] 1 kind 1 [Fix|Ignore]"});
        } else {
            EXPECT_TRUE(log.empty());
        }
    }
}
} // namespace
