// The documents opened last, newest first, and how many of them are kept: stored together under
// "RcnT" (the count under "Maximum", the paths under "1", "2", ...).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QKRecentOpenedMgr {
public:
    static constexpr const char* kKey = "RcnT";
    static constexpr int32_t kDefaultMaximum = 10;

    // Reads the stored list; empty, with the default count, without a preferences store.
    QKRecentOpenedMgr();

    int32_t GetMaximumCount() const { return mMaximum; }
    // Cuts the list to the count and stores both; a count below 1 counts as 1.
    void SetMaximumCount(int32_t count);
    // Puts the file at the front (once) and stores the list.
    void AddFile(const std::string& path);
    // Forgets the file, when listed, and stores the list.
    void RemoveFile(const std::string& path);
    // Forgets every file, keeping the count.
    void Clear();
    const std::vector<std::string>& GetFiles() const { return mFiles; }

private:
    void Store() const;

    int32_t mMaximum = kDefaultMaximum;
    std::vector<std::string> mFiles;
};
