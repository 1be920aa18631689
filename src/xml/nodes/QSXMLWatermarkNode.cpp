/*
 * Moves a watermark between its model object and one XML element, part by part: attributes, text,
 * names and image. Writing puts out the element of each part even when the part is empty, while
 * reading changes a part only when its attribute or child is there. The scoped node objects step
 * the cursor into an element and back out, so the private helpers must run while Write or Read
 * still holds its element open.
 */
#include "xml/nodes/QSXMLWatermarkNode.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "enginetext/pages/QSWatermark.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/paragraphs/QSXMLText.h"
#include "xmltree/QSXML.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kElement = "Watermarking";
constexpr const char* kOpacity = "Opacity";
constexpr const char* kPosition = "Position";
constexpr const char* kDynamicContent = "DynamicContent";
constexpr const char* kDistribution = "Distribution";
constexpr const char* kName = "Name";
constexpr const char* kWatermarkImage = "WatermarkImage";
constexpr const char* kHeight = "Height";

// Whether the cursor's element has a child element of the name; the cursor stays.
bool HasChild(QSXML& xml, const char* name) {
    const QSXMLReadNode child(xml, name);
    return child.IsValid();
}
} // namespace

void QSXMLWatermarkNode::Write() {
    const QSXMLNewNode element(mXML, kElement);
    WriteAttributes();
    WriteContent();
    WriteDistribution();
    WriteImage();
}

void QSXMLWatermarkNode::WriteAttributes() {
    mXML.SetAttribute(kOpacity, QSStringUtils::FromInt(mWatermark.GetOpacity()));
    mXML.SetAttribute(kPosition, mWatermark.GetPosition());
}

void QSXMLWatermarkNode::WriteContent() {
    QSXMLText(mXML, mWatermark.GetText(), nullptr).Save(kDynamicContent, {});
}

void QSXMLWatermarkNode::WriteDistribution() {
    const QSXMLNewNode distribution(mXML, kDistribution);
    for (const std::string& name : mWatermark.GetDistribution()) {
        QSXMLNewNode entry(mXML, kName);
        entry.AddText(name);
    }
}

void QSXMLWatermarkNode::WriteImage() {
    QSXMLNewNode image(mXML, kWatermarkImage);
    image.SetAttribute(kHeight, QSStringUtils::FromInt(mWatermark.GetImageHeight()));
    // Without image data the element still stands with its height, but has no text.
    if (!mWatermark.GetImageData().empty())
        image.AddText(mWatermark.GetImageData());
}

bool QSXMLWatermarkNode::IsOwnForm(QSXML& xml) {
    const QSXMLReadNode element(xml, kElement);
    if (!element.IsValid())
        return false;
    // One hit is enough: an element with nothing but an Opacity attribute counts, and one with
    // none of these five names does not.
    return xml.HasAttribute(kOpacity) || xml.HasAttribute(kPosition) ||
           HasChild(xml, kDynamicContent) || HasChild(xml, kDistribution) ||
           HasChild(xml, kWatermarkImage);
}

void QSXMLWatermarkNode::Read() {
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid())
        return;
    ReadAttributes();
    ReadContent();
    ReadDistribution();
    ReadImage();
}

void QSXMLWatermarkNode::ReadAttributes() {
    // Presence is tested, not the value, so an Opacity of "0" is applied while a missing one
    // leaves the model's opacity.
    if (mXML.HasAttribute(kOpacity))
        mWatermark.SetOpacity(QSStringUtils::ToInt(mXML.GetAttribute(kOpacity)));
    if (mXML.HasAttribute(kPosition))
        mWatermark.SetPosition(mXML.GetAttribute(kPosition));
}

void QSXMLWatermarkNode::ReadContent() {
    QSRozavText& text = mWatermark.GetText();
    // This comes before the removal below, so that an element without the child does not cost the
    // watermark its present text.
    if (!HasChild(mXML, kDynamicContent))
        return;
    if (text.GetTextLength() > 0)
        text.Editing().RemoveText(QSDocumentRangeSpec());
    QSXMLText(mXML, text, nullptr).Read(kDynamicContent);
}

void QSXMLWatermarkNode::ReadDistribution() {
    const QSXMLReadNode distribution(mXML, kDistribution);
    if (!distribution.IsValid())
        return;
    // The names are gathered first and set in one call: a Distribution element without Name
    // children sets an empty list, while a missing element keeps the old one.
    std::vector<std::string> names;
    if (mXML.MoveToChild(kName)) {
        do {
            names.push_back(mXML.GetText());
        } while (mXML.MoveToNextSibling(kName));
        // The step up belongs to this branch alone: without a Name child the cursor is still on
        // Distribution, and moving up would leave it one level too high.
        mXML.MoveToParent();
    }
    mWatermark.SetDistribution(std::move(names));
}

void QSXMLWatermarkNode::ReadImage() {
    const QSXMLReadNode image(mXML, kWatermarkImage);
    if (!image.IsValid())
        return;
    // Once the element exists, height and data are both set without a further test, so its text
    // replaces earlier image data even when there is none.
    mWatermark.SetImageHeight(QSStringUtils::ToInt(image.GetAttribute(kHeight)));
    mWatermark.SetImageData(image.GetText());
}
