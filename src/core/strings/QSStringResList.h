// One loaded string table: its name and its entries in file order, undecoded.
#pragma once

#include <string>
#include <vector>

class QSStringResList {
public:
    virtual ~QSStringResList() = default;

    // Applies one line of a table file: empty lines and "//" comments are skipped, "##" names
    // the table, and every other line is the next entry, kept as written.
    void ReadLine(const std::string& line);

    std::string mName;
    std::vector<std::string> mEntries;
};
