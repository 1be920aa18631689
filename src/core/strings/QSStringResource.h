// A text the platform holds under a number, such as the texts of dialogs; the string tables
// hold the texts that are addressed by table and index.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <memory>
#include <string>

// The platform's text for one number.
class QSStringResourceImp {
public:
    explicit QSStringResourceImp(int id) : mID(id) {}
    virtual ~QSStringResourceImp() = default;

    virtual std::string GetString() = 0;

protected:
    int mID;
};

// Installed by the platform layer at start-up.
class QSStringResourceFactory : public QSAbstractSingleton<QSStringResourceFactory> {
public:
    virtual ~QSStringResourceFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<QSStringResourceImp> CreateResource(unsigned id) = 0;
};

// A handle made for each use; copies share the implementation. Without an installed factory
// the text is empty, as for a missing string-table entry.
class QSStringResource {
public:
    explicit QSStringResource(unsigned id);

    std::string GetString() const;
    std::string GetText() const { return GetString(); }

    friend bool operator==(const QSStringResource& resource, const std::string& text) {
        return resource.GetString() == text;
    }

private:
    std::shared_ptr<QSStringResourceImp> mImp;
};
