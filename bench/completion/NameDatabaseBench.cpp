// The names dialog's look-up: "JO" in a database of 20,000 names, as a writer types a prefix.
#include "completion/QSCharacterNamesDialog.h"
#include "completion/QSNameDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kNames = 20000;

// Names spread over the alphabet's first two letters, so that "JO" finds some tens of them.
std::string Name(int n) {
    std::string name;
    name += char('A' + n % 26);
    name += char('A' + n / 26 % 26);
    return name + "NAME" + std::to_string(n);
}

void BM_LookUpOfTwoLettersIn20000Names(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "qs-names-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path folder(pattern);
    {
        std::ofstream list(folder / "names.txt", std::ios::binary);
        for (int n = 0; n < kNames; ++n)
            list << Name(n) << "\n";
    }
    const QSFile database(QSFileSpec(folder / "names.qsdat"));
    QSNameDatabase::Build(QSFile(QSFileSpec(folder / "names.txt")), database);
    for (auto _ : state)
        benchmark::DoNotOptimize(QSCharacterNamesDialog::LookUp("JO", database));
    std::filesystem::remove_all(folder);
    state.SetLabel("target <= 5 ms");
}
BENCHMARK(BM_LookUpOfTwoLettersIn20000Names)->Unit(benchmark::kMicrosecond);

} // namespace
