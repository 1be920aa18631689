// Reads and writes "SceneNavigatorPreferences": the columns, sort column and sort order of the
// scene navigator's table, whose identifier is "NavDynScenes", in the form of version-5 files.
#pragma once

class QSScript;
class QSXML;

namespace qs::xml::v5::navigator {

class ScenesNode {
public:
    static constexpr const char* kElement = "SceneNavigatorPreferences";
    static constexpr const char* kTable = "NavDynScenes";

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

} // namespace qs::xml::v5::navigator
