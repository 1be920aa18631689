// Texts by number, looked up as the number's decimal text among the key tables.
#pragma once

#include "core/strings/QSStringResource.h"

// The text of one number: the installed key manager's text for the number written with "%d",
// a minus sign included; empty when no key manager is installed.
class QKStringResource : public QSStringResourceImp {
public:
    using QSStringResourceImp::QSStringResourceImp;

    std::string GetString() override;
};

class QKStringResourceFactory : public QSStringResourceFactory {
public:
    std::unique_ptr<QSStringResourceImp> CreateResource(unsigned id) override;
};
