/*
 * Looks up the fixed behaviour of element types in two static tables, built on first use and kept
 * for the process. AllTypes holds the objects with the array index standing for the id, and
 * TypesByName maps the built-in names to pointers into that array. FromID, FromName and
 * FromPaginateAsName answer from these tables and differ in what a miss gives: the Invalid type,
 * User Defined and null in turn.
 */
#include "script/elements/QSElementType.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace {

using QSElementType = QSElement::QSElementType;

// One object per id, in id order; id 3 is not used and answers the Invalid type.
const std::array<QSElementType, 20>& AllTypes() {
    // A constant table. The Tab columns: Tab, Tab in an empty paragraph, Shift+Tab, Shift+Tab
    // in an empty one.
    static const std::array<QSElementType, 20> sTypes{{
        {QSElement::kInvalid, {0, 0, 0, 0}, "General"},
        {QSElement::kUserDefined, {1, 1, 1, 1}, "Action"},
        {QSElement::kAct, {2, 2, 2, 2}, "Action"},
        {QSElement::kInvalid, {0, 0, 0, 0}, "General"},
        {QSElement::kGeneral, {4, 4, 4, 4}, "General"},
        {QSElement::kSceneHeading, {6, 6, 10, 10}, "Action"},
        {QSElement::kAction, {6, 7, 6, 5}, "Character"},
        {QSElement::kCharacter, {8, 10, 8, 6}, "Transition"},
        {QSElement::kParenthetical, {9, 9, 9, 9}, "Dialogue"},
        {QSElement::kDialogue, {8, 8, 8, 8}, "Parenthetical"},
        {QSElement::kTransition, {5, 5, 7, 7}, "Scene Heading"},
        {QSElement::kShot, {11, 11, 11, 11}, "Action"},
        {QSElement::kCastList, {12, 12, 12, 12}, "Action"},
        {QSElement::kNewAct, {13, 13, 13, 13}, "Scene Heading"},
        {QSElement::kEndOfAct, {14, 14, 14, 14}, "New Act"},
        {QSElement::kOutline1, {16, 16, 16, 16}, "Outline 2"},
        {QSElement::kOutline2, {17, 17, 17, 17}, "Outline 3"},
        {QSElement::kOutline3, {18, 18, 18, 18}, "Outline 4"},
        {QSElement::kOutline4, {19, 19, 19, 19}, "Outline Body"},
        {QSElement::kOutlineBody, {15, 15, 15, 15}, "Outline 1"},
    }};
    return sTypes;
}

// The built-in element names and their types; every other name is User Defined.
const std::unordered_map<std::string_view, const QSElementType*>& TypesByName() {
    // A constant table.
    static const std::unordered_map<std::string_view, const QSElementType*> sByName = [] {
        // The keys view string literals and the values point into the static array of AllTypes, so
        // neither can dangle while the map is used.
        const auto& types = AllTypes();
        return std::unordered_map<std::string_view, const QSElementType*>{
            {"General", &types[QSElement::kGeneral]},
            {"Scene Heading", &types[QSElement::kSceneHeading]},
            {"Action", &types[QSElement::kAction]},
            {"Character", &types[QSElement::kCharacter]},
            {"Parenthetical", &types[QSElement::kParenthetical]},
            {"Dialogue", &types[QSElement::kDialogue]},
            {"Transition", &types[QSElement::kTransition]},
            {"Cast List", &types[QSElement::kCastList]},
            {"Act", &types[QSElement::kAct]},
            {"Shot", &types[QSElement::kShot]},
            {"New Act", &types[QSElement::kNewAct]},
            {"End of Act", &types[QSElement::kEndOfAct]},
            {"Outline 1", &types[QSElement::kOutline1]},
            {"Outline 2", &types[QSElement::kOutline2]},
            {"Outline 3", &types[QSElement::kOutline3]},
            {"Outline 4", &types[QSElement::kOutline4]},
            {"Outline Body", &types[QSElement::kOutlineBody]},
        };
    }();
    return sByName;
}

} // namespace

// The Action row {6, 7, 6, 5} gives Action for Tab after text, Character for Tab in an empty
// paragraph and Scene Heading for Shift+Tab in an empty one.
int32_t QSElement::QSElementType::GetNextType(bool shiftDown, bool paragraphEmpty) const {
    if (shiftDown)
        return paragraphEmpty ? mNext.shiftTabEmpty : mNext.shiftTab;
    return paragraphEmpty ? mNext.tabEmpty : mNext.tab;
}

// Independent of GetNextType: for User Defined that gives 1, the same type again, while the name
// here comes from "Action".
std::string QSElement::QSElementType::GetDefaultNextName() const {
    return QSElement::GetDisplayName(mDefaultNextElement);
}

const QSElementType& QSElement::QSElementType::FromID(int32_t id) {
    const auto& types = AllTypes();
    // Has to come before the casts below, which would turn a negative id into a huge index.
    if (id < 0 || id >= static_cast<int32_t>(types.size()))
        return types[kInvalid];
    // Slot 3 holds an object whose id is 0, so asking for 3 fails the comparison and gives the
    // Invalid type.
    return types[static_cast<size_t>(id)].mID == id ? types[static_cast<size_t>(id)]
                                                    : types[kInvalid];
}

const QSElementType& QSElement::QSElementType::FromName(const std::string& name) {
    const auto& byName = TypesByName();
    const auto found = byName.find(name);
    // Case counts: "action" is not a key and gives User Defined.
    return found != byName.end() ? *found->second : AllTypes()[kUserDefined];
}

const QSElementType* QSElement::QSElementType::FromPaginateAsName(const std::string& name) {
    const auto& byName = TypesByName();
    const auto found = byName.find(name);
    // Relies on the order of the ids: "Outline 1" is 15 and passes, "Outline 2" is 16 and gives
    // null, as would a type added with a higher id.
    if (found == byName.end() || found->second->mID > kOutline1)
        return nullptr;
    return found->second;
}
