#include "xml/script/QSXMLSPEmbeddedRefNodeWriter.h"

#include "enginetext/embedded/QSEmbeddedNestingScope.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/QSEmbeddedRef.h"
#include "xml/script/QSSPXMLText.h"
#include "xml/script/QSXMLScratchScript.h"

#include <algorithm>
#include <utility>

namespace range = qs::textinterface::range;

QSXMLSPEmbeddedRefNodeWriter::QSXMLSPEmbeddedRefNodeWriter(QSXML& xml,
                                                           const std::string& elementName,
                                                           QSSPText& text,
                                                           std::shared_ptr<QSEmbeddedRef> object,
                                                           QSXMLChangeTracking* tracking)
    : QSXMLNodeWriter(xml, elementName), mText(text), mObject(std::move(object)),
      mTracking(tracking) {}

void QSXMLSPEmbeddedRefNodeWriter::WriteText(QSRozavText& text, int length) {
    const QSEmbeddedNestingScope level;
    const QSXMLScratchScript scratch(mText);
    QSSPText& paragraphs = scratch.GetText();
    if (length <= 0) {
        paragraphs.Elements().ApplyElementType(QSElement::kSceneHeading, QSRangeSpec(0, 0));
        length = 0;
    } else {
        // Pasted whole, with its trailing blanks: an empty last paragraph is a paragraph. What
        // follows the length is left unwritten rather than removed: removing a final return
        // would give the paragraph before it the format of the one after.
        paragraphs.PasteText(text, range::DOCUMENT, false, false, 0);
        length = std::min(length, paragraphs.GetTextLength());
    }
    QSSPXMLText(GetXML(), paragraphs, mTracking).SaveParagraphs(length);
}
