#include "xml/nodes/QSXMLElementNodeReader.h"

#include "core/geometry/QSRoundToInt.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "script/elements/QSElementList.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/formats/QSStyleSheetID.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xml/paragraphs/QSXMLFontAttributes.h"
#include "xml/paragraphs/QSXMLParagraphAttributes.h"
#include "xmltree/QSXML.h"

namespace {

// A child that is missing has no attributes: the handle of a missing child would read its
// parent's.
std::string AttributeOf(const QSXMLReadNode& child, const char* name) {
    return child.IsValid() ? child.GetAttribute(name) : std::string();
}

const char* const kAction = "Action";

} // namespace

void QSXMLElementNodeReader::ReadItem() {
    QSElement read;
    read.SetName(ReadType());
    if (read.GetLocalizedName().empty())
        return;
    QSElement element = FindOrCreateElement(read);
    ReadFontSpec(element);
    ReadParagraphSpec(element);
    ReadBehavior(element);
    ReadOutline(element);
    StoreElement(element);
}

std::string QSXMLElementNodeReader::ReadType() const {
    return GetXML().GetAttribute("Type");
}

QSElement QSXMLElementNodeReader::FindOrCreateElement(const QSElement& read) const {
    const std::string shown = read.GetLocalizedName();
    if (const QSElement* same = FindElement(read.GetType(), shown))
        return *same;
    if (const QSElement* basic = FindBasicElementShownAs(shown))
        return *basic;
    // Without an Action element to start from, a new element starts from the defaults.
    const QSElement* action = mElements.GetAction();
    QSElement created = action != nullptr ? *action : QSElement();
    created.SetName(read.GetName());
    created.SetShortcut(std::string());
    created.SetWinShortcut(std::string());
    created.SetReturnKey(kAction);
    created.SetPaginateAs(kAction);
    created.GetParagraphSpec().SetStyleSheetID(QSStyleSheetID());
    return created;
}

void QSXMLElementNodeReader::ReadFontSpec(QSElement& element) const {
    QSFontDesc desc;
    QSXMLFontAttributes::ReadFontSpec(GetXML(), desc);
    QSXMLFontAttributes::ApplyFontDesc(element.GetFontSpec(), desc);
}

void QSXMLElementNodeReader::ReadParagraphSpec(QSElement& element) const {
    QSParagraphDesc desc;
    {
        const QSXMLReadNode paragraphSpec(GetXML(), "ParagraphSpec");
        if (paragraphSpec.IsValid())
            QSXMLParagraphAttributes(GetXML()).Read(desc);
    }
    QSParagraphSpec& spec = element.GetParagraphSpec();
    if (desc.IsStyleSheetIDValid())
        spec.SetStyleSheetID(desc.GetStyleSheetID());
    if (desc.IsLeftIndentValid())
        spec.SetLeftIndent(desc.GetLeftIndent());
    if (desc.IsRightIndentValid())
        spec.SetRightIndent(desc.GetRightIndent());
    if (desc.IsFirstIndentValid())
        spec.SetFirstIndent(desc.GetFirstIndent());
    // Without a font size the product cannot be divided back; the element keeps its space.
    const int32_t size = element.GetFontSpec().GetSize();
    if (desc.IsSpaceBeforeValid() && size > 0)
        spec.SetSpaceBefore(QSRoundToInt(static_cast<double>(desc.GetSpaceBefore()) / size));
    if (desc.IsLeadingValid())
        spec.SetLeading(desc.GetLeading());
    if (desc.IsSpacingValid())
        spec.SetSpacing(desc.GetSpacing());
    if (desc.IsPageBreakValid())
        spec.SetNewPage(desc.GetNewPage());
    if (desc.IsAlignmentValid())
        spec.SetAlignment(desc.GetAlignment());
}

void QSXMLElementNodeReader::ReadBehavior(QSElement& element) const {
    const QSXMLReadNode behavior(GetXML(), "Behavior");
    const std::string paginateAs = AttributeOf(behavior, "PaginateAs");
    if (!paginateAs.empty()) {
        const QSElement* basic = FindBasicElementShownAs(paginateAs);
        element.SetPaginateAs(basic != nullptr ? basic->GetName() : paginateAs);
    }
    const std::string shortcut = AttributeOf(behavior, "Shortcut");
    if (!shortcut.empty() && !IsShortcutInUse(shortcut))
        element.SetShortcut(shortcut);
    // An empty Windows shortcut reads as the Shortcut, so an element left without one takes
    // its Shortcut now, as it would when read again.
    const std::string winShortcut = AttributeOf(behavior, "WinShortcut");
    if (!winShortcut.empty() && !IsWinShortcutInUse(winShortcut))
        element.SetWinShortcut(winShortcut);
    else if (winShortcut.empty() || element.GetWinShortcut().empty())
        element.SetWinShortcut(element.GetShortcut());
    const std::string returnKey = AttributeOf(behavior, "ReturnKey");
    if (!returnKey.empty())
        element.SetReturnKey(returnKey);
}

void QSXMLElementNodeReader::ReadOutline(QSElement& element) const {
    const QSXMLReadNode outline(GetXML(), "Outline");
    QSParagraphSpec& spec = element.GetParagraphSpec();
    const std::string level = AttributeOf(outline, "Level");
    if (!level.empty())
        spec.SetOutlineLevel(QSStringUtils::ToInt(level));
    const std::string canHide = AttributeOf(outline, "CanHide");
    if (!canHide.empty())
        spec.SetCanHide(QSXMLUtils::BoolFromText(canHide, false));
}

void QSXMLElementNodeReader::StoreElement(const QSElement& element) {
    if (QSElement* same = FindElement(element.GetType(), element.GetLocalizedName())) {
        *same = element;
        return;
    }
    mElements.AppendElement(element);
    // The list's look-ups by type keep their answers until they are rebuilt.
    mElements.RebuildLookups();
}

bool QSXMLElementNodeReader::IsShortcutInUse(const std::string& shortcut) const {
    for (const QSElement& element : mElements.GetElements())
        if (element.GetShortcut() == shortcut)
            return true;
    return false;
}

bool QSXMLElementNodeReader::IsWinShortcutInUse(const std::string& shortcut) const {
    for (const QSElement& element : mElements.GetElements())
        if (element.GetWinShortcut() == shortcut)
            return true;
    return false;
}

QSElement* QSXMLElementNodeReader::FindElement(int32_t type, const std::string& shown) const {
    for (QSElement& element : mElements.GetElements())
        if (element.GetType() == type && element.GetLocalizedName() == shown)
            return &element;
    return nullptr;
}

QSElement* QSXMLElementNodeReader::FindBasicElementShownAs(const std::string& shown) const {
    for (QSElement& element : mElements.GetElements())
        if (element.GetName() != shown && element.GetLocalizedName() == shown)
            return &element;
    return nullptr;
}
