// The behaviour of one element type id: the type Tab gives in its paragraphs and the element
// that Tab names by default. There is one process-wide object per id, never freed.
#pragma once

#include "script/elements/QSElement.h"

#include <cstdint>
#include <string>

class QSElement::QSElementType {
public:
    // The types Tab gives: plain or with Shift, in a paragraph that has text or counts as empty.
    struct NextTypes {
        int32_t tab;
        int32_t tabEmpty;
        int32_t shiftTab;
        int32_t shiftTabEmpty;
    };

    constexpr QSElementType(int32_t id, NextTypes next, const char* defaultNextElement)
        : mID(id), mNext(next), mDefaultNextElement(defaultNextElement) {}
    QSElementType(const QSElementType&) = delete;
    QSElementType& operator=(const QSElementType&) = delete;

    int32_t GetID() const { return mID; }
    int32_t GetNextType(bool shiftDown, bool paragraphEmpty) const;
    // The display name of the element that Tab starts by default.
    std::string GetDefaultNextName() const;

    // The object of an id; the Invalid type for an id that names no type.
    static const QSElementType& FromID(int32_t id);
    // The type of a built-in element name, matched exactly; User Defined for any other name.
    static const QSElementType& FromName(const std::string& name);
    // The type whose pagination rules an element of the paginate-as name follows, or null when
    // the name is not one of them: the outline levels below the first and the outline body are
    // not.
    static const QSElementType* FromPaginateAsName(const std::string& name);

private:
    int32_t mID;
    NextTypes mNext;
    const char* mDefaultNextElement;
};
