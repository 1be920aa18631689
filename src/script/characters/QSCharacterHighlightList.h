// Which characters' speeches the script shows highlighted, and in which colour: one entry per
// name, in the order names were added. A value, copied into the highlight dialog and back.
#pragma once

#include "core/prefs/QSColor.h"

#include <cstddef>
#include <string>
#include <vector>

struct CharacterHighlightInfo {
    std::string mCharacterName;
    bool mHighlighted = false;
    QSColor mHighlightColor;
};

class QSCharacterHighlightList {
public:
    using Entries = std::vector<CharacterHighlightInfo>;

    // The colour a name takes when it is first seen, and that a file's bad colour falls back
    // to: magenta, which shows on the white page.
    static QSColor GetDefaultHighlightColor() { return QSColor(65535, 0, 65535); }

    // The first entry of the name in any case; a name without one is added first, not
    // highlighted, in the default colour.
    CharacterHighlightInfo Lookup(const std::string& name);
    void Add(const std::string& name, bool highlighted, const QSColor& color);
    std::size_t Count() const { return mHighlightList.size(); }
    // Throws std::out_of_range at or past the count, as the setters below do.
    CharacterHighlightInfo At(std::size_t index) const { return mHighlightList.at(index); }
    void ToggleHighlight(std::size_t index);
    // Also turns the entry's highlighting on.
    void SetHighlightColor(std::size_t index, const QSColor& color);
    // False for an empty list.
    bool AllHighlighted() const;
    void HighlightAll();
    void UnhighlightAll();

    Entries::const_iterator begin() const { return mHighlightList.begin(); }
    Entries::const_iterator end() const { return mHighlightList.end(); }

private:
    Entries mHighlightList;
};
