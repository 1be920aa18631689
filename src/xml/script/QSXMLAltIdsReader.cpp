/*
 * Fills the run at the start of the pending paragraph, walking the "AltId" children itself instead
 * of handing them to the factory.
 */
#include "xml/script/QSXMLAltIdsReader.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "script/runs/QSSPParagraphRun.h"
#include "xml/script/QSXMLSPRunText.h"
#include "xmltree/QSXML.h"

namespace {
constexpr const char* kAltId = "AltId";
}

void QSXMLAltIdsReader::ReadElement() {
    QSXML& xml = GetXML();
    QSSPParagraphRun* run = mText.GetOrCreateRunAt(mText.GetPendingParagraphStart());
    const int current = xml.GetIntAttribute("Current");
    run->SetCurrentAlt(current);
    if (!xml.MoveToChild(kAltId))
        return;
    do {
        run->AddAltId(QSStringUtils::ToInt(xml.GetText()));
    } while (xml.MoveToNextSibling(kAltId));
    // The loop ends among the children; this puts the cursor back on "Alts".
    xml.MoveToParent();
    run->SetCurrentAlt(current);
}
