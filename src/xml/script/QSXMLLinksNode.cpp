/*
 * Saves a run's links to list items as "Link" children of "Links", and reads each back into the
 * run of the pending paragraph by its identifier.
 */
#include "xml/script/QSXMLLinksNode.h"

#include "core/base/QSUUID.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSNotificationCenter.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/text/QSSPText.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/script/QSXMLSPRunText.h"
#include "xmltree/QSXML.h"

#include <memory>
#include <set>

namespace {
constexpr const char* kListItem = "ListItem";
}

// Links that no longer resolve do not count, matching Write, which leaves them out; a run with
// only such links would give an empty "Links".
bool QSXMLLinksNodeWriter::HasLinksToWrite(QSSPParagraphRun& run) {
    bool any = false;
    run.VisitLinks([&any](qs::link::SPLink<QSListItem>& link) { any = any || link.Resolve(); });
    return any;
}

QSXMLLinksNodeWriter::QSXMLLinksNodeWriter(QSXML& xml, QSSPParagraphRun& run)
    : QSXMLNodeWriter(xml, "Links"), mRun(run) {}

void QSXMLLinksNodeWriter::Write() {
    // In the order of the identifiers: the map's own order depends on the order the links were
    // made in, and would turn round at every save and open.
    std::set<QSUUID> cards;
    // The set also folds several links to one card into a single "Link".
    mRun.VisitLinks([&cards](qs::link::SPLink<QSListItem>& link) {
        if (const std::shared_ptr<QSListItem> card = link.Resolve())
            cards.insert(card->GetUUID());
    });
    for (const QSUUID& card : cards) {
        QSXMLNewNode node(GetXML(), "Link");
        node.SetAttribute("Type", kListItem);
        node.SetAttribute("Id", QSUUIDTools::ToString(card));
    }
}

void QSXMLLinkNodeReader::ReadAttributes() {
    // Holds notifications back until the function returns, so it must stand before the run is
    // fetched or made.
    const QSNotificationFilterScope letNothingThrough;
    // The run is made even if the "Type" check below then turns the link away.
    QSSPParagraphRun* run = mText.GetOrCreateRunAt(mText.GetPendingParagraphStart());
    QSXML& xml = GetXML();
    if (xml.GetAttribute("Type") != kListItem)
        return;
    const QSUUID card = QSUUIDTools::FromString(xml.GetAttribute("Id"));
    QSSPText& text = mText.GetSPText();
    // The card itself is not looked up here. The lock gives null unless a shared pointer owns the
    // text.
    run->KeepLink(std::static_pointer_cast<QSSPText>(text.weak_from_this().lock()), card);
}
