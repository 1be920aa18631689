// The active script as the display manager knows it: the script of the active document window.
#pragma once

#include "script/characters/QSActiveScriptSource.h"

class QSActiveScriptFromDisplays : public QSActiveScriptSource {
public:
    // Null without a display manager or an active script window.
    QSScript* GetActiveScript() const override;
};
