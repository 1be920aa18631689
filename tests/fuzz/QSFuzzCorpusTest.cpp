// Replays the checked-in corpus of every fuzz target through its entry function, so that a reader
// that regresses on an input the fuzzers once found fails here, in every build.

#include "QSFuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kCorpus = std::filesystem::path(QS_SOURCE_DIR) / "fuzz" / "corpus";

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const QSFuzzTarget& target : QSFuzzTargets())
        names.emplace_back(target.mName);
    return names;
}

std::vector<std::string> CorpusFolders() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus))
        names.push_back(entry.path().filename().string());
    return names;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs one input; a finding escapes the entry as an exception and fails the test.
void Replay(const QSFuzzTarget& target, const std::string& bytes) {
    try {
        target.mEntry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    } catch (const std::exception& finding) {
        ADD_FAILURE() << finding.what();
    }
}

class QSFuzzTargetTest : public testing::TestWithParam<std::string> {
protected:
    const QSFuzzTarget& Target() const { return *QSFindFuzzTarget(GetParam()); }
};

TEST_P(QSFuzzTargetTest, EveryFileOfItsCorpusReadsBack) {
    const std::filesystem::path folder = kCorpus / GetParam();
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder << " is missing";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        Replay(Target(), ReadFile(entry.path()));
        ++files;
    }
    EXPECT_GT(files, 0) << folder << " holds no seeds";
}

// The seeds as the writers make them today, which make fuzz-seeds would check in.
TEST_P(QSFuzzTargetTest, EverySeedTheWritersMakeReadsBack) {
    for (const QSFuzzSeed& seed : Target().mSeeds()) {
        SCOPED_TRACE(seed.mName);
        Replay(Target(), seed.mBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(corpus, QSFuzzTargetTest, testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });

class QSFuzzCorpusFolderTest : public testing::TestWithParam<std::string> {};

TEST_P(QSFuzzCorpusFolderTest, NamesAFuzzTarget) {
    EXPECT_NE(QSFindFuzzTarget(GetParam()), nullptr)
        << "the fuzz build makes a fuzzer for every corpus folder";
}

INSTANTIATE_TEST_SUITE_P(corpus, QSFuzzCorpusFolderTest, testing::ValuesIn(CorpusFolders()),
                         [](const auto& info) { return info.param; });

} // namespace
