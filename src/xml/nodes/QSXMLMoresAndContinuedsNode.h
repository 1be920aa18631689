// Reads and writes the "MoresAndContinueds" element: the texts of a script's MORE and CONT'D
// marks, which of them print, automatic continueds, scene-top numbers and the marks' font.
#pragma once

#include <string_view>

class QSMoreContinued;
class QSXML;

class QSXMLMoresAndContinuedsNode {
public:
    // The tree must outlive the node.
    explicit QSXMLMoresAndContinuedsNode(QSXML& xml) : mXML(xml) {}

    // Adds "MoresAndContinueds" below the cursor's element, with all ten of its attributes.
    void Write(const QSMoreContinued& settings);
    // The settings of the cursor's "MoresAndContinueds" child, or the defaults without one.
    // Whatever the element leaves out, or gives as an empty mark text or a yes/no value of
    // another word, keeps its default; without "FontSpec" the marks take the application's
    // default font at 12 points. The cursor ends where it began.
    QSMoreContinued Read();

    // "(MORE)" and "(CONT'D)" on, the scene marks off, automatic continueds on, no scene
    // numbers, in the script font at 12 points.
    static QSMoreContinued MakeDefaults();
    // "Yes" or "No" in any letter case.
    static bool IsYesNoText(std::string_view text);

private:
    QSXML& mXML;
};
