/*
 * Stores the tracking state and the writer markup entries together in one element. Write puts out
 * both at once, while reading is split into ReadMarkups and ReadState, which each look the element
 * up for themselves, so that a loader can run them at different moments.
 */
#include "xml/nodes/QSWriterMarkupNode.h"

#include "core/base/QSUUID.h"
#include "core/documents/QSChangeTracker.h"
#include "script/document/QSWriterMarkups.h"
#include "xml/base/QSXMLCollectionReader.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xmltree/QSXML.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* kWriterMarkup = "WriterMarkup";
constexpr const char* kState = "State";
constexpr const char* kMarkup = "Markup";
constexpr const char* kId = "Id";
constexpr const char* kType = "Type";
constexpr const char* kWriterId = "WriterId";

constexpr const char* kOn = "On";
constexpr const char* kPaused = "Paused";
constexpr const char* kOff = "Off";

constexpr uint8_t kTracking = 1;

const char* StateText(uint8_t state) {
    if (state == kTracking)
        return kOn;
    // Any state other than tracking or suspended is written as "Off".
    return state == QSChangeTracker::kSuspended ? kPaused : kOff;
}

uint8_t StateFromText(const std::string& text) {
    if (text == kOn)
        return kTracking;
    // The comparison is exact: "on" in lower case is neither known word and gives 0, which is off.
    return text == kPaused ? QSChangeTracker::kSuspended : 0;
}

// Sets the entry of every "Markup" whose "Id" is a UUID; the others could name no mark.
class QSMarkupCollectionReader : public QSXMLCollectionReader {
public:
    QSMarkupCollectionReader(QSXML& xml, QSWriterMarkups& markups)
        : QSXMLCollectionReader(xml), mMarkups(markups) {}

protected:
    // Runs with the cursor on one "Markup", so the attributes read here are that item's own.
    void ReadItem() override {
        const QSXML& xml = GetXML();
        QSUUID id;
        if (QSUUIDTools::FromString(xml.GetAttribute(kId), id))
            mMarkups.SetMarkup(id, xml.GetAttribute(kType), xml.GetAttribute(kWriterId));
    }

private:
    QSWriterMarkups& mMarkups;
};

} // namespace

void QSWriterMarkupNode::Write() {
    QSXMLNewNode element(mXML, kWriterMarkup);
    element.SetAttribute(kState, StateText(mTracker.GetTrackingState()));
    // Each "Markup" ends with its pass of the loop, so that the next one becomes its sibling
    // inside the element opened above.
    for (const auto& [id, entry] : mMarkups.GetEntries()) {
        QSXMLNewNode markup(mXML, kMarkup);
        markup.SetAttribute(kId, QSUUIDTools::ToString(id));
        markup.SetAttribute(kType, entry.mType);
        markup.SetAttribute(kWriterId, entry.mWriterID);
    }
}

void QSWriterMarkupNode::ReadMarkups() {
    // This node must stay alive during ReadCollection, which looks for the "Markup" children of
    // the element it stands on.
    const QSXMLReadNode element(mXML, kWriterMarkup);
    if (element.IsValid())
        QSMarkupCollectionReader(mXML, mMarkups).ReadCollection(kMarkup);
}

void QSWriterMarkupNode::ReadState() {
    const QSXMLReadNode element(mXML, kWriterMarkup);
    if (element.IsValid())
        mTracker.SetTrackingState(StateFromText(mXML.GetAttribute(kState)));
}
