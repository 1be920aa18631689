/*
 * Translates typed preference values to and from the few kinds of value that the shared
 * preferences file holds. Each getter looks its key up through Find, which gives null for a
 * missing key or another kind, and then leaves the caller's variable alone; callers can therefore
 * fill it with a default first. Each setter builds the stored form and hands it to the file at
 * once, so this class caches nothing.
 */
#include "platform/QSFilePreferenceImp.h"

#include "core/files/QSDirectory.h"
#include "core/files/QSFileSpec.h"
#include "core/prefs/QSColor.h"
#include "core/prefs/QSPreferencesFile.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {
// These names are the keys inside the stored dictionaries, used by getters and setters alike. If
// one is changed, dictionaries written earlier lack the new name and that component reads as 0.
constexpr const char* kRed = "red";
constexpr const char* kGreen = "green";
constexpr const char* kBlue = "blue";
constexpr const char* kXPosition = "X Position";
constexpr const char* kYPosition = "Y Position";
constexpr const char* kWidth = "Width";
constexpr const char* kHeight = "Height";

// The C library's reading of a decimal number: leading digits count, none give 0; a number
// beyond the range of int stops at its edge.
int DecimalEntry(const QSStringMap& map, const char* key) {
    const auto found = map.find(key);
    if (found == map.end())
        return 0;
    // "12px" gives 12 and "px" gives 0. Where long has 64 bits, "3000000000" is read in full and
    // the clamp brings it to 2147483647; a plain cast would not stop at the edge.
    const long number = std::strtol(found->second.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
}

// The value's first bytes in the machine's order, when it holds that many.
template <typename T> bool ReadLeadingBytes(const QSPreferenceData* data, T& value) {
    // Longer data is accepted and only its start is used; with shorter data the value is not
    // touched, so a caller's default survives.
    if (data == nullptr || data->mBytes.size() < sizeof(T))
        return false;
    // Copied rather than read through a cast pointer, because the string's bytes need not be
    // aligned for T.
    std::memcpy(&value, data->mBytes.data(), sizeof(T));
    return true;
}

// Copies the object's raw bytes, so T has to be a plain type without pointers or padding; an
// int32_t gives 4 bytes and a uint64_t 8.
template <typename T> QSPreferenceData BytesOf(T value) {
    return QSPreferenceData{std::string(reinterpret_cast<const char*>(&value), sizeof(T))};
}
} // namespace

QSFilePreferenceImp::QSFilePreferenceImp(std::shared_ptr<QSPreferencesFile> file)
    : mFile(std::move(file)) {}

// T has to be one of the kinds that QSPreferenceValue can hold, and the match is exact: text "1"
// is not found as a bool. The result points into the value that the file returned, so callers copy
// from it at once and do not keep it.
template <typename T> const T* QSFilePreferenceImp::Find(const std::string& key) const {
    const QSPreferenceValue* value = mFile->Find(key);
    return value == nullptr ? nullptr : std::get_if<T>(value);
}

void QSFilePreferenceImp::GetDirectory(const std::string& key, QSDirectory& value) {
    if (const auto* path = Find<std::string>(key))
        value = QSDirectory(QSFileSpec(*path));
}

void QSFilePreferenceImp::GetFileSpec(const std::string& key, QSFileSpec& value) {
    if (const auto* path = Find<std::string>(key))
        value = QSFileSpec(*path);
}

void QSFilePreferenceImp::GetBool(const std::string& key, bool& value) {
    if (const bool* stored = Find<bool>(key))
        value = *stored;
}

void QSFilePreferenceImp::GetColor(const std::string& key, QSColor& value) {
    // Once a dictionary is found, the whole colour is replaced: one holding only "red" as "200"
    // gives 200, 0, 0, and nothing of the caller's default remains.
    if (const auto* map = Find<QSStringMap>(key))
        value.SetRGB(DecimalEntry(*map, kRed), DecimalEntry(*map, kGreen),
                     DecimalEntry(*map, kBlue));
}

void QSFilePreferenceImp::GetRect(const std::string& key, QSGenericRect<int>& value) {
    // As with colours, a missing entry becomes 0 instead of keeping the caller's coordinate or
    // size.
    if (const auto* map = Find<QSStringMap>(key))
        value = QSGenericRect<int>(DecimalEntry(*map, kXPosition), DecimalEntry(*map, kYPosition),
                                   DecimalEntry(*map, kWidth), DecimalEntry(*map, kHeight));
}

void QSFilePreferenceImp::GetInt(const std::string& key, int32_t& value) {
    // The result can be ignored, since a failed read leaves value as the caller set it.
    ReadLeadingBytes(Find<QSPreferenceData>(key), value);
}

void QSFilePreferenceImp::GetString(const std::string& key, std::string& value) {
    if (const auto* text = Find<std::string>(key))
        value = *text;
}

void QSFilePreferenceImp::GetStringMap(const std::string& key, QSStringMap& value) {
    // insert skips keys already present: a caller's a=1 with stored a=2 and b=3 ends as a=1 and
    // b=3.
    if (const auto* map = Find<QSStringMap>(key))
        value.insert(map->begin(), map->end());
}

void QSFilePreferenceImp::GetValue64(const std::string& key, uint64_t& value) {
    // Needs 8 stored bytes, so a key written by SetInt, which stores 4, reads as absent here.
    ReadLeadingBytes(Find<QSPreferenceData>(key), value);
}

bool QSFilePreferenceImp::HasKey(const std::string& key) {
    // Counts a value of any kind, so a key can be present although the getter for a particular
    // type finds nothing under it.
    return mFile->Find(key) != nullptr;
}

void QSFilePreferenceImp::SetString(const std::string& key, const std::string& value) {
    mFile->Set(key, value);
}

void QSFilePreferenceImp::SetDirectory(const std::string& key, const QSDirectory& value) {
    // Folders and file specs are stored as plain text, so GetString can read their paths too.
    SetString(key, value.GetSpec().GetPath());
}

void QSFilePreferenceImp::SetFileSpec(const std::string& key, const QSFileSpec& value) {
    // When the file does not exist, a value stored earlier under the key stays; it is not removed.
    if (value.Exists())
        SetString(key, value.GetPath());
}

void QSFilePreferenceImp::SetBool(const std::string& key, bool value) {
    mFile->Set(key, value);
}

void QSFilePreferenceImp::SetColor(const std::string& key, const QSColor& value) {
    mFile->Set(key, QSStringMap{{kRed, std::to_string(value.GetRed())},
                                {kGreen, std::to_string(value.GetGreen())},
                                {kBlue, std::to_string(value.GetBlue())}});
}

void QSFilePreferenceImp::SetRect(const std::string& key, const QSGenericRect<int>& value) {
    mFile->Set(key, QSStringMap{{kXPosition, std::to_string(value.x)},
                                {kYPosition, std::to_string(value.y)},
                                {kWidth, std::to_string(value.width)},
                                {kHeight, std::to_string(value.height)}});
}

void QSFilePreferenceImp::SetInt(const std::string& key, int32_t value) {
    // The stored bytes follow the machine's byte order, which ReadLeadingBytes relies on when it
    // copies them back.
    mFile->Set(key, BytesOf(value));
}

void QSFilePreferenceImp::SetStringMap(const std::string& key, const QSStringMap& value) {
    mFile->Set(key, value);
}

void QSFilePreferenceImp::SetValue64(const std::string& key, uint64_t value) {
    mFile->Set(key, BytesOf(value));
}

void QSFilePreferenceImp::GetWindowFrame(const std::string& key, QSGenericRect<int>& value) {
    // Frames share the form of rectangles, so a frame can also be read with GetRect, and a
    // rectangle as a frame.
    GetRect(key, value);
}

void QSFilePreferenceImp::SetWindowFrame(const std::string& key, const QSGenericRect<int>& value) {
    SetRect(key, value);
}

void QSFilePreferenceImp::Remove(const std::string& key) {
    mFile->Remove(key);
}
