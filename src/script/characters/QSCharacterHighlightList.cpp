/*
 * Keeps the entries in a plain vector: names are searched from the front, while changes go by
 * position. Entries are appended and not removed one by one, so an index stays good as the list
 * grows, though an iterator may not survive Lookup or Add.
 */
#include "script/characters/QSCharacterHighlightList.h"

#include "core/strings/QSStringUtils.h"

#include <algorithm>

CharacterHighlightInfo QSCharacterHighlightList::Lookup(const std::string& name) {
    const auto found = std::find_if(
        mHighlightList.begin(), mHighlightList.end(), [&name](const CharacterHighlightInfo& e) {
            return QSStringUtils::EqualsNoCase(e.mCharacterName, name);
        });
    if (found != mHighlightList.end())
        return *found;
    Add(name, false, GetDefaultHighlightColor());
    // Add appends, so the last entry is the new one. The caller gets a copy, and changes to it
    // don't reach the list.
    return mHighlightList.back();
}

void QSCharacterHighlightList::Add(const std::string& name, bool highlighted,
                                   const QSColor& color) {
    // Doesn't look for the name first; of two entries with one name, Lookup answers the earlier.
    mHighlightList.push_back(CharacterHighlightInfo{name, highlighted, color});
}

void QSCharacterHighlightList::ToggleHighlight(std::size_t index) {
    CharacterHighlightInfo& entry = mHighlightList.at(index);
    entry.mHighlighted = !entry.mHighlighted;
}

void QSCharacterHighlightList::SetHighlightColor(std::size_t index, const QSColor& color) {
    CharacterHighlightInfo& entry = mHighlightList.at(index);
    entry.mHighlightColor = color;
    entry.mHighlighted = true;
}

bool QSCharacterHighlightList::AllHighlighted() const {
    // std::all_of is true for an empty range, hence the separate test.
    return !mHighlightList.empty() &&
           std::all_of(mHighlightList.begin(), mHighlightList.end(),
                       [](const CharacterHighlightInfo& e) { return e.mHighlighted; });
}

void QSCharacterHighlightList::HighlightAll() {
    for (CharacterHighlightInfo& entry : mHighlightList)
        entry.mHighlighted = true;
}

void QSCharacterHighlightList::UnhighlightAll() {
    for (CharacterHighlightInfo& entry : mHighlightList)
        entry.mHighlighted = false;
}
