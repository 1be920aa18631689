// Preferences kept in memory for tests: a preferences factory whose implementations all share
// one map of typed values, installed for the lifetime of the object.
#pragma once

#include "core/files/QSDirectory.h"
#include "core/files/QSFileSpec.h"
#include "core/prefs/QSColor.h"
#include "core/prefs/QSPreferencesFactory.h"
#include "support/core/ScopedFake.h"

#include <map>
#include <memory>
#include <string>
#include <variant>

// Keeps preferences in one map from key to typed variant, which the test can read and fill
// directly. FakePreferences owns the map and installs a factory; each implementation the factory
// makes refers to that same map, so a value set through one is seen through the others. Window
// frames get a wrapper type of their own, which keeps them distinct from plain rectangles in the
// variant.
struct FakeWindowFrame {
    QSGenericRect<int> mFrame;
};

using FakePreferenceValue = std::variant<bool, int32_t, uint64_t, std::string, QSStringMap,
                                         QSGenericRect<int>, QSColor, FakeWindowFrame>;
using FakePreferenceValues = std::map<std::string, FakePreferenceValue>;

class FakePreferenceImp : public QSPreferenceImp {
public:
    explicit FakePreferenceImp(FakePreferenceValues& values) : mValues(values) {}

    void GetDirectory(const std::string& key, QSDirectory& value) override {
        // Directories and file specs are stored as path strings, so a test can seed either one
        // with SetString.
        if (const auto* path = Find<std::string>(key))
            value = QSDirectory(QSFileSpec(*path));
    }
    void GetFileSpec(const std::string& key, QSFileSpec& value) override {
        if (const auto* path = Find<std::string>(key))
            value = QSFileSpec(*path);
    }
    void GetBool(const std::string& key, bool& value) override { Get(key, value); }
    void GetColor(const std::string& key, QSColor& value) override { Get(key, value); }
    void GetRect(const std::string& key, QSGenericRect<int>& value) override { Get(key, value); }
    void GetInt(const std::string& key, int32_t& value) override { Get(key, value); }
    void GetString(const std::string& key, std::string& value) override { Get(key, value); }
    void GetStringMap(const std::string& key, QSStringMap& value) override { Get(key, value); }
    void GetValue64(const std::string& key, uint64_t& value) override { Get(key, value); }
    // Looks at the key alone, whatever the type: after SetInt("a", 1), HasKey("a") is true
    // although GetBool("a") finds nothing.
    bool HasKey(const std::string& key) override { return mValues.contains(key); }

    void SetString(const std::string& key, const std::string& value) override {
        mValues[key] = value;
    }
    void SetDirectory(const std::string& key, const QSDirectory& value) override {
        mValues[key] = value.GetSpec().GetPath();
    }
    void SetFileSpec(const std::string& key, const QSFileSpec& value) override {
        mValues[key] = value.GetPath();
    }
    void SetBool(const std::string& key, bool value) override { mValues[key] = value; }
    void SetColor(const std::string& key, const QSColor& value) override { mValues[key] = value; }
    void SetRect(const std::string& key, const QSGenericRect<int>& value) override {
        mValues[key] = value;
    }
    void SetInt(const std::string& key, int32_t value) override { mValues[key] = value; }
    void SetStringMap(const std::string& key, const QSStringMap& value) override {
        mValues[key] = value;
    }
    void SetValue64(const std::string& key, uint64_t value) override { mValues[key] = value; }

    void GetWindowFrame(const std::string& key, QSGenericRect<int>& value) override {
        if (const auto* frame = Find<FakeWindowFrame>(key))
            value = frame->mFrame;
    }
    void SetWindowFrame(const std::string& key, const QSGenericRect<int>& value) override {
        // Wrapped so that GetRect does not find a window frame, nor GetWindowFrame a plain
        // rectangle. Both setters write to the same map, so using one key for both keeps just the
        // later value.
        mValues[key] = FakeWindowFrame{value};
    }

    void Remove(const std::string& key) override { mValues.erase(key); }

private:
    // A value stored under another type reads as absent.
    template <typename T> const T* Find(const std::string& key) const {
        // Searches with find rather than the index operator, which would add an empty entry and
        // make HasKey answer true after a mere read.
        auto found = mValues.find(key);
        return found == mValues.end() ? nullptr : std::get_if<T>(&found->second);
    }
    template <typename T> void Get(const std::string& key, T& value) const {
        // With nothing found the caller's variable is untouched, so the value it held before the
        // call serves as the default.
        if (const T* stored = Find<T>(key))
            value = *stored;
    }

    // A reference, not a copy: the map must outlive each implementation made from it.
    FakePreferenceValues& mValues;
};

class FakePreferencesFactory : public QSPreferencesFactory {
public:
    explicit FakePreferencesFactory(FakePreferenceValues& values) : mValues(values) {}

    std::unique_ptr<QSPreferenceImp> CreatePreferenceImp() override {
        // A new object each time, yet with no state of its own beyond the shared map.
        return std::make_unique<FakePreferenceImp>(mValues);
    }
    std::string GetApplicationIdentifier() override { return "com.quillstone.tests"; }
    std::string GetUserFullName() override { return "Test Writer"; }

private:
    FakePreferenceValues& mValues;
};

// Installs in-memory preferences for its lifetime.
class FakePreferences {
public:
    // Before the factory, which refers to it.
    FakePreferenceValues mValues;

private:
    // Binds to mValues above, and is destroyed before it because members go in reverse order of
    // declaration.
    ScopedFake<QSPreferencesFactory, FakePreferencesFactory> mFactory{mValues};
};
