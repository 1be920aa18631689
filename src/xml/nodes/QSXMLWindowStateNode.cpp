/*
 * Turns the frame and mode of a document's window into attributes of one element and back. Writing
 * stores the numbers as the window gives them; reading limits each one and applies the state only
 * when the frame has an area. The two mode helpers use the same texts, so a mode written here
 * reads back as the same constant.
 */
#include "xml/nodes/QSXMLWindowStateNode.h"

#include "core/documents/QSDocument.h"
#include "core/ui/QSWindowState.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xmltree/QSXML.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kElement = "WindowState";
constexpr const char* kMaximized = "Maximized";
constexpr const char* kMinimized = "Minimized";

const char* ModeToText(int32_t mode) {
    if (mode == kQSWindowMinimised)
        return kMinimized;
    if (mode == kQSWindowMaximised)
        return kMaximized;
    return "Normal";
}

int32_t ModeFromText(const std::string& text) {
    if (text == kMaximized)
        return kQSWindowMaximised;
    if (text == kMinimized)
        return kQSWindowMinimised;
    // Texts are compared exactly, so "maximized" in small letters ends here, as does a missing
    // attribute.
    return kQSWindowNormal;
}

// Missing, negative and unreadable values give 0; a file's absurd sizes are cut to what a
// window can have.
int ReadCoordinate(const QSXML& xml, const char* name) {
    // A Left of -20 gives 0, and a Width of 50000 gives 32767.
    return std::clamp(xml.GetIntAttribute(name), 0, QSXMLWindowStateNode::kLargestCoordinate);
}

} // namespace

void QSXMLWindowStateNode::Write() {
    const QSWindowState state = mDocument.GetWindowState();
    const QSGenericRect<int>& frame = state.GetFrame();
    QSXMLNewNode element(mXML, kElement);
    element.SetIntAttribute("Left", frame.x);
    element.SetIntAttribute("Top", frame.y);
    element.SetIntAttribute("Width", frame.width);
    element.SetIntAttribute("Height", frame.height);
    element.SetAttribute("Mode", ModeToText(state.GetWindowState()));
}

void QSXMLWindowStateNode::Read() {
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid())
        return;
    const int32_t mode = ModeFromText(element.GetAttribute("Mode"));
    const QSGenericRect<int> frame{ReadCoordinate(mXML, "Left"), ReadCoordinate(mXML, "Top"),
                                   ReadCoordinate(mXML, "Width"), ReadCoordinate(mXML, "Height")};
    // A missing or negative size has become 0 by now, so this one test turns those away too; a
    // Left or Top of 0 passes.
    if (frame.width > 0 && frame.height > 0)
        mDocument.SetWindowState(QSWindowState(mode, frame, true));
}
