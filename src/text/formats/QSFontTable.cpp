#include "text/formats/QSFontTable.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/strings/QSStringUtils.h"
#include "text/formats/QSFontFamilyProvider.h"

#include <algorithm>

namespace {

std::string Upper(std::string name) {
    QSStringUtils::ToUpper(name);
    return name;
}

std::string Compact(std::string name) {
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
}

std::vector<std::string> InstalledFamilies() {
    const QSFontFamilyProvider* provider = QSAbstractSingleton<QSFontFamilyProvider>::Instance();
    return provider != nullptr ? provider->GetAvailableFontFamilies() : std::vector<std::string>();
}

} // namespace

const QSFontTable& QSFontTable::The() {
    return QSAbstractSingleton<QSFontTable>::The();
}

QSFontTable::QSFontTable() {
    Fill(InstalledFamilies());
}

QSFontTable::QSFontTable(const std::vector<std::string>& familyNames) {
    Fill(familyNames);
}

void QSFontTable::Fill(const std::vector<std::string>& familyNames) {
    // Case mapping goes through ICU, so each name is upper-cased once, not once per comparison.
    struct Keyed {
        std::string key;
        std::string name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(familyNames.size());
    for (const std::string& name : familyNames)
        keyed.push_back({Upper(name), name});
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed& a, const Keyed& b) { return a.key < b.key; });

    mEntries.reserve(keyed.size());
    for (Keyed& entry : keyed) {
        std::string compact = Compact(entry.name);
        mEntries.push_back({std::move(entry.name), std::move(compact)});
    }
    for (int i = 0; i < GetCount(); i++) {
        mIndex.emplace(mEntries[i].mFamilyName, i);
        mIndex.emplace(mEntries[i].mCompactName, i);
    }
}

int QSFontTable::IndexOf(const std::string& name) const {
    const auto found = mIndex.find(name);
    return found == mIndex.end() ? -1 : found->second;
}

const QSFontTableEntry* QSFontTable::GetItem(int index) const {
    if (index < 0 || index >= GetCount())
        return nullptr;
    return &mEntries[index];
}

bool QSFontTable::CompareNames(const std::string& a, const std::string& b) {
    return Upper(a) < Upper(b);
}
