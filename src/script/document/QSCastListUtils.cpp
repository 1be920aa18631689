#include "script/document/QSCastListUtils.h"

#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpecKinds.h"

#include <vector>

namespace {
constexpr const char* kCastList = "Cast List";
constexpr const char* kGeneral = "General";
} // namespace

void QSCastListUtils::ConvertAutoCastList(bool automatic, const std::string& elementName) {
    if (mScript == nullptr)
        return;
    if (!automatic || elementName != kCastList)
        Restyle(kCastList, kGeneral);
    if (automatic && elementName != kCastList)
        Restyle(elementName, kCastList);
}

void QSCastListUtils::Restyle(const std::string& from, const std::string& to) {
    const QSElementList& elements = mScript->GetElementList();
    const QSElement* source = elements.FindElementByName(from);
    const QSElement* target = elements.FindElementByName(to);
    if (source == nullptr || target == nullptr)
        return;
    QSSPText& text = *mScript->GetSPText();
    // Gathered first: restyling while the walk runs would move what it walks.
    std::vector<QSGenericRange<int>> paragraphs;
    text.VisitElements(
        QSDirection::kForward, text.ResolveRange(QSDocumentRangeSpec()),
        [&](const QSGenericRange<int>& paragraph, int32_t, const QSElement& element) {
            if (element.GetName() == source->GetName())
                paragraphs.push_back(paragraph);
            return kVisitContinue;
        });
    for (const QSGenericRange<int>& paragraph : paragraphs)
        mScript->ApplyElement(*target, QSRangeSpec(paragraph.start, paragraph.start), false);
}
