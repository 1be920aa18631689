// The sorted table of the installed font families, asked whether a font exists. It is built
// once, on first use, and never refreshed.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

struct QSFontTableEntry {
    std::string mFamilyName;
    // The family name with every space removed ("CourierNew").
    std::string mCompactName;
};

class QSFontTable {
public:
    // The table held by QSAbstractSingleton<QSFontTable>: built on first use.
    static const QSFontTable& The();

    // Fills from the installed QSFontFamilyProvider.
    QSFontTable();
    // Fills from the given family names; for tests and tools.
    explicit QSFontTable(const std::vector<std::string>& familyNames);
    virtual ~QSFontTable() = default;

    // The first entry whose family name or compact name is exactly `name`, or -1.
    int IndexOf(const std::string& name) const;
    bool Contains(const std::string& name) const { return IndexOf(name) != -1; }
    // Null when the index lies outside the table.
    const QSFontTableEntry* GetItem(int index) const;
    int GetCount() const { return static_cast<int>(mEntries.size()); }

    // Case-insensitive order of family names (upper-cased with Unicode case mapping).
    static bool CompareNames(const std::string& a, const std::string& b);

private:
    void Fill(const std::vector<std::string>& familyNames);

    std::vector<QSFontTableEntry> mEntries;
    // Both names of every entry, each at the lowest index that has it.
    std::unordered_map<std::string, int> mIndex;
};
