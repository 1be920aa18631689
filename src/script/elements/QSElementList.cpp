/*
 * Keeps a script's elements in a list and answers look-ups over it by walking from the front, so
 * the earliest match wins. Two derived maps hold pointers into that list: one by type, filled as
 * GetElementOfType is asked, and one by paragraph style id, filled whole by RebuildLookups.
 * Copying a list renews both for the new elements, while AppendElement leaves them untouched, so
 * its caller has to call RebuildLookups once the additions are done.
 */
#include "script/elements/QSElementList.h"

#include "core/events/QSKeyEvent.h"
#include "core/strings/QSTextEditUtils.h"
#include "text/formats/QSStyleSheetID.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// The shortcut forms: "Ctrl" with the key name among its parts (other parts allowed) when
// Control is held, "Shift+" and the key name when Shift is held, the bare key name when
// neither is. Command and Option are not looked at, but for "Ctrl": the key a writer here
// knows as Ctrl is the program's Command, and the captions name the shortcuts "Ctrl+1" and so
// on, so either key makes a "Ctrl" shortcut.
bool MatchesShortcut(const std::string& shortcut, const QSKeyEvent& event) {
    // Without this, an element that has no shortcut would match a key whose name is empty.
    if (shortcut.empty())
        return false;
    const std::string keyName = event.GetKey().GetName();
    const std::vector<std::string> parts = QSStringUtils::Split(shortcut, {"+"});
    const auto hasPart = [&parts](const std::string& part) {
        return std::find(parts.begin(), parts.end(), part) != parts.end();
    };
    // "Ctrl+1" splits into "Ctrl" and "1" and matches the key 1 by its parts, so "Ctrl+Shift+1"
    // matches that key too, whether or not Shift is held.
    if (hasPart("Ctrl") && (event.IsMacControlDown() || event.IsCommandDown()))
        return hasPart(keyName);
    if (hasPart("Shift") && event.IsShiftDown())
        return shortcut == std::string("Shift+").append(keyName);
    return !event.IsShiftDown() && !event.IsMacControlDown() && shortcut == keyName;
}

} // namespace

// Only the elements are copied: the other list's maps point at its own elements and would dangle
// once it is gone.
QSElementList::QSElementList(const QSElementList& other) : mElements(other.mElements) {
    RebuildLookups();
}

QSElementList& QSElementList::operator=(const QSElementList& other) {
    if (this != &other)
        mElements = other.mElements;
    RebuildLookups();
    return *this;
}

// push_back copies, so the element in the list starts without the stored Tab element name.
void QSElementList::AppendElement(const QSElement& element) {
    mElements.push_back(element);
}

QSElement& QSElementList::ElementAt(int position) {
    if (position < 0 || position >= GetCount())
        throw std::runtime_error("Out of range.");
    return *std::next(mElements.begin(), position);
}

const QSElement& QSElementList::ElementAt(int position) const {
    return const_cast<QSElementList&>(*this).ElementAt(position);
}

int QSElementList::IndexOf(const QSElement* element) const {
    if (element == nullptr)
        return -1;
    int position = 0;
    for (const QSElement& candidate : mElements) {
        // Compares by value, not by address, so a pointer to the second of two equal elements
        // gives the first one's position.
        if (candidate == *element)
            return position;
        ++position;
    }
    return -1;
}

const QSElement* QSElementList::FindElementByType(int32_t type) const {
    for (const QSElement& element : mElements) {
        if (element.GetType() == type)
            return &element;
    }
    return nullptr;
}

const QSElement* QSElementList::GetElementOfType(int32_t type) const {
    const auto cached = mByType.find(type);
    if (cached != mByType.end())
        return cached->second;
    const QSElement* found = FindElementByType(type);
    mByType.emplace(type, found);
    return found;
}

const QSElement* QSElementList::FindElementByName(const std::string& name) const {
    for (const QSElement& element : mElements) {
        if (element.GetName() == name)
            return &element;
    }
    return nullptr;
}

const QSElement* QSElementList::FindElementByLocalizedName(const std::string& name) const {
    for (const QSElement& element : mElements) {
        if (element.GetLocalizedName() == name)
            return &element;
    }
    return nullptr;
}

const QSElement* QSElementList::FindElementByStyleSheetID(const QSStyleSheetID& id) const {
    for (const QSElement& element : mElements) {
        if (element.GetParagraphSpec().GetStyleSheetID().HasSameParagraphStyle(id))
            return &element;
    }
    return nullptr;
}

const QSElement* QSElementList::FindElementByShortcut(const QSKeyEvent& event) const {
    for (const QSElement& element : mElements) {
        if (MatchesShortcut(element.GetShortcut(), event))
            return &element;
    }
    return nullptr;
}

void QSElementList::RebuildLookups() {
    mByType.clear();
    std::map<int32_t, const QSElement*> byStyle;
    // emplace leaves a key that is already there, so when two elements share a style id the
    // earlier one stays.
    for (const QSElement& element : mElements)
        byStyle.emplace(element.GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID(),
                        &element);
    mStyleSheetMap.swap(byStyle);
}
