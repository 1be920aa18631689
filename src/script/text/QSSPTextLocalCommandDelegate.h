// The command delegate a script text starts with: outside a collaboration session every edit
// may run at once.
#pragma once

#include "core/commands/QSSPTextCommandDelegate.h"

class QSSPTextLocalCommandDelegate : public QSSPTextCommandDelegate {
public:
    bool AllowTokenRequest(QSSPText*) override { return true; }
};
