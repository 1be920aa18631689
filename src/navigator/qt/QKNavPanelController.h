// The Qt side of one of the navigator's tables or panes: the view the window shows for it, the
// search text it is handed, and where the keyboard goes when it is made the first responder.
#pragma once

#include <string>

class QWidget;

class QKNavPanelController {
public:
    virtual ~QKNavPanelController() = default;

    virtual QWidget* GetView() const = 0;
    // Tables that filter take the text; by default it is ignored.
    virtual void SetFilterText(const std::string& /*text*/) {}
    // Gives the keyboard focus to the control that should have it.
    virtual void MakeFirstResponder();
};
