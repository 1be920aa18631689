// The floating window in which the text of an omitted scene is edited, as the script's note
// manager keeps it. The notes area installs the factory at start-up; without one the manager
// opens no window.
#pragma once

#include "core/geometry/QSGenericRect.h"

#include <memory>

class QSEmbeddedOmittedScene;
class QSScriptNoteMgr;

class QSOmittedSceneWindow {
public:
    virtual ~QSOmittedSceneWindow() = default;
    // Shows the scene's text beside the rectangle, in view coordinates.
    virtual void Show(std::weak_ptr<QSScriptNoteMgr> noteMgr, const QSEmbeddedOmittedScene& scene,
                      const QSGenericRect<int>& rect) = 0;
    // Copies the edited text back into the omitted scene and its embed record.
    virtual void Save() = 0;
    // True once the window has begun to close by itself: its owner forgets it then.
    virtual bool IsClosing() const = 0;
};

class QSOmittedSceneWindowFactory {
public:
    virtual ~QSOmittedSceneWindowFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<QSOmittedSceneWindow> MakeWindow() = 0;
};
