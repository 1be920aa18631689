// Lets the process's string look-ups answer from the tables of one folder for the length of a
// scope, whatever an earlier test of the process built the process's manager from.
#pragma once

#include "core/files/QSDirectory.h"
#include "core/files/QSFileSpec.h"
#include "core/strings/QSStringResourceMgr.h"
#include "support/core/ScopedFake.h"

#include <filesystem>

class ScopedStringTables : public ScopedFake<QSStringResourceMgr, QSStringResourceMgr> {
public:
    explicit ScopedStringTables(const QSDirectory& resources) : ScopedFake(resources) {}
    // The tables the program ships.
    ScopedStringTables()
        : ScopedStringTables(QSDirectory(
              QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "resources" / "Resources"))) {}
};
