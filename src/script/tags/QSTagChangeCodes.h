// The codes under which the tag manager reports each elementary change to the script's undo
// recording, the records it hands with them, and the codes of the user's tag actions.
#pragma once

#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericRange.h"

#include <cstdint>

namespace QSTagChangeCodes {
// Changes, each reported just before it is made, with the old state as its value.
inline constexpr std::int32_t kCategoryInserted = 1073;     // the new QSTagCategory
inline constexpr std::int32_t kCategoryEdited = 1074;       // the QSTagCategory before the edit
inline constexpr std::int32_t kCategoryErased = 1076;       // the QSTagCategory
inline constexpr std::int32_t kDefinitionInserted = 1086;   // the new QSTagDefinition
inline constexpr std::int32_t kDefinitionEdited = 1087;     // the QSTagDefinition before the edit
inline constexpr std::int32_t kDefinitionErased = 1088;     // the QSTagDefinition
inline constexpr std::int32_t kDefinitionAppended = 1089;   // a QSTagNumberDefinition
inline constexpr std::int32_t kDefinitionRemoved = 1090;    // a QSTagNumberDefinition
inline constexpr std::int32_t kTagNumberInserted = 1091;    // the tag number (std::uint16_t)
inline constexpr std::int32_t kTagNumberErased = 1092;      // the tag number (std::uint16_t)
inline constexpr std::int32_t kLinkRemoved = 1093;          // a QSTagLink
inline constexpr std::int32_t kLinkAdded = 1094;            // a QSTagLink
inline constexpr std::int32_t kTextTagNumberChanged = 1095; // a QSTagApplication (the old number)

// The user's actions, each one undo step.
inline constexpr std::int32_t kAddTagCategory = 1073;
inline constexpr std::int32_t kEditTagCategory = 1074;
inline constexpr std::int32_t kReorderTagCategory = 1075;
inline constexpr std::int32_t kDeleteTagCategory = 1076;
inline constexpr std::int32_t kImportCategories = 1077;
inline constexpr std::int32_t kEditTag = 1078;
inline constexpr std::int32_t kDeleteTag = 1079;
inline constexpr std::int32_t kMergeTags = 1080;
inline constexpr std::int32_t kAddTag = 1081;
inline constexpr std::int32_t kTagAll = 1082;
inline constexpr std::int32_t kTagCharacters = 1083;
// The tags that pasted or dropped text brings, nested in the text's own step; the value handed
// with them is the script.
inline constexpr std::int32_t kPasteTags = 1084;
inline constexpr std::int32_t kDropTags = 1085;

inline constexpr bool IsTagAction(std::int32_t code) {
    return code >= kAddTagCategory && code <= kDropTags;
}
inline constexpr bool IsTagChange(std::int32_t code) {
    return code >= kCategoryInserted && code <= kTextTagNumberChanged;
}
} // namespace QSTagChangeCodes

// A definition's place in a tag number's list: the index it was appended at or removed from,
// so that an undo puts it back where it stood.
struct QSTagNumberDefinition {
    std::uint16_t mTagNumber = 0;
    QSUUID mDefinitionID{};
    int mIndex = -1;
};

// A link from one definition to another.
struct QSTagLink {
    QSUUID mDefinitionID{};
    QSUUID mLinkedID{};
};

// A tag number stamped on a range of text: of the script text, or of a column of the dual
// dialogue at an offset of the script text.
struct QSTagApplication {
    std::uint16_t mTagNumber = 0;
    QSGenericRange<int> mRange;
    int mDualDialogue = -1;
    int mColumn = -1;
};

// A definition with the extent of the contiguous tagged text that carries it; ordered by the
// range's start, then by the definition.
struct QSTagDefinitionRange {
    QSGenericRange<int> mRange;
    QSUUID mDefinitionID{};

    bool operator<(const QSTagDefinitionRange& other) const {
        if (mRange.start != other.mRange.start)
            return mRange.start < other.mRange.start;
        return mDefinitionID < other.mDefinitionID;
    }
};
