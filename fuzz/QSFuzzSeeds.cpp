// Writes the seed corpus of every fuzz target, made with the program's own writers, into
// <folder>/<target>/. Files that fuzzing added beside the seeds stay.

#include "QSFuzzTargets.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        for (const QSFuzzTarget& target : QSFuzzTargets()) {
            const std::filesystem::path folder = root / target.mName;
            std::filesystem::create_directories(folder);
            for (const QSFuzzSeed& seed : target.mSeeds()) {
                std::ofstream file(folder / seed.mName, std::ios::binary | std::ios::trunc);
                file.write(seed.mBytes.data(), static_cast<std::streamsize>(seed.mBytes.size()));
                if (!file.flush())
                    throw std::runtime_error("cannot write " + (folder / seed.mName).string());
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
