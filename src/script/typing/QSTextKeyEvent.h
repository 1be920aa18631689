// A key as the script text's key handlers see it: the key event with the script text and the
// element of the paragraph at the selection's start when the key arrived.
#pragma once

#include "core/events/QSKeyEvent.h"

class QSElement;
class QSSPText;

class QSTextKeyEvent : public QSKeyEvent {
public:
    // The element is null when the paragraph's style names none.
    QSTextKeyEvent(const QSKeyEvent& event, QSSPText& text, const QSElement* element)
        : QSKeyEvent(event), mText(text), mElement(element) {}

    QSSPText& GetText() const { return mText; }
    const QSElement* GetElement() const { return mElement; }

private:
    QSSPText& mText;
    const QSElement* mElement;
};
