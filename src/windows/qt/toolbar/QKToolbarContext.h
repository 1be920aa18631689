// What the toolbar items ask of the window they sit in: its script window controller, the split
// view of its panes and the application's command gate.
#pragma once

#include "views/wrappers/QSView.h"

#include <cstdint>

class QKScriptWindowController;
class QSSplitView;
class QWidget;

namespace QKToolbarContext {

// Whether the widget sits in a window that is shown.
bool IsInVisibleWindow(const QWidget& widget);
// The three below are defined with the window controllers that answer them
// (windows/qt/controllers/QKToolbarContextControllers.cpp).
// The controller of the widget's window when that is a script window, or null.
QKScriptWindowController* ScriptControllerOf(const QWidget& widget);
// The split view of the widget's script window; a widget in a window without a controller
// takes the active split view.
QSSplitView* SplitViewOf(const QWidget& widget);
// The panel type of the active pane of the widget's script window; kNone without one.
QSPanelType ActivePanelTypeOf(const QWidget& widget);
// Whether the application bars the command now; false without an application.
bool IsCommandDisabled(int32_t command);

} // namespace QKToolbarContext
