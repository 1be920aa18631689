// How a text view gets the popover that shows the tracked change under the pointer: the
// revisions install a factory in QSAbstractSingleton<QKTrackChangesPopoverFactory> at start-up,
// and a view made while none is installed has no popover.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "script/trackchanges/QSTrackChangesPopoverController.h"

#include <memory>

class QKRozavTextView;

// What the text view asks of its popover beyond the platform-neutral controller.
class QKTrackChangesPopoverBase : public QSTrackChangesPopoverController {
public:
    // Whether a pointer at the view point has left the change and the way toward the popover.
    virtual bool ShouldCloseForMouse(const QSGenericPoint<int>& point) = 0;
};

class QKTrackChangesPopoverFactory {
public:
    virtual ~QKTrackChangesPopoverFactory() = default;
    // The popover controller of the view, shown over the view's window.
    [[nodiscard]] virtual std::unique_ptr<QKTrackChangesPopoverBase>
    MakePopoverController(QKRozavTextView& view) = 0;
};
