// A preferences data store in memory for tests, installed for the lifetime of the object.
#pragma once

#include "core/prefs/QSPrefsDataStore.h"
#include "support/core/ScopedFake.h"

#include <map>
#include <memory>
#include <string>

class FakePrefsDataStoreImp : public QSPrefsDataStore {
public:
    explicit FakePrefsDataStoreImp(std::map<std::string, std::string>& records)
        : mRecords(records) {}

protected:
    std::string LoadBytes(const std::string& key) override {
        auto found = mRecords.find(key);
        return found == mRecords.end() ? std::string() : found->second;
    }
    void StoreBytes(const std::string& key, const std::string& bytes) override {
        mRecords[key] = bytes;
    }

private:
    std::map<std::string, std::string>& mRecords;
};

class FakePrefsDataStore {
public:
    QSPrefsDataStore& Store() { return *mStore; }

    // The stored bytes of each key, frame included; before the store, which refers to it.
    std::map<std::string, std::string> mRecords;

private:
    ScopedFake<QSPrefsDataStore, FakePrefsDataStoreImp> mStore{mRecords};
};
