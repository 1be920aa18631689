/*
 * Moves the revision sets and their display settings between the manager and the tree. Order
 * matters in reading: the collection reader empties and refills the sets first, and only then can
 * the "ActiveSet" identifier be looked up among them. Writing goes the other way, from the stored
 * index to an identifier. Settings that do not read fall back to defaults, while a "Revision"
 * without a usable identifier is dropped.
 */
#include "xml/nodes/QSXMLRevisionsNode.h"

#include "core/strings/QSStringUtils.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/revisions/QSRevisionPageColors.h"
#include "xml/base/QSXMLCollectionReader.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xmltree/QSXML.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

constexpr const char* kRevisions = "Revisions";
constexpr const char* kRevision = "Revision";

// The display modes by their number.
constexpr std::array<std::string_view, 5> kShownNames = {"Active", "Last", "All", "LastFull",
                                                         "None"};

// A word's position in the table is its mode, so "All" gives 2. The match is exact: "all" or an
// empty text gives kActive.
int32_t ShownFromText(const std::string& text) {
    for (size_t mode = 0; mode < kShownNames.size(); ++mode)
        if (text == kShownNames[mode])
            return static_cast<int32_t>(mode);
    return QSRevisionMgr::kActive;
}

std::string ShownToText(int32_t shown) {
    // The range is checked before the cast to an index: -1 or 5 would otherwise reach outside the
    // five names. Both are written as the word for kActive.
    if (shown < 0 || shown >= static_cast<int32_t>(kShownNames.size()))
        shown = QSRevisionMgr::kActive;
    return std::string(kShownNames[static_cast<size_t>(shown)]);
}

// Appends each usable "Revision" to the manager, whose sets it empties first.
class QSXMLRevisionDefinitionCollectionNodeReader : public QSXMLCollectionReader {
public:
    QSXMLRevisionDefinitionCollectionNodeReader(QSXML& xml, QSRevisionMgr& manager)
        : QSXMLCollectionReader(xml), mManager(manager) {
        // Merely creating the reader drops the old sets, even when no "Revision" follows. Read
        // therefore creates it only after it has found the "Revisions" element.
        mManager.GetRevisions()->clear();
    }

protected:
    void ReadItem() override {
        const QSXML& xml = GetXML();
        const int id = QSStringUtils::ToInt(xml.GetAttribute("ID"));
        // The first set with an identifier wins, and later ones with the same are skipped:
        // identifiers 3, 3, 0, 5 leave the sets 3 and 5. The left test runs first, so zero and
        // negative numbers never enter mIDs.
        if (id <= 0 || !mIDs.insert(id).second)
            return;
        QSRevisionObject revision;
        revision.SetID(id);
        std::string name = xml.GetAttribute("Name");
        // Replaced before the page colour is chosen, because the default colour below is looked up
        // by this name.
        if (name.empty())
            name = "Revision";
        revision.SetName(name);
        const std::string pageColor = xml.GetAttribute("PageColor");
        // A colour that reads well is still refused when it is not one of the page colours. The
        // text colour further down has no such limit.
        const bool usable = QSXMLUtils::IsColorText(pageColor) &&
                            IsRevisionPageColor(QSXMLUtils::ColorFromText(pageColor));
        revision.SetPageColor(usable ? QSXMLUtils::ColorFromText(pageColor)
                                     : QSXMLRevisionsNode::GetDefaultPageColor(name));
        const std::string color = xml.GetAttribute("Color");
        revision.SetTextColor(QSXMLUtils::IsColorText(color) ? QSXMLUtils::ColorFromText(color)
                                                             : QSRevisionObject::kDefaultTextColor);
        revision.SetStyle(
            static_cast<int32_t>(QSXMLUtils::StyleFromText(xml.GetAttribute("Style"))));
        const std::string mark = xml.GetAttribute("Mark");
        revision.SetMark(mark.empty() ? "*" : mark);
        revision.SetFullRevision(QSXMLUtils::BoolFromText(xml.GetAttribute("FullRevision"), false));
        mManager.GetRevisions()->push_back(revision);
    }

private:
    QSRevisionMgr& mManager;
    // The identifiers taken so far, so that a file of many sets is read in one pass.
    std::unordered_set<int> mIDs;
};

} // namespace

// Looks for each table word anywhere in the name, even inside a longer word: "Evergreen" matches
// "green". When several words fit, the table's order decides and not their place in the name, so
// "Green then Pink" gives pink.
QSColor QSXMLRevisionsNode::GetDefaultPageColor(const std::string& name) {
    // In the order of the page-colour table, White left out: "pink" is found before "green".
    std::string lowered = name;
    QSStringUtils::ToLower(lowered);
    const std::vector<QSRevisionPageColor>& colors = GetRevisionPageColors();
    for (size_t index = 1; index < colors.size(); ++index) {
        std::string word = colors[index].mName;
        QSStringUtils::ToLower(word);
        if (lowered.find(word) != std::string::npos)
            return colors[index].mColor;
    }
    return GetRevisionPageColorAt(0);
}

void QSXMLRevisionsNode::Write() {
    QSXMLNewNode revisions(mXML, kRevisions);
    revisions.SetAttribute("RevisionMode", QSXMLUtils::BoolToText(mManager.GetRevisionMode()));
    revisions.SetAttribute("ShowPageColor", QSXMLUtils::BoolToText(mManager.GetShowPageColor()));
    // The stored index, not repaired: saving never adds a set. An index outside the list writes
    // -1, which reads back as the first set, as the repair would have chosen.
    const int32_t activeID = mManager.GetRevisionIDAt(mManager.GetStoredActiveRevisionIndex());
    revisions.SetAttribute("ActiveSet", QSStringUtils::FromInt(activeID));
    revisions.SetAttribute("Location",
                           QSStringUtils::FormatPointsAsInches(mManager.GetMarkLocation()));
    revisions.SetAttribute("RevisionsShown", ShownToText(mManager.GetRevisionsShown()));
    for (const QSRevisionObject& set : *mManager.GetRevisions()) {
        // Closes at the end of each turn, so that the next "Revision" lands beside it and not
        // inside it.
        QSXMLNewNode revision(mXML, kRevision);
        revision.SetAttribute("ID", QSStringUtils::FromInt(set.GetID()));
        revision.SetAttribute("Name", set.GetName());
        revision.SetAttribute("PageColor", QSXMLUtils::ColorToText(set.GetPageColor()));
        revision.SetAttribute("Color", QSXMLUtils::ColorToText(set.GetTextColor()));
        revision.SetAttribute("Style",
                              QSXMLUtils::StyleToText(static_cast<uint32_t>(set.GetStyle())));
        revision.SetAttribute("Mark", set.GetMark());
        revision.SetAttribute("FullRevision", QSXMLUtils::BoolToText(set.IsFullRevision()));
    }
}

void QSXMLRevisionsNode::Read() {
    const QSXMLReadNode revisions(mXML, kRevisions);
    if (!revisions.IsValid())
        return;
    QSXMLRevisionDefinitionCollectionNodeReader(mXML, mManager).ReadCollection(kRevision);
    mManager.SetRevisionsShown(ShownFromText(revisions.GetAttribute("RevisionsShown")));
    const bool revisionMode =
        QSXMLUtils::BoolFromText(revisions.GetAttribute("RevisionMode"), false);
    mManager.SetRevisionMode(revisionMode);
    // Without a readable value of its own, showing the page colour follows the revision mode just
    // read: "RevisionMode" of "Yes" alone turns both on.
    mManager.SetShowPageColor(
        QSXMLUtils::BoolFromText(revisions.GetAttribute("ShowPageColor"), revisionMode));
    // Turns the identifier into a position in the list just read: with the sets 4, 7 and 9, an
    // "ActiveSet" of 7 gives 1. An identifier no set has gives a negative index, and position 0 is
    // used instead.
    const int active =
        mManager.FindRevisionIndex(QSStringUtils::ToInt(revisions.GetAttribute("ActiveSet")));
    mManager.SetActiveRevisionIndex(active < 0 ? 0 : active);
    unsigned location = QSRevisionMgr::kDefaultMarkLocation;
    // The default is assigned again on failure, so the result does not depend on what a failed
    // parse leaves in the variable.
    if (!QSStringUtils::ParseMeasurementPoints(revisions.GetAttribute("Location"), location))
        location = QSRevisionMgr::kDefaultMarkLocation;
    mManager.SetMarkLocation(static_cast<int32_t>(location));
}
