/*
 * Makes the navigator's Qt objects: each call builds a new window or Scene Properties pane and
 * hands its ownership to the caller.
 */
#include "navigator/qt/QKNavigatorWindowFactory.h"

#include "navigator/qt/QKNavScenePropertiesController.h"
#include "navigator/qt/QKNavigatorWindow.h"

#include <QWidget>

std::unique_ptr<QSNavigatorWindow> QKNavigatorWindowFactory::CreateNavigatorWindow() {
    return std::make_unique<QKNavigatorWindow>();
}

std::unique_ptr<QSNavScenePropertiesController>
QKNavigatorWindowFactory::CreateScenePropertiesController() {
    return std::make_unique<QKNavScenePropertiesController>();
}
