// The texts that the program looks up by key ("kNoneStr", "227"), from the key tables that
// ship with it.
#pragma once

#include "core/base/QSXMLStringMgr.h"

#include <string>
#include <unordered_map>

class QSDirectory;
class QSFile;

// Reads every "*.strings" file of a folder, in file-name order: one "key<TAB>text" a line,
// with "//" comment lines, empty lines, and the backslash escapes of the index tables. The
// first non-empty text of a key wins, across the files and within one. Files that cannot be
// read are skipped, and a missing folder gives no texts. The tables never change after
// loading, so look-ups take no lock.
class QKXMLStringMgr : public QSXMLStringMgr {
public:
    // Texts are cut to this many bytes at most, at a character boundary.
    static constexpr size_t kLongestText = 255;

    explicit QKXMLStringMgr(const QSDirectory& resources);

    std::string GetString(const std::string& key) const override;

private:
    void LoadTable(const QSFile& file);
    void AddLine(const std::string& line);

    std::unordered_map<std::string, std::string> mTexts;
};
