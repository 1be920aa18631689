// Makes the tag display manager of each script window: the tags area installs the creator of its
// managers, with their tag edit controller. Without one a window keeps no tag display.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <memory>

class QSSPWindow;

// What a script window holds of its tags' display; the tags area's manager is one.
class QSWindowTagDisplay {
public:
    virtual ~QSWindowTagDisplay() = default;
};

class QSTagDisplayMgrCreator {
public:
    virtual ~QSTagDisplayMgrCreator() = default;
    [[nodiscard]] virtual std::unique_ptr<QSWindowTagDisplay> Create(QSSPWindow& window) = 0;

    // Through the installed creator, or null.
    [[nodiscard]] static std::unique_ptr<QSWindowTagDisplay> Make(QSSPWindow& window);
};
