// Steps to the next or previous paragraph of an element, or to the next occurrence of a text,
// from the selection; a paragraph of an element that hides is shown first.
#pragma once

#include "find/QSRozavFindReplace.h"
#include "views/find/QSFinder.h"

#include <string>

class QSParagraphFinder : public QSFinder {
public:
    QSParagraphFinder();

    // Paragraphs are found by stepping only.
    void Find(const std::string&, QSTextDisplay&) override {}
    // Steps by the element last given to Next.
    void FindNext(bool backward, QSTextDisplay& display) override;
    // The element by its shown name; nothing for a name no element has, a beep when there is
    // no paragraph of it in that direction.
    void Next(int direction, QSTextDisplay& display, const std::string& elementName);
    // The next occurrence of the text, case kept, anywhere in the script; no question at the
    // ends.
    void NextWithText(int direction, QSTextDisplay& display, const std::string& elementName,
                      const std::string& startText);
    // The text search starts again from the display's selection.
    void Reset(QSTextDisplay* display);

private:
    // Shows hidden text when the element's paragraphs can hide; false for an unknown element.
    bool ShowHiddenIfElementCanHide(QSTextDisplay& display, const std::string& elementName);

    QSTextDisplay* mDisplay = nullptr;
    QSRozavFindReplace mEngine;
    std::string mElementName;
};
