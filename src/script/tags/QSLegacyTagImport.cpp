#include "script/tags/QSLegacyTagImport.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "script/tags/QSTagManager.h"
#include "text/formats/QSFontDesc.h"
#include "xmltree/QSXML.h"

#include <algorithm>
#include <limits>

namespace {

// The text of the current element's first child of the name; empty without one.
std::string ChildText(QSXML& xml, const char* name) {
    if (!xml.MoveToChild(name))
        return std::string();
    std::string text = xml.GetText();
    xml.MoveToParent();
    return text;
}

// The child's text as "%d" reads it; 0 without the child, -1 for a text that is no number.
int ChildInt(QSXML& xml, const char* name) {
    const std::string text = ChildText(xml, name);
    return text.empty() ? 0 : QSStringUtils::ToInt(text);
}

// A colour channel of 0-255 on the 16-bit scale.
int Channel(QSXML& xml, const char* name) {
    return std::clamp(ChildInt(xml, name), 0, 255) * 256;
}

// Keeps the cursor where it was however the reading ends.
class CursorScope {
public:
    explicit CursorScope(QSXML& xml) : mXML(xml), mNode(xml.GetCurrentNode()) {}
    ~CursorScope() { mXML.SetCurrentNode(mNode); }
    CursorScope(const CursorScope&) = delete;
    CursorScope& operator=(const CursorScope&) = delete;

private:
    QSXML& mXML;
    QSXMLNode* mNode;
};

} // namespace

bool QSLegacyTagImport::ReadDocumentData(QSXML& xml) {
    const CursorScope cursor(xml);
    if (!xml.MoveToChild("UserDocumentData") || !xml.MoveToChild("TaggerDocumentData"))
        return false;
    if (xml.MoveToChild("CategoryList")) {
        ReadCategories(xml);
        xml.MoveToParent();
    }
    if (xml.MoveToChild("ElementList")) {
        ReadElements(xml);
        xml.MoveToParent();
    }
    xml.MoveToParent();
    xml.RemoveChild("TaggerDocumentData");
    mManager.PostDocModified();
    return true;
}

void QSLegacyTagImport::ReadCategories(QSXML& xml) {
    if (!xml.MoveToChild("Category"))
        return;
    do {
        Category category;
        category.mName = ChildText(xml, "Text");
        category.mID = ChildInt(xml, "ID");
        category.mSortOrder = ChildInt(xml, "SortOrder");
        if (xml.MoveToChild("TextColor")) {
            category.mTextColor =
                QSColor(Channel(xml, "red"), Channel(xml, "green"), Channel(xml, "blue"));
            xml.MoveToParent();
        }
        if (xml.MoveToChild("TextStyle")) {
            category.mStyle = (ChildText(xml, "bold") == "1" ? 1 : 0) |
                              (ChildText(xml, "italic") == "1" ? 2 : 0) |
                              (ChildText(xml, "underline") == "1" ? 4 : 0);
            xml.MoveToParent();
        }
        mCategories.push_back(category);
    } while (xml.MoveToNextSibling("Category"));
    xml.MoveToParent();
}

void QSLegacyTagImport::ReadElements(QSXML& xml) {
    if (!xml.MoveToChild("Element"))
        return;
    do {
        const Element element{ChildText(xml, "Text"), ChildInt(xml, "ElementID"),
                              ChildInt(xml, "Category")};
        mElements.push_back(element);
        if (xml.MoveToChild("Links")) {
            if (xml.MoveToChild("Link")) {
                do
                    mLinks.push_back({element.mElementID, QSStringUtils::ToInt(xml.GetText())});
                while (xml.MoveToNextSibling("Link"));
                xml.MoveToParent();
            }
            xml.MoveToParent();
        }
    } while (xml.MoveToNextSibling("Element"));
    xml.MoveToParent();
}

bool QSLegacyTagImport::ReadParagraphData(QSXML& xml, const QSGenericRange<int>& paragraph) {
    const CursorScope cursor(xml);
    if (!xml.MoveToChild("UserParagraphData") || !xml.MoveToChild("TaggerParagraphData"))
        return false;
    const int paragraphLength = std::max(0, paragraph.end - paragraph.start);
    if (xml.MoveToChild("TaggerElementInstance")) {
        do {
            int offset = ChildInt(xml, "Offset");
            int length = ChildInt(xml, "Length");
            const int element = ChildInt(xml, "ElementID");
            if (length == 0) {
                offset = 0;
                length = paragraphLength;
            }
            // The instance stays inside its paragraph; one that lies outside it is dropped.
            if (offset < 0 || length <= 0 || offset >= paragraphLength)
                continue;
            length = std::min(length, paragraphLength - offset);
            mElementInstances.push_back({element, paragraph.start, offset, length});
        } while (xml.MoveToNextSibling("TaggerElementInstance"));
        xml.MoveToParent();
    }
    xml.MoveToParent();
    xml.RemoveChild("TaggerParagraphData");
    mManager.PostDocModified();
    return true;
}

void QSLegacyTagImport::Apply() {
    for (const Category& category : mCategories) {
        if (const QSTagCategory* found = mManager.FindCategoryByName(category.mName, true)) {
            mCategoryMap[category.mID] = found->GetID();
            continue;
        }
        QSFontDesc look;
        look.SetTextColor(category.mTextColor);
        look.SetStyle(static_cast<std::uint64_t>(category.mStyle));
        const QSUUID id = QSUUIDTools::Generate();
        // A refused category maps nothing: its tags would have no category to show in.
        if (mManager.AddCategory(category.mName, id, look, 0))
            mCategoryMap[category.mID] = id;
    }
    for (const Element& element : mElements) {
        const auto category = mCategoryMap.find(element.mCategoryID);
        if (category == mCategoryMap.end())
            continue;
        const QSTagDefinition* found =
            mManager.FindDefinitionByName(element.mName, category->second, true);
        const QSUUID id =
            found ? found->GetID() : mManager.CreateDefinition(element.mName, category->second);
        if (!id.is_nil())
            mElementMap[element.mElementID] = id;
    }
    for (const Link& link : mLinks) {
        const auto from = mElementMap.find(link.mElementID);
        const auto to = mElementMap.find(link.mLinkedElementID);
        if (from != mElementMap.end() && to != mElementMap.end())
            mManager.AddLink(from->second, to->second);
    }
    for (const ElementInstance& instance : mElementInstances) {
        const auto element = mElementMap.find(instance.mElementID);
        if (element == mElementMap.end())
            continue;
        const int start = instance.mParagraphStart + instance.mOffset;
        mManager.AddTag(element->second, QSGenericRange<int>(start, start + instance.mLength),
                        false);
    }
}
