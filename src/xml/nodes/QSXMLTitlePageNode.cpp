/*
 * Keeps a title page in one element by running a separate node for header and footer, paragraphs
 * and view state, each on the same cursor.
 */
#include "xml/nodes/QSXMLTitlePageNode.h"

#include "enginetext/pages/QSMultiPageText.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/nodes/QSXMLHeaderFooterNode.h"
#include "xml/nodes/QSXMLTextStateNode.h"
#include "xml/paragraphs/QSXMLText.h"

namespace {

constexpr const char* kElement = "TitlePage";
constexpr const char* kContent = "Content";

} // namespace

void QSXMLTitlePageNode::Write() {
    const QSXMLNewNode element(mXML, kElement);
    QSXMLHeaderFooterNode(mTitlePage.GetHeaderMgr(), mXML).Write();
    QSXMLText(mXML, mTitlePage, nullptr).Save(kContent, {});
    QSXMLTextStateNode(mXML, mTitlePage).Write();
}

void QSXMLTitlePageNode::Read() {
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid())
        return;
    QSXMLHeaderFooterNode(mTitlePage.GetHeaderMgr(), mXML).Read();
    QSXMLText(mXML, mTitlePage, nullptr).Read(kContent);
    // Has to follow the paragraphs: a saved selection is cut to the text's end, so set on a still
    // empty page it would be lost.
    QSXMLTextStateNode(mXML, mTitlePage).Read();
}
