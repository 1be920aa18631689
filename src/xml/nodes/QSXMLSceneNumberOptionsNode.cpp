/*
 * Copies the manager's scene-number settings into one element and back, each on its own. ReadFlag
 * and ReadLocation answer with an empty optional for a value that does not read, which lets Read
 * skip the setter for that setting alone. The font goes through QSXMLFontAttributes, which works
 * at the cursor, so it is handled while the element is still open.
 */
#include "xml/nodes/QSXMLSceneNumberOptionsNode.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/formats/QSFontDesc.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xml/paragraphs/QSXMLFontAttributes.h"

#include <optional>
#include <string>

namespace {
constexpr const char* kElement = "SceneNumberOptions";
constexpr const char* kNumberScheme = "NumberScheme";
constexpr const char* kShowOnLeft = "ShowNumbersOnLeft";
constexpr const char* kShowOnRight = "ShowNumbersOnRight";
constexpr const char* kLeftLocation = "LeftLocation";
constexpr const char* kRightLocation = "RightLocation";
constexpr const char* kSuffixSchemeText = "1A";
constexpr const char* kPrefixSchemeText = "A2";

std::optional<bool> ReadFlag(const QSXMLReadNode& element, const char* name) {
    const std::string text = element.GetAttribute(name);
    // Keeps an unreadable text apart from a real "No": BoolFromText with its fallback would give
    // false for both.
    if (!QSXMLUtils::IsBoolText(text))
        return std::nullopt;
    return QSXMLUtils::BoolFromText(text, false);
}

// A location of 0 is a value like any other and comes back as an optional holding 0, not as an
// empty one.
std::optional<int> ReadLocation(const QSXMLReadNode& element, const char* name) {
    unsigned points = 0;
    if (!QSStringUtils::ParseMeasurementPoints(element.GetAttribute(name), points))
        return std::nullopt;
    return static_cast<int>(points);
}
} // namespace

void QSXMLSceneNumberOptionsNode::Write() {
    QSXMLNewNode element(mXML, kElement);
    const int scheme = mManager.GetNumberScheme();
    // With any other scheme no attribute is written, and Read then leaves the scheme of its
    // manager alone.
    if (scheme == QSSceneNumberMgr::kSuffixScheme)
        element.SetAttribute(kNumberScheme, kSuffixSchemeText);
    else if (scheme == QSSceneNumberMgr::kPrefixScheme)
        element.SetAttribute(kNumberScheme, kPrefixSchemeText);
    element.SetAttribute(kShowOnLeft, QSXMLUtils::BoolToText(mManager.GetShowNumbersOnLeft()));
    element.SetAttribute(kShowOnRight, QSXMLUtils::BoolToText(mManager.GetShowNumbersOnRight()));
    // The manager holds points and the file inches: 72 points are written as one inch.
    // ReadLocation turns them back into points.
    element.SetAttribute(kLeftLocation,
                         QSStringUtils::FormatPointsAsInches(mManager.GetLeftLocation()));
    element.SetAttribute(kRightLocation,
                         QSStringUtils::FormatPointsAsInches(mManager.GetRightLocation()));
    QSXMLFontAttributes::WriteFontSpec(mXML, QSFontDesc(mManager.GetFontSpec()));
}

void QSXMLSceneNumberOptionsNode::Read() {
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid())
        return;
    const std::string scheme = element.GetAttribute(kNumberScheme);
    if (scheme == kSuffixSchemeText)
        mManager.SetNumberScheme(QSSceneNumberMgr::kSuffixScheme);
    else if (scheme == kPrefixSchemeText)
        mManager.SetNumberScheme(QSSceneNumberMgr::kPrefixScheme);
    // The condition asks whether a value was read, not what it is: "No" gives an optional holding
    // false, and the setter is called with false.
    if (const std::optional<bool> show = ReadFlag(element, kShowOnLeft))
        mManager.SetShowNumbersOnLeft(*show);
    if (const std::optional<bool> show = ReadFlag(element, kShowOnRight))
        mManager.SetShowNumbersOnRight(*show);
    if (const std::optional<int> points = ReadLocation(element, kLeftLocation))
        mManager.SetLeftLocation(*points);
    if (const std::optional<int> points = ReadLocation(element, kRightLocation))
        mManager.SetRightLocation(*points);
    QSFontDesc read;
    QSXMLFontAttributes::ReadFontSpec(mXML, read);
    // The font read is laid over a copy of the manager's present one, so that parts the element
    // leaves out keep their values. The manager gets the result in a single call.
    QSFontSpec font = mManager.GetFontSpec();
    QSXMLFontAttributes::ApplyFontDesc(font, read);
    mManager.SetFontSpec(font);
}
