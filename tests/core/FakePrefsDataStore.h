// A preferences data store in memory for tests, installed for the lifetime of the object.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSPrefsDataStore.h"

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
    FakePrefsDataStore() {
        QSAbstractSingleton<QSPrefsDataStore>::Instance(
            std::make_unique<FakePrefsDataStoreImp>(mRecords));
    }
    ~FakePrefsDataStore() { QSAbstractSingleton<QSPrefsDataStore>::Instance(nullptr, true); }
    FakePrefsDataStore(const FakePrefsDataStore&) = delete;
    FakePrefsDataStore& operator=(const FakePrefsDataStore&) = delete;

    QSPrefsDataStore& Store() { return *QSAbstractSingleton<QSPrefsDataStore>::Instance(); }

    // The stored bytes of each key, frame included.
    std::map<std::string, std::string> mRecords;
};
