// The navigator's factory on Qt: the navigator window, and the Scene Properties pane that the
// window shows under its scenes table.
#pragma once

#include "navigator/window/QSNavigator.h"

class QKNavigatorWindowFactory : public QSNavigatorWindowFactory {
public:
    [[nodiscard]] std::unique_ptr<QSNavigatorWindow> CreateNavigatorWindow() override;
    [[nodiscard]] std::unique_ptr<QSNavScenePropertiesController>
    CreateScenePropertiesController() override;
};
