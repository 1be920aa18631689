#include "enginetext/procs/QSRozavTextProcs.h"

#include "../EngineTextFixture.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/procs/QSMultiPageProcs.h"
#include "enginetext/procs/QSTextProcessorNotifier.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

// Notes every notice in the order it came.
class RecordingNotifier : public QSTextProcessorNotifier {
public:
    explicit RecordingNotifier(std::vector<std::string>& log) : mLog(log) {}
    void NotifyTextChanged(QSTextInterface*, int position, int lengthChange) override {
        mLog.push_back("changed " + std::to_string(position) + " " + std::to_string(lengthChange));
    }
    void NotifyRangeChanged(QSTextInterface*, const QSGenericRange<int>& range,
                            bool priority) override {
        mLog.push_back("range " + std::to_string(range.start) + (priority ? " priority" : ""));
    }
    void NotifyWholeTextChanged(QSTextInterface*) override { mLog.push_back("whole"); }

private:
    std::vector<std::string>& mLog;
};

class QSRozavTextProcsTest : public EngineTextTest {
protected:
    // The height of three laid-out lines of the text.
    static int64_t ThreeLineHeight(QSRozavText& text) {
        text.InsertText("one\rtwo\rthree", qs::textinterface::range::DOCUMENT, false, false);
        text.RecalcAllPages();
        rectangle bounds{};
        PgEngineDocumentBounds(text.GetRozavRef(), &bounds, true);
        return bounds.bottom - bounds.top;
    }

    ScopedFixedWidthLayout mLayout;
};

} // namespace

TEST_F(QSRozavTextProcsTest, TheDocumentLeadingMakesEveryLineTallerOrShorter) {
    struct Case {
        const char* name;
        int code;
        int64_t lineHeight;
    };
    const Case cases[] = {
        {"Loose", 2, 13},
        {"Normal", 1, 12},
        {"Tight", 0, 11},
        {"VeryTight", -1, 10},
        {"a code no leading has", 7, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool paged : {false, true}) {
            std::shared_ptr<QSRozavText> text =
                paged ? std::make_shared<QSMultiPageText>(nullptr, nullptr) : NewText();
            text->SetLineHeightAdjustment(c.code);
            EXPECT_EQ(ThreeLineHeight(*text), 3 * c.lineHeight);
        }
    }
}

TEST_F(QSRozavTextProcsTest, ARecordWithoutAnOwnerKeepsTheEnginesLineHeights) {
    const auto text = NewText();
    text->SetLineHeightAdjustment(-1);
    PgEngineRecordLock(text->GetRozavRef())->user_refcon = 0;
    EXPECT_EQ(ThreeLineHeight(*text), 36);
    text->AttachToRozavRef();
}

TEST_F(QSRozavTextProcsTest, EditsReachTheInstalledTextProcessors) {
    const auto text = NewText();
    text->InsertText("hello", qs::textinterface::range::DOCUMENT, false, false);
    std::vector<std::string> log;
    {
        ScopedFake<QSTextProcessorNotifier, RecordingNotifier> notifier(log);
        text->InsertText("XY", QSRangeSpec(2), false, false);
        text->DeleteText(QSRangeSpec(0, 3), 0);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"changed 2 2", "changed 0 -3"}));
    // Without a notifier, edits go on as before.
    text->InsertText("!", qs::textinterface::range::END_OF_DOCUMENT, false, false);
    EXPECT_EQ(text->GetText(qs::textinterface::range::DOCUMENT, 0), "Yllo!");
}

TEST_F(QSRozavTextProcsTest, ACompletedWholeLayoutAsksForTheWholeText) {
    QSMultiPageText text(nullptr, nullptr);
    std::vector<std::string> log;
    ScopedFake<QSTextProcessorNotifier, RecordingNotifier> notifier(log);
    PgEngineRecordLock lock(text.GetRozavRef());
    rozav_rec* rec = lock.Get();
    QSMultiPageProgressProc(rec, 1, 0, 10, 0, 0);
    QSMultiPageProgressProc(rec, 1, 10, 10, 0, 0);
    QSMultiPageProgressProc(rec, 4, 0, 5, 0, 0);
    EXPECT_TRUE(log.empty());
    QSMultiPageProgressProc(rec, 4, 5, 5, 0, 0);
    EXPECT_EQ(log, std::vector<std::string>{"whole"});
    // Another owner's record is the engine's business.
    QSMultiPageProgressProc(nullptr, 4, 5, 5, 0, 0);
    EXPECT_EQ(log.size(), 1u);
}
