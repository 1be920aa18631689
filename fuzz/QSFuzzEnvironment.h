// The services the readers ask of the rest of the program, installed once per process for the
// fuzz targets: an application object that names the data-stream signatures and the default font,
// and a preferences store in memory.
#pragma once

#include <map>
#include <string>

namespace QSFuzzEnvironment {

// Installs the services on the first call; every target calls it before it reads.
void Ensure();
// The same, and what engine texts are made with: the engine and a font mapping that keeps every
// name. Texts are never drawn here.
void EnsureEngineText();

// The records of the preferences store, by key, frame included.
std::map<std::string, std::string>& PreferenceRecords();

} // namespace QSFuzzEnvironment
