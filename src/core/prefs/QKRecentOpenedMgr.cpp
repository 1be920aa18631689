/*
 * Keeps the list in memory, newest first, and writes it out whole after each change. Without a
 * preferences store it works the same but nothing is saved. The count stays between 1 and 1000.
 */
#include "core/prefs/QKRecentOpenedMgr.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFactory.h"

#include <algorithm>
#include <charconv>

namespace {
constexpr const char* kMaximumEntry = "Maximum";
// A stored list is never read past this many entries, whatever its count says.
constexpr int32_t kLargestMaximum = 1000;

bool HasStore() {
    return QSAbstractSingleton<QSPreferencesFactory>::Instance() != nullptr;
}
} // namespace

QKRecentOpenedMgr::QKRecentOpenedMgr() {
    if (!HasStore())
        return;
    QSStringMap stored;
    QSPreference().GetStringMap(kKey, stored);
    if (const auto found = stored.find(kMaximumEntry); found != stored.end()) {
        int32_t count = 0;
        const std::string& text = found->second;
        // Text that does not start with a number, or one too large for the type, leaves the
        // default of 10; "0" becomes 1.
        if (std::from_chars(text.data(), text.data() + text.size(), count).ec == std::errc())
            mMaximum = std::clamp(count, 1, kLargestMaximum);
    }
    // Stops at the first gap: with "1", "2" and "4" stored, two files are read.
    for (int32_t i = 1; i <= mMaximum; ++i) {
        const auto found = stored.find(std::to_string(i));
        if (found == stored.end())
            break;
        mFiles.push_back(found->second);
    }
}

void QKRecentOpenedMgr::SetMaximumCount(int32_t count) {
    mMaximum = std::clamp(count, 1, kLargestMaximum);
    if (mFiles.size() > static_cast<size_t>(mMaximum))
        mFiles.resize(static_cast<size_t>(mMaximum));
    Store();
}

void QKRecentOpenedMgr::AddFile(const std::string& path) {
    // Removing the path first keeps it listed once: adding C to A, B, C gives C, A, B. The count
    // is at least 1, so the cut never drops the new file.
    mFiles.erase(std::remove(mFiles.begin(), mFiles.end(), path), mFiles.end());
    mFiles.insert(mFiles.begin(), path);
    if (mFiles.size() > static_cast<size_t>(mMaximum))
        mFiles.resize(static_cast<size_t>(mMaximum));
    Store();
}

void QKRecentOpenedMgr::RemoveFile(const std::string& path) {
    const auto kept = std::remove(mFiles.begin(), mFiles.end(), path);
    // An unlisted path causes no write.
    if (kept == mFiles.end())
        return;
    mFiles.erase(kept, mFiles.end());
    Store();
}

void QKRecentOpenedMgr::Clear() {
    mFiles.clear();
    Store();
}

void QKRecentOpenedMgr::Store() const {
    if (!HasStore())
        return;
    QSStringMap stored;
    stored[kMaximumEntry] = std::to_string(mMaximum);
    for (size_t i = 0; i < mFiles.size(); ++i)
        stored[std::to_string(i + 1)] = mFiles[i];
    QSPreference().SetStringMap(kKey, stored);
}
