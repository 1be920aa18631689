// A fresh folder for one benchmark's files, removed with them afterwards.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qs-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            mPath = pattern;
    }
    ~BenchFolder() {
        std::error_code error;
        if (!mPath.empty())
            std::filesystem::remove_all(mPath, error);
    }
    // False, with the benchmark marked failed, when the folder could not be made.
    bool IsReady(benchmark::State& state) const {
        if (mPath.empty())
            state.SkipWithError("no temporary folder");
        return !mPath.empty();
    }
    std::filesystem::path File(const char* name) const { return mPath / name; }

private:
    std::filesystem::path mPath;
};
