// An application launcher that opens nothing and records what reached the desktop's opener.
#pragma once

#include "core/base/QSApplicationLauncher.h"

#include <string>
#include <vector>

class RecordingLauncher : public QSApplicationLauncher {
public:
    std::vector<std::string> mOpened;

protected:
    void OpenWithDefaultApplication(const std::string& url) override { mOpened.push_back(url); }
};
