// Page Down with its repaint in a 900 by 1100 script view in page view over a script whose pages
// each hold 40 one-line speech paragraphs of a revision set, every line with its mark, in the
// display modes that show the set and that show none. The script of 120 pages is scrolled back
// outside the timing after each page.
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"
#include "support/script/ScriptTemplate.h"
#include "support/views/qt/ShownViewBench.h"
#include "views/qt/script/QKScriptRozavTextView.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int kPages = 120;
constexpr int kMarkedLinesPerPage = 40;

// Each page: a scene heading, a cue and 40 lines of speech, all of them marked with set 1.
class MarkedScript {
public:
    MarkedScript() : mScript(std::make_unique<QSScript>()) {
        QSScriptUtils::MakeDefaultElements(mScript->GetElementList());
        mScript->RedefineElementStyles(true);
        QSSPText& text = Text();
        for (int page = 0; page < kPages; ++page) {
            Append(QSElement::kSceneHeading, "INT. LAMP ROOM - NIGHT");
            Append(QSElement::kCharacter, "MARA");
            for (int line = 0; line < kMarkedLinesPerPage; ++line)
                Append(QSElement::kDialogue, "Line " + std::to_string(line) + " of the watch.");
        }
        QSRevisionMgr& revisions = text.GetTextData().GetRevisionMgr();
        QSRevisionObject set;
        set.SetID(1);
        set.SetName("Blue");
        set.SetTextColor(QSColor(0, 0, 65535));
        revisions.GetRevisions()->push_back(set);
        revisions.SetActiveRevisionIndex(0);
        text.RevisionMarks().SetRevisionId(1, QSRangeSpec(0, text.GetTextLength()));
        text.SetPageView();
        text.Pages().GetPageCount(true);
    }

    QSSPText& Text() { return *mScript->GetSPText(); }

private:
    void Append(int32_t type, const std::string& line) {
        QSSPText& text = Text();
        const int start = text.GetTextLength();
        text.InsertText(line + "\r", QSRangeSpec(start, start), false, false);
        mScript->ApplyElementOfType(type, QSRangeSpec(start, start));
    }

    std::unique_ptr<QSScript> mScript;
};

// Never destroyed: at exit the application goes first, and a view must not outlive it.
struct Shown {
    Shown() {
        mView.resize(900, 1100);
        mView.show();
        if (!QTest::qWaitForWindowActive(&mView))
            qFatal("The view never became active");
        mView.setFocus();
        mView.setTheRozavText(mScript.Text().weak_from_this());
        // The caret in the middle of the script, its page in view.
        const int middle = mScript.Text().GetPageRange(kPages / 2).start;
        mScript.Text().Selection().SetSelection(QSRangeSpec(middle, middle), false);
        const QSGenericRect<int> caret =
            mScript.Text().GetCharRect(false, false, QSPositionSpec(middle));
        mScroll = {0, caret.y};
        PutBack();
    }
    // Whether the margin at the mark location shows the set's blue.
    bool ShowsMarks() {
        const QImage image = mView.grab().toImage();
        const double scale = mScript.Text().GetEffectiveScaling() / 1000.0;
        const int at = static_cast<int>(
            (mScript.Text().GetTextData().GetRevisionMgr().GetMarkLocation() - mScroll.x) * scale);
        for (int y = 0; y < image.height(); ++y)
            for (int x = std::max(0, at - 3); x < std::min(image.width(), at + 12); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.blue() > 200 && pixel.red() < 90 && pixel.green() < 90)
                    return true;
            }
        return false;
    }
    void PutBack() {
        mScript.Text().GetScroller().SetScrollPosition(mScroll);
        mView.display();
    }

    MarkedScript mScript;
    QKScriptRozavTextView mView;
    QSGenericPoint<int> mScroll;
};

Shown& TheShown() {
    static auto* const sShown = new Shown();
    return *sShown;
}

void BM_PageDownOverMarkedLines(benchmark::State& state) {
    Shown& shown = TheShown();
    shown.mScript.Text().GetTextData().GetRevisionMgr().SetRevisionsShown(
        state.range(0) ? QSRevisionMgr::kActive : QSRevisionMgr::kNone);
    shown.PutBack();
    bool checked = false;
    for (auto _ : state) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&shown.mView, &event);
        shown.mView.repaint();
        state.PauseTiming();
        if (shown.mScript.Text().GetScroller().GetScrollPosition() == shown.mScroll) {
            state.SkipWithError("Page Down did not scroll");
            break;
        }
        if (!checked && shown.ShowsMarks() != (state.range(0) != 0)) {
            state.SkipWithError("the marks are not drawn as the mode asks");
            break;
        }
        checked = true;
        shown.PutBack();
        state.ResumeTiming();
    }
    state.counters["pages"] = kPages;
    state.counters["marked_lines_per_page"] = state.range(0) ? kMarkedLinesPerPage : 0;
    state.SetLabel("target <= 2 ms");
}

BENCHMARK(BM_PageDownOverMarkedLines)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("marks_shown")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    InstallScriptTemplate();
    return RunShownViewBenchmarks(argc, argv);
}
