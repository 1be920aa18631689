// Reads and writes the settings of the scene navigator's table, whose identifier is
// "NavDynScenes": its columns, sort column and sort order. Files of version 5 keep them in
// "SceneNavigatorPreferences", older files in "CharacterNavigatorPreferences".
#pragma once

class QSScript;
class QSXML;

namespace qs::xml {

inline constexpr const char* kScenesTable = "NavDynScenes";

namespace v5::navigator {

// The form this program writes: one "TableColumnSettings" element per table.
class ScenesNode {
public:
    static constexpr const char* kElement = "SceneNavigatorPreferences";

    // Both must outlive the node.
    ScenesNode(QSXML& xml, QSScript& script) : mXML(xml), mScript(script) {}

    // Every table setting the cursor's "SceneNavigatorPreferences" child holds; false, with the
    // script's settings left, when there is none. The cursor stays.
    bool Read();
    // Adds "SceneNavigatorPreferences" with the scene table's settings below the cursor's element.
    void Write();

private:
    QSXML& mXML;
    QSScript& mScript;
};

} // namespace v5::navigator

namespace v4::navigator {

// The form of older files, read only: the sort attributes and the "Column" children sit in the
// element itself.
class ScenesNode {
public:
    static constexpr const char* kElement = "CharacterNavigatorPreferences";

    // Both must outlive the node.
    ScenesNode(QSXML& xml, QSScript& script) : mXML(xml), mScript(script) {}

    // The scene table's settings from the cursor's "CharacterNavigatorPreferences" child; false,
    // with the script's settings left, when there is none. Its columns always replace the
    // table's, with none when it has no "Column" child; a column without a name, or with the
    // name and user type of an earlier one, is skipped. The cursor stays.
    bool Read();

private:
    QSXML& mXML;
    QSScript& mScript;
};

} // namespace v4::navigator

} // namespace qs::xml
