#include "text/formats/QSFontMappingMgr.h"

#include "core/prefs/QSPrefsDataStore.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectVector.h"
#include "text/formats/QSFontTable.h"

#include <algorithm>
#include <array>

namespace {

// Style suffixes that may follow a family name after a hyphen ("Arial-BoldMT").
const std::array<const char*, 11>& StyleSuffixes() {
    static const std::array<const char*, 11> suffixes = {
        "Bold", "Italic",     "Heavy",    "Light",     "Regular", "Medium",
        "Thin", "ExtraLight", "SemiBold", "ExtraBold", "Oblique"};
    return suffixes;
}

// Only the start of the text after the last hyphen is compared, so "Boldface" counts too.
std::string WithoutStyleSuffix(std::string name) {
    const std::size_t hyphen = name.rfind('-');
    if (hyphen == std::string::npos)
        return name;
    for (const char* suffix : StyleSuffixes()) {
        if (name.find(suffix, hyphen) == hyphen + 1) {
            name.erase(hyphen);
            break;
        }
    }
    return name;
}

} // namespace

QSFontMappingMgr::QSFontMappingMgr() {
    ResetToDefaults();
}

QSFontMappingMgr::QSFontMappingMgr(const QSFontTable& table) : mTable(&table) {
    ResetToDefaults();
}

std::unique_ptr<QSFontMappingMgr> QSFontMappingMgr::Create() {
    return std::make_unique<QSFontMappingMgr>();
}

void QSFontMappingMgr::ResetToDefaults() {
    mSubstitutions = {
        {"Courier New", kScriptFontName},
        {"Courier BC", kScriptFontName},
        {"System", kScriptFontName},
        {"Quillstone Heavy", kScriptFontName},
        {"VTScreenplayCourier", kScriptFontName},
    };
}

void QSFontMappingMgr::Clear(bool reset) {
    mSubstitutions.clear();
    if (reset)
        ResetToDefaults();
}

const QSFontTable& QSFontMappingMgr::GetTable() {
    return mTable != nullptr ? *mTable : QSFontTable::The();
}

std::string QSFontMappingMgr::GetMappedFontName(const std::string& requestedName) {
    std::string name = WithoutStyleSuffix(requestedName);
    const QSFontTable& table = GetTable();
    // The platform's spelling of the family, also when it was asked for without spaces.
    const int index = table.IndexOf(name);
    if (index != -1)
        return table.GetItem(index)->mFamilyName;
    if (FindSubstitution(name))
        return name;
    return kScriptFontName;
}

bool QSFontMappingMgr::FindSubstitution(std::string& name) {
    const auto found =
        std::find_if(mSubstitutions.begin(), mSubstitutions.end(),
                     [&name](const QSFontMapObject& item) { return item.GetFontName() == name; });
    if (found == mSubstitutions.end())
        return false;
    if (GetTable().Contains(found->GetReplacementName())) {
        name = found->GetReplacementName();
        return true;
    }
    mSubstitutions.erase(found);
    return false;
}

void QSFontMappingMgr::Read(QSIStream& stream) {
    std::vector<QSFontMapObject> read;
    QSStreamObjectVector<QSFontMapObject> list(&read);
    stream.ReadObject(list);
    mSubstitutions = std::move(read);
}

void QSFontMappingMgr::Write(QSOStream& stream) const {
    // The vector view only reads the list while it writes.
    QSStreamObjectVector<QSFontMapObject> list(
        const_cast<std::vector<QSFontMapObject>*>(&mSubstitutions));
    stream.WriteObject(list);
}

void QSFontMappingMgr::LoadFromPreferences() {
    if (QSPrefsDataStore* store = QSAbstractSingleton<QSPrefsDataStore>::Instance())
        store->ReadObject(*this, kPreferenceKey);
}

void QSFontMappingMgr::SaveToPreferences() {
    if (QSPrefsDataStore* store = QSAbstractSingleton<QSPrefsDataStore>::Instance())
        store->WriteObject(*this, kPreferenceKey);
}
