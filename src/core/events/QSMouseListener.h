// The interface of whatever takes mouse events: panes, text listeners, rulers and draggers.
#pragma once

class QSMouseEvent;

class QSMouseListener {
public:
    virtual ~QSMouseListener() = default;

    // True when the listener took the press.
    virtual bool MouseDown(const QSMouseEvent&) { return false; }
    virtual void MouseUp(const QSMouseEvent&) {}
    virtual void BeginDrag(const QSMouseEvent&) {}
    virtual void MouseMoved(const QSMouseEvent&) {}
    virtual void EndDrag(const QSMouseEvent&) {}
    // The mouse moved with the button down, between the press and the release.
    virtual void MouseDragged(const QSMouseEvent&) {}
};
