/*
 * Stores the target length as the whole text of one element and passes it back to the script only
 * when that text reads as a number that is not negative.
 */
#include "xml/nodes/QSXMLTargetScriptLengthNode.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "script/document/QSScript.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"

namespace {
constexpr const char* kElement = "TargetScriptLength";
} // namespace

void QSXMLTargetScriptLengthNode::Write() {
    QSXMLNewNode element(mXML, kElement);
    element.AddText(QSStringUtils::FromInt(mScript.GetTargetScriptLength()));
}

void QSXMLTargetScriptLengthNode::Read() {
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid())
        return;
    // The script keeps its length for 0; a text without a number reads as -1.
    const int pages = QSStringUtils::ToInt(element.GetText());
    // "120" sets 120, while "abc" reads as -1 and stops here.
    if (pages >= 0)
        mScript.SetTargetScriptLength(pages);
}
