// Where the program's own modules lie: lib/quillstone beside the folder of the running program,
// in the build folder as where it is installed.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// The absolute path of the module file in that folder; empty when the program cannot tell where
// it lies itself. Header-only, so that the program's smallest start can ask it too.
inline std::string QSModulePath(const char* file) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::string();
    return (program.parent_path() / ".." / "lib" / "quillstone" / file).lexically_normal().string();
}
