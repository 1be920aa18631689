// The element definitions of one script, in document order, with the look-ups the script text,
// the key handlers and pagination use on every paragraph.
#pragma once

#include "script/elements/QSElement.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>

class QSKeyEvent;
class QSStyleSheetID;

class QSElementList {
public:
    // An element's address stays valid for as long as it stays in the list.
    using Elements = std::list<QSElement>;

    QSElementList() = default;
    // Copies the elements and rebuilds the look-ups for the copies.
    QSElementList(const QSElementList& other);
    QSElementList& operator=(const QSElementList& other);

    // The list does not notice changes to its membership or to its elements' names and style
    // sheet ids: code that makes them calls RebuildLookups afterwards. The element list's
    // stream form is a QSStreamObjectList over these.
    Elements& GetElements() { return mElements; }
    const Elements& GetElements() const { return mElements; }
    int GetCount() const { return static_cast<int>(mElements.size()); }
    // Appends a copy.
    void AppendElement(const QSElement& element);
    // Walks the list; throws std::runtime_error "Out of range." for a position that names no
    // element.
    QSElement& ElementAt(int position);
    const QSElement& ElementAt(int position) const;
    // The position of the first element equal to the given one; -1 for null or none.
    int IndexOf(const QSElement* element) const;

    // The first element of the type, resolving each element's type on the way; null for none.
    const QSElement* FindElementByType(int32_t type) const;
    // The same, answered from a cache that keeps null answers until RebuildLookups.
    const QSElement* GetElementOfType(int32_t type) const;
    const QSElement* GetGeneral() const { return GetElementOfType(QSElement::kGeneral); }
    const QSElement* GetSceneHeading() const { return GetElementOfType(QSElement::kSceneHeading); }
    const QSElement* GetAction() const { return GetElementOfType(QSElement::kAction); }
    const QSElement* GetDefaultElement() const { return GetElementOfType(QSElement::kAction); }
    const QSElement* GetCharacter() const { return GetElementOfType(QSElement::kCharacter); }
    const QSElement* GetParenthetical() const {
        return GetElementOfType(QSElement::kParenthetical);
    }
    const QSElement* GetDialogue() const { return GetElementOfType(QSElement::kDialogue); }
    const QSElement* GetTransition() const { return GetElementOfType(QSElement::kTransition); }
    const QSElement* GetNewAct() const { return GetElementOfType(QSElement::kNewAct); }
    const QSElement* GetOutline1() const { return GetElementOfType(QSElement::kOutline1); }
    const QSElement* GetOutline2() const { return GetElementOfType(QSElement::kOutline2); }
    // The element type that board items and pasted text become by default, whatever the list
    // holds.
    static int32_t GetOutlineBodyType() { return QSElement::kOutlineBody; }

    // Each finder walks the list and answers the first match, or null. Names match exactly.
    const QSElement* FindElementByName(const std::string& name) const;
    const QSElement* FindElementByLocalizedName(const std::string& name) const;
    // Paragraph style ids match ignoring their sign.
    const QSElement* FindElementByStyleSheetID(const QSStyleSheetID& id) const;
    // The first element whose shortcut the key event's key and modifiers match.
    const QSElement* FindElementByShortcut(const QSKeyEvent& event) const;

    // Empties the by-type cache and maps each paragraph style id to the first element of it.
    void RebuildLookups();
    const std::map<int32_t, const QSElement*>& GetStyleSheetMap() const { return mStyleSheetMap; }

private:
    Elements mElements;
    mutable std::map<int32_t, const QSElement*> mByType;
    std::map<int32_t, const QSElement*> mStyleSheetMap;
};
