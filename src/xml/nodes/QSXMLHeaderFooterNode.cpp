#include "xml/nodes/QSXMLHeaderFooterNode.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xml/paragraphs/QSXMLText.h"
#include "xmltree/QSXML.h"

#include <memory>
#include <string>

namespace {

constexpr const char* kElement = "HeaderAndFooter";
constexpr const char* kHeader = "Header";
constexpr const char* kFooter = "Footer";

struct Flag {
    const char* name;
    bool (QSHeaderMgr::*get)() const;
    void (QSHeaderMgr::*set)(bool);
};

constexpr Flag kFlags[] = {
    {"HeaderVisible", &QSHeaderMgr::GetDrawHeader, &QSHeaderMgr::SetDrawHeader},
    {"HeaderFirstPage", &QSHeaderMgr::GetHeaderOnFirstPage, &QSHeaderMgr::SetHeaderOnFirstPage},
    {"FooterVisible", &QSHeaderMgr::GetDrawFooter, &QSHeaderMgr::SetDrawFooter},
    {"FooterFirstPage", &QSHeaderMgr::GetDrawFooterOnFirstPage,
     &QSHeaderMgr::SetDrawFooterOnFirstPage},
};

// The paragraphs of the text, or of an empty text when there is none, as the named element.
void WriteText(QSXML& xml, QSRozavText* text, const char* elementName) {
    std::unique_ptr<QSRozavText> empty;
    if (text == nullptr) {
        empty = std::make_unique<QSRozavText>(nullptr, nullptr, nullptr, false);
        text = empty.get();
    }
    QSXMLText(xml, *text, nullptr).Save(elementName, {});
}

void ClearText(QSRozavText* text) {
    if (text != nullptr && text->GetTextLength() > 0)
        text->Editing().RemoveText(QSDocumentRangeSpec());
}

} // namespace

void QSXMLHeaderFooterNode::Write() {
    const QSXMLNewNode element(mXML, kElement);
    WriteAttributes();
    WriteText(mXML, mManager.GetHeaderText(), kHeader);
    WriteText(mXML, mManager.GetFooterText(), kFooter);
}

void QSXMLHeaderFooterNode::WriteAttributes() {
    for (const Flag& flag : kFlags)
        mXML.SetAttribute(flag.name, QSXMLUtils::BoolToText((mManager.*flag.get)()));
    mXML.SetAttribute("StartingPage", mManager.GetFirstPage() + 1);
}

void QSXMLHeaderFooterNode::Read() {
    ClearTexts();
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid())
        return;
    ReadAttributes();
    QSXMLText(mXML, mManager.GetOrMakeHeaderText(), nullptr).Read(kHeader);
    QSXMLText(mXML, mManager.GetOrMakeFooterText(), nullptr).Read(kFooter);
}

void QSXMLHeaderFooterNode::ReadAttributes() {
    for (const Flag& flag : kFlags) {
        const std::string text = mXML.GetAttribute(flag.name);
        if (QSXMLUtils::IsBoolText(text))
            (mManager.*flag.set)(QSXMLUtils::BoolFromText(text, false));
    }
    // The file counts pages from 1 and the manager from 0; a missing or unreadable number is
    // the first page.
    const int startingPage = QSStringUtils::ToInt(mXML.GetAttribute("StartingPage"));
    mManager.SetFirstPage(startingPage >= 0 ? startingPage - 1 : 0);
}

void QSXMLHeaderFooterNode::ClearTexts() {
    ClearText(mManager.GetHeaderText());
    ClearText(mManager.GetFooterText());
}
