// Hands the core's checked links and file URLs to the desktop's default application.
#pragma once

#include "core/base/QSApplicationLauncher.h"

class QKApplicationLauncher : public QSApplicationLauncher {
protected:
    // Through Qt's desktop services, which pass the URL to the desktop's opener as one
    // argument; a URL the desktop cannot open fails silently.
    void OpenWithDefaultApplication(const std::string& url) override;
};
