// What a text tells when it has been invalidated: the pane that shows it.
#pragma once

class QSTextEvent;

class QSTextEventTarget {
public:
    virtual ~QSTextEventTarget() = default;

    virtual void HandleTextEvent(const QSTextEvent& event) = 0;
};
