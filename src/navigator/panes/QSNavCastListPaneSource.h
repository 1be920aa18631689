// The navigator's answer to the cast-list tables elsewhere: the Cast List pane of its Scene
// Properties pane, while the navigator window shows it.
#pragma once

#include "characters/QSCastListPane.h"

class QSNavCastListPaneSource : public QSCastListPaneSource {
public:
    QSCastListPane* GetCurrentCastListPane() const override;
};
