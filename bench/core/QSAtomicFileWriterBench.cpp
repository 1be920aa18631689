// The start of every save and of every PDF a conversion writes: the atomic writer makes its
// temporary file and looks through the destination folder for the temporary files of killed
// saves, in folders of the argument's count of other files, named as a downloads folder's are:
// scripts, their PDFs and backups, pictures, and other documents' temporary files.
#include "core/files/QSAtomicFileWriter.h"

#include "support/core/BenchFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

void FillFolder(const BenchFolder& folder, int count) {
    const char* const kinds[] = {"Draft %d.qsx", "Draft %d.pdf", "Draft %d backup.qsx",
                                 "IMG_%04d.jpg", ".Episode %d.qsx.tmp-k3v9q0zx"};
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, kinds[i % 5], i);
        std::ofstream(folder.File(name)) << "x";
    }
}

void StartASave(benchmark::State& state) {
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    FillFolder(folder, static_cast<int>(state.range(0)));
    const QSFileSpec target(folder.File("Pilot.qsx"));
    for (auto _ : state) {
        // Gone unused: the temporary file is removed, and the next save starts alike.
        const QSAtomicFileWriter writer(target);
        benchmark::DoNotOptimize(writer.GetTemporaryPath().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(StartASave)->Arg(0)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace
