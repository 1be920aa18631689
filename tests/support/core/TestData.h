// The fixtures of a test area: the files in its data folder, QS_TEST_DATA_DIR.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace qs::test {

// The bytes of the named file of the area's data folder; empty when it cannot be read.
inline std::string ReadTestData(const std::string& name) {
    std::ifstream in(std::string(QS_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace qs::test
