// Makes the tag display manager of each script window: the platform installs the creator of its
// own managers, with their tag edit controller; without one a window gets a core manager, which
// keeps the lists but shows no popover.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <memory>

class QSSPWindow;
class QSTagDisplayMgr;

class QSTagDisplayMgrCreator {
public:
    virtual ~QSTagDisplayMgrCreator() = default;
    [[nodiscard]] virtual std::unique_ptr<QSTagDisplayMgr> Create(QSSPWindow& window);

    // Through the installed creator, or the core one.
    [[nodiscard]] static std::unique_ptr<QSTagDisplayMgr> Make(QSSPWindow& window);
};
