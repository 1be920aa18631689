// The base of the finders behind the go-to page of the find window: each finds the items of its
// kind in the text of a display by name, or the next or previous one from the caret.
#pragma once

#include <string>

class QSTextDisplay;

class QSFinder {
public:
    QSFinder() = default;
    QSFinder(const QSFinder&) = delete;
    QSFinder& operator=(const QSFinder&) = delete;
    virtual ~QSFinder() = default;

    // Shows the first item of the name in the display; nothing when none has it.
    virtual void Find(const std::string& text, QSTextDisplay& display) = 0;
    // Shows the item after the caret, or with backward the one before it, wrapping at the ends.
    virtual void FindNext(bool backward, QSTextDisplay& display) = 0;
};
