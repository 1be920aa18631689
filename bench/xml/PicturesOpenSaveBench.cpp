// Opening and saving a script of 120 pages with 40 pictures of 500 KB each: the images' base-85
// text is decoded and encoded on the worker threads of the "Images" section. The pictures'
// bytes are a stand-in decoder's, so the figure is the file format's cost without the platform's
// image decoding.
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "enginetext/embedded/QSEmbeddedImage.h"
#include "enginetext/embedded/QSImage.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "script/text/QSSPText.h"
#include "support/core/BenchFolder.h"
#include "support/core/ScopedFake.h"
#include "support/text/FakeImageDecoder.h"
#include "support/xml/HeadlessDocuments.h"
#include "support/xml/SyntheticScriptFile.h"
#include "text/ranges/QSPositionSpec.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

using qs::bench::SyntheticScriptShape;
using qs::bench::WindowlessScriptDocument;
using qs::bench::WriteSyntheticScript;

constexpr int kPages = 120;
constexpr int kPictures = 40;
constexpr size_t kPictureBytes = 500 * 1000;

// Bytes that compress as little as a photograph's: no zero groups for the short form.
std::string PictureBytes(int number) {
    std::string bytes = qs::test::FakePictureBytes(320, 200);
    std::mt19937 random(static_cast<unsigned>(number));
    while (bytes.size() < kPictureBytes)
        bytes.push_back(static_cast<char>(random()));
    return bytes;
}

// The 120-page script with a picture at the start of every third page or so, saved once.
void WritePictureScript(const QSFile& file) {
    WriteSyntheticScript(file, SyntheticScriptShape{.pages = kPages});
    WindowlessScriptDocument document;
    document.Get().ReadXMLFile(file);
    QSSPText& text = *document.Get().GetSPText();
    const int step = text.GetTextLength() / kPictures;
    for (int n = kPictures - 1; n >= 0; --n) {
        const QSEmbeddedImage picture(QSUUIDTools::Generate(), {320, 200});
        picture.GetImage()->SetBytes(PictureBytes(n));
        text.Embedded().InsertEmbeddedRefAt(
            picture, QSPositionSpec(text.GetParagraphRange(n * step).start), false);
    }
    document.Get().SaveToFile(file);
}

struct PictureServices {
    ScopedFake<QSImageDecoder, qs::test::FakeImageDecoder> mDecoder;
};

void BM_OpenScriptWithPictures(benchmark::State& state) {
    QSInstallHeadlessDocuments();
    const PictureServices services;
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile file(QSFileSpec(folder.File("pictures.qsx")));
    WritePictureScript(file);
    for (auto _ : state) {
        WindowlessScriptDocument document;
        document.Get().ReadXMLFile(file);
        benchmark::DoNotOptimize(document.Get().GetSPText()->GetTextLength());
    }
    state.counters["file bytes"] = double(std::filesystem::file_size(file.GetSpec().GetPath()));
    state.SetLabel("120 pages, 40 pictures of 500 KB; target <= 200 ms");
}
BENCHMARK(BM_OpenScriptWithPictures)->Unit(benchmark::kMillisecond);

void BM_SaveScriptWithPictures(benchmark::State& state) {
    QSInstallHeadlessDocuments();
    const PictureServices services;
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile source(QSFileSpec(folder.File("pictures.qsx")));
    WritePictureScript(source);
    WindowlessScriptDocument document;
    document.Get().ReadXMLFile(source);
    const QSFile saved(QSFileSpec(folder.File("saved.qsx")));
    for (auto _ : state)
        document.Get().SaveToFile(saved);
    state.counters["file bytes"] = double(std::filesystem::file_size(saved.GetSpec().GetPath()));
    state.SetLabel("120 pages, 40 pictures of 500 KB; target <= 200 ms");
}
BENCHMARK(BM_SaveScriptWithPictures)->Unit(benchmark::kMillisecond);

} // namespace
