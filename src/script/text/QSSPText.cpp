#include "script/text/QSSPText.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/morecontinued/QSMoreContinued.h"
#include "script/text/QSSPTextLocalCommandDelegate.h"
#include "text/ranges/QSPositionSpec.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Script texts take board items and tagged scraps first; rich text is pasted as plain script.
std::vector<std::string> ScriptDropTypes(const std::vector<std::string>& engineTypes) {
    std::vector<std::string> types{"com.quillstone.item.box", "com.quillstone.scrap.rozav.tags"};
    for (const std::string& type : engineTypes)
        if (type != "public.rtf")
            types.push_back(type);
    return types;
}

} // namespace

QSSPText::QSSPText(QSScript* script, bool observeScrolling)
    : QSRozavText(nullptr, nullptr, nullptr, observeScrolling), mScript(script),
      mDefaultCommandDelegate(std::make_unique<QSSPTextLocalCommandDelegate>()),
      mCommandDelegate(mDefaultCommandDelegate.get()) {
    CopyAcceptedDropTypesFrom(ScriptDropTypes(GetAcceptedDropTypes()));
    mTextData.SetElementList(GetElementList());
    mTextData.GetParagraphDataMgr().SetText(this);
    SetScaling(1000);
}

QSSPText::~QSSPText() = default;

QSElementList* QSSPText::GetElementList() const {
    return mScript ? &mScript->GetElementList() : nullptr;
}

const QSMoreContinued& QSSPText::GetMoreContinued() const {
    static const QSMoreContinued sNewScriptSettings;
    return mScript ? mScript->GetMoreContinued() : sNewScriptSettings;
}

void QSSPText::SetMoreContinued(const QSMoreContinued& settings) {
    if (!mScript)
        return;
    QSMoreContinued& own = mScript->GetMoreContinued();
    for (int index = 0; index < QSMoreContinued::kBreakCount; ++index)
        own.SetBreakEnabled(index, settings.GetBreakEnabled(index));
    own.mAutomaticCharacterContinueds = settings.mAutomaticCharacterContinueds;
    own.SetContinuedNumber(settings.GetContinuedNumber());
    for (int index = 0; index < QSMoreContinued::kBreakCount; ++index)
        own.SetBreakText(index, settings.GetBreakText(index));
    const QSFontSpec& font = settings.GetFontSpec();
    QSFontSpec& ownFont = own.GetFontSpec();
    ownFont.SetBackgroundColor(font.GetBackgroundColor());
    ownFont.SetTextColor(font.GetTextColor());
    ownFont.SetName(font.GetName());
    ownFont.SetSize(font.GetSize());
    ownFont.SetStyle(font.GetStyle());
}

QSLockedPageMgr& QSSPText::GetLockedPageMgr() {
    if (auto* linked = dynamic_cast<QSSPText*>(GetLinkedText().get()))
        return linked->mTextData.GetLockedPageMgr();
    return mTextData.GetLockedPageMgr();
}

const QSElement* QSSPText::FindElementOfParagraphStyle(int64_t paragraphStyleID) const {
    const QSElementList* elements = GetElementList();
    if (!elements)
        return nullptr;
    const auto& byStyle = elements->GetStyleSheetMap();
    const auto found = byStyle.find(static_cast<int32_t>(std::llabs(paragraphStyleID)));
    return found == byStyle.end() ? nullptr : found->second;
}

const QSElement* QSSPText::FindElementInRange(const QSRangeSpec& range) {
    const int start = ResolveRange(range).start;
    return FindElementOfParagraphStyle(
        GetStyleSheetId(QSRangeSpec(start, start)).GetParagraphStyleID());
}

QSElement QSSPText::GetElementInRange(const QSRangeSpec& range) {
    const QSElement* element = FindElementInRange(range);
    return element ? *element : QSElement::GetNoElement();
}

int32_t QSSPText::GetElementTypeInRange(const QSRangeSpec& range) {
    const QSElement* element = FindElementInRange(range);
    return element ? element->GetType() : QSElement::kInvalid;
}

void QSSPText::WriteTextData(QSOStream& stream) const {
    QSRozavText::WriteTextData(stream);
    stream.WriteObject(mTextData);
}

void QSSPText::ReadTextData(QSIStream& stream) {
    QSRozavText::ReadTextData(stream);
    stream.ReadObject(mTextData);
}

void QSSPText::InsertDelete(int position, int delta, mem_reference record) {
    if (delta != 0) {
        mTextData.GetParagraphDataMgr().UpdateArray(delta, QSPositionSpec(position));
        mTextData.GetLockedPageMgr().TextChanged(delta, position);
        if (mScript != nullptr)
            mScript->SetSceneListNeedsRebuild();
    }
    QSRozavText::InsertDelete(position, delta, record);
}
