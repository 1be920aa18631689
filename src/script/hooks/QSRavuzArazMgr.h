// What the script text asks of the RavuzAraz lists, which complete cues, scene headings and
// transitions as the writer types: whether each kind completes, and mouse events over the text.
// Its holder stays empty until the lists exist; the script text then answers false throughout.
#pragma once

#include "core/events/QSMouseEvent.h"

#include <cstdint>

class QSSPText;

// A mouse event over a script text, with the element at the selection's start.
struct QSTextMouseEvent {
    QSMouseEvent mEvent;
    int32_t mElementType = 0;
    QSSPText* mText = nullptr;
};

class QSRavuzArazMgr {
public:
    virtual ~QSRavuzArazMgr() = default;

    // True when the manager took the event.
    virtual bool HandleMouseEvent(QSTextMouseEvent& event) = 0;
    virtual bool IsSceneHeadingEnabled() const = 0;
    virtual bool IsTransitionEnabled() const = 0;
    virtual bool IsCharacterEnabled() const = 0;
    // Closes the list of proposals while it is shown.
    virtual void HideList() {}
};
