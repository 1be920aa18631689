// Where the spelling engine finds the dictionaries and thesaurus of a language.
#pragma once

#include "core/files/QSDirectory.h"

#include <string>

// The folder of "Spelling and Thesaurus" (inside the application's data resources) named
// after the language; else its first sub-folder; else the folder itself. Never fails.
QSDirectory FindSpellingDataFolder(const std::string& name);
