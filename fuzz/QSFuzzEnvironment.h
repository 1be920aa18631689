// The services the readers ask of the rest of the program, installed once per process for the
// fuzz targets: an application object that names the data-stream signatures and the default font,
// and a preferences store in memory.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace QSFuzzEnvironment {

// The signatures that the application object gives the data streams.
constexpr uint32_t kDocumentSignature = 0xC7C7C7C7;
constexpr uint32_t kTemplateSignature = 0xC7999999;

// Installs the services on the first call; every target calls it before it reads.
void Ensure();

// The records of the preferences store, by key, frame included.
std::map<std::string, std::string>& PreferenceRecords();

} // namespace QSFuzzEnvironment
