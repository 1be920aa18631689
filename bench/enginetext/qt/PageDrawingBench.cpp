// Drawing what a writer sees on each redraw: a screenful of engine text with its invisibles
// shown and the background around its page painted, and every page's header with a page-number
// label in the script font, whose text goes through the character-set pass.
#include "../HeadlessGraphics.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/strings/QSDefaultFontNames.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/qt/QKEngineDevice.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/graphics/QSRozavGraphics.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/qt/QKRozavServices.h"
#include "text/qt/QKFontFamilyProvider.h"
#include "text/ranges/QSRangeConstants.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Times two kinds of redraw, each on a text that its benchmark function builds for itself, so
// neither sees the other's settings. Filling, paginating and attaching a PageImage come before the
// timed loop, which holds just a drawing guard and the draw calls. The main function brings up Qt
// and the text services first, because the texts are made inside the benchmark functions.
constexpr int kParagraphs = 3900;

std::string Content() {
    // Indexes divisible by 3 give headings: 1300 of them at 21 characters and 2600 action
    // paragraphs at 107 make 305,500 characters, returns included.
    std::string content;
    for (int i = 0; i < kParagraphs; ++i)
        content += i % 3 == 0 ? "INT. KITCHEN - NIGHT\r"
                              : "She pours the coffee, looks at the clock over the sink and waits\t"
                                "for the phone to ring, which it does not.\r";
    return content;
}

// Draws into an image of one page for the length of the scope.
class PageImage {
public:
    explicit PageImage(QSRozavText& text)
        : mText(text), mImage(612, 792, QImage::Format_ARGB32_Premultiplied), mPainter(&mImage) {
        mDevice.SetPainter(&mPainter);
        PgEngineRecordLock(mText.GetRozavRef())->port.context = &mDevice;
    }
    // Detaches the device before the members are destroyed, so the text keeps no pointer to it.
    // The text must outlive this object, as it does when declared before it.
    ~PageImage() { PgEngineRecordLock(mText.GetRozavRef())->port.context = nullptr; }
    PageImage(const PageImage&) = delete;
    PageImage& operator=(const PageImage&) = delete;

private:
    QSRozavText& mText;
    // Declared before the painter that draws on it, so the image is built first and destroyed
    // last.
    QImage mImage;
    QPainter mPainter;
    QKEngineDevice mDevice;
};

void BM_DrawScreenWithInvisibles(benchmark::State& state) {
    QSRozavText text(nullptr, nullptr, nullptr, false);
    text.InsertText(Content(), qs::textinterface::range::DOCUMENT, false, false);
    text.SetPageAreaBounds({36, 36, 540, 100000});
    text.SetVisibleArea({0, 0, 612, 792});
    text.SetShowInvisibles(true);
    text.RecalcAllPages();
    const PageImage image(text);
    for (auto _ : state) {
        // The guard has a name so that it lasts through the draw call to the end of the iteration.
        const auto pass = QSRozavDrawingGuard::Make(text.GetRozavRef());
        PgEngineDisplayAll(text.GetRozavRef(), nullptr, nullptr, nullptr, nullptr, 5);
    }
}
BENCHMARK(BM_DrawScreenWithInvisibles)->Unit(benchmark::kMicrosecond);

void BM_DrawEveryLabelledHeader(benchmark::State& state) {
    QSMultiPageText text(nullptr, nullptr);
    QSRozavText& header = text.GetHeaderMgr().GetOrMakeHeaderText();
    header.InsertText("Page .", qs::textinterface::range::DOCUMENT, false, false);
    header.ApplyFontSpec(QSFontDesc::MakeFontName(QSDefaultFontNames::kScriptFont),
                         qs::textinterface::range::DOCUMENT, false);
    // "Page ." has offsets 0 to 5, so position 5 puts the label between the space and the full
    // stop.
    header.InsertEmbeddedRef(QSEmbeddedHeaderObject(QSHeaderDisplayObject::kPageNumberLabel),
                             QSPositionSpec(5));
    text.GetHeaderMgr().SetHeaderOnFirstPage(true);
    text.InsertText(Content(), qs::textinterface::range::DOCUMENT, false, false);
    const int pages = text.RecalcAllPages();
    const PageImage image(text);
    QSRozavGraphics graphics(
        QSAbstractSingleton<QSRozavFactory>::The().NewRozavGraphics(text.GetRozavRef()));
    for (auto _ : state) {
        const auto pass = QSRozavDrawingGuard::Make(text.GetRozavRef());
        // All pages are drawn over one another in the same image, as only the cost of drawing
        // counts.
        for (int page = 0; page < pages; ++page)
            text.DrawHeaderFooterAreas(graphics, page, {0, 0, 612, 792});
    }
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawEveryLabelledHeader)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so the variable
    // has to be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSInstallHeadlessGraphics();
    QSAbstractSingleton<QSFontFamilyProvider>::Install(std::make_unique<QKFontFamilyProvider>());
    QKInstallRozavServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
