/*
 * Turns tab stops into "Tabstop" elements and back. The writer takes the name of a kind from the
 * same table in which the reader looks it up, so the two directions agree. Reading gathers the
 * usable stops in a local vector first and only then exchanges them for those the paragraph holds.
 */
#include "xml/paragraphs/QSXMLTabStopsNode.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeSpec.h"
#include "xml/base/QSXMLNewNode.h"
#include "xmltree/QSXML.h"

#include <array>
#include <string_view>

namespace {
constexpr const char* kPosition = "Position";
constexpr const char* kType = "Type";
// The names of the kinds 1 to 4, in order.
constexpr std::array<std::string_view, 4> kTypeNames = {"Left", "Center", "Right", "Decimal"};
} // namespace

void QSXMLTabStopsNodeWriter::Write() {
    for (const QSTabstop& stop : mStops)
        WriteTabstop(stop);
}

void QSXMLTabStopsNodeWriter::WriteTabstop(const QSTabstop& stop) {
    QSXMLNewNode element(GetXML(), "Tabstop");
    element.SetAttribute(kPosition, QSStringUtils::FormatPointsAsInches(stop.GetPosition()));
    element.SetAttribute(kType, TypeToString(stop.GetKind()));
}

std::string QSXMLTabStopsNodeWriter::TypeToString(int kind) {
    // Keeps the index inside the table, which relies on the kinds from kLeft to kDecimal being
    // consecutive: kLeft gives index 0, "Left".
    if (kind < QSTabstop::kLeft || kind > QSTabstop::kDecimal)
        return std::string();
    return std::string(kTypeNames[static_cast<size_t>(kind - QSTabstop::kLeft)]);
}

void QSXMLTabStopCollectionNodeReader::ReadItem() {
    const int position = ReadPosition();
    const int kind = ReadType();
    // Position 0 is a usable stop, which is why a failed position is -1 and not 0.
    if (position != -1 && kind != 0)
        mStops.emplace_back(position, kind, true);
}

int QSXMLTabStopCollectionNodeReader::ReadPosition() const {
    unsigned points = 0;
    if (!QSStringUtils::ParseMeasurementPoints(GetXML().GetAttribute(kPosition), points))
        return -1;
    return static_cast<int>(points);
}

int QSXMLTabStopCollectionNodeReader::ReadType() const {
    const std::string text = GetXML().GetAttribute(kType);
    // The index counts up from kLeft, so "Right" at index 2 gives kind 3; "right" matches nothing
    // and gives 0.
    for (size_t index = 0; index < kTypeNames.size(); ++index)
        if (text == kTypeNames[index])
            return QSTabstop::kLeft + static_cast<int>(index);
    return 0;
}

void QSXMLTabStopsNodeReader::ReadElement() {
    std::vector<QSTabstop> stops;
    QSXMLTabStopCollectionNodeReader(GetXML(), stops).Read();
    // The position at the text's end lies in its last paragraph. With no usable stop in the
    // element the vector is empty, and the paragraph ends up without stops.
    ReplaceTabStops(mText, stops, QSRangeSpec(mText.GetTextLength()));
}

void QSXMLTabStopsNodeReader::ReplaceTabStops(QSRozavText& text,
                                              const std::vector<QSTabstop>& stops,
                                              const QSRangeSpec& range) {
    // A stop of kind 0 takes the stop at its position away.
    for (QSTabstop held : text.Formats().GetTabStops(range)) {
        // This is a copy that keeps its position, which tells SetTabStop what to take away.
        held.SetKind(0);
        text.Formats().SetTabStop(held, range);
    }
    // Must follow the removal, or a new stop at the position of an old one would be taken away
    // again.
    for (const QSTabstop& stop : stops)
        text.Formats().SetTabStop(stop, range);
}
