// The tags of copied script text as the clipboard carries them: read into a scratch script's
// tags, then given to a scratch text whose words carry the copied numbers. What was read is
// written again as a copy writes it, and that reads and writes the same bytes. Identifiers that
// do not read name nothing, so no reading depends on random ones.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "support/xml/HeadlessDocuments.h"

#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/tags/QSDefaultTagCategories.h"
#include "script/tags/QSTagManager.h"
#include "script/tags/QSTagsDataStream.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeSpec.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kTarget = "TagsDataStream";
// The scratch text: one word per copied number, at most this many.
constexpr int kWords = 8;

// Scripts take their elements from the template and lay their text out headless.
void Ensure() {
    QSFuzzEnvironment::Ensure();
    QSInstallHeadlessDocuments();
}

std::unique_ptr<QSScript> ScratchScript() {
    auto script = std::make_unique<QSScript>();
    QSScriptUtils::MakeDefaultElements(script->GetElementList());
    script->RedefineElementStyles(true);
    std::string words;
    for (int i = 0; i < kWords; ++i)
        words += "word ";
    script->GetSPText()->InsertText(words, QSRangeSpec(0, 0), false, false);
    return script;
}

std::string ReadAndWrite(QSIStream& stream) {
    const std::unique_ptr<QSScript> script = ScratchScript();
    QSTagManager& tags = script->GetTagManager();
    QSTagsDataStream read(tags);
    stream.ReadObject(read);
    // Each word carries one of the copied numbers, as pasted text would.
    std::set<std::uint16_t> numbers;
    for (const QSTagsDataStream::ElementInstance& instance : read.GetElementInstances())
        if (QSTagManager::IsValidTagNumber(instance.first) && numbers.size() < kWords)
            numbers.insert(instance.first);
    QSSPText& text = *script->GetSPText();
    int at = 0;
    for (const std::uint16_t number : numbers) {
        text.QSRozavText::ApplyFontSpec(QSFontDesc::MakeTagNumber(number), QSRangeSpec(at, at + 4),
                                        false);
        at += 5;
    }
    read.PostRead(QSGenericRange<int>(0, text.GetTextLength()), &text);
    QSTagsDataStream written(tags);
    for (const QSTagsDataStream::ElementInstance& instance : read.GetElementInstances()) {
        if (const QSTagDefinition* definition = tags.FindDefinition(instance.second)) {
            written.AddElementInstance(instance.first, instance.second);
            written.AddCategoryID(definition->GetCategoryID());
        }
    }
    return QSFuzzWriteFramed(written);
}

} // namespace

int QSFuzzTagsDataStream(const uint8_t* data, size_t size) {
    Ensure();
    return QSFuzzCheckRoundTrip(kTarget, data, size, [](const std::string& input) {
        return QSFuzzReadEveryWay<QSIStream>(kTarget, input, ReadAndWrite);
    });
}

std::vector<QSFuzzSeed> QSFuzzTagsDataStreamSeeds() {
    Ensure();
    const std::unique_ptr<QSScript> script = ScratchScript();
    QSTagManager& tags = script->GetTagManager();
    tags.AddDefaultCategories();
    const QSUUID props = QSDefaultTagCategories::Get()[5].GetID();
    const QSUUID own = tags.CreateCategory("Props Of Its Own", QSFontDesc::MakeAddStyle(2));
    const QSUUID gun = tags.CreateDefinition("gun", props);
    const QSUUID knife = tags.CreateDefinition("knife", own);
    const QSUUID holster = tags.CreateDefinition("holster", props);
    tags.AddLink(gun, holster);
    tags.AddLink(holster, gun);
    QSSPText& text = *script->GetSPText();
    tags.AddTag(gun, QSGenericRange<int>(0, 4), true);
    tags.AddTag(knife, QSGenericRange<int>(2, 9), false);
    tags.AddTag(gun, QSGenericRange<int>(15, 19), false);
    QSTagsDataStream one(tags);
    one.AddRange(text, QSGenericRange<int>(0, 4));
    QSTagsDataStream several(tags);
    several.AddRange(text, QSGenericRange<int>(0, text.GetTextLength()));
    QSTagsDataStream none(tags);
    return {
        {"no-tags", QSFuzzWriteFramed(none)},
        {"one-run-with-a-link", QSFuzzWriteFramed(one)},
        {"overlapping-runs-in-two-categories", QSFuzzWriteFramed(several)},
    };
}
