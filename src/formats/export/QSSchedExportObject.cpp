/*
 * Writes a script as a signature followed by packets: one with the tag categories, then for each
 * scene a header, a page count and one packet per tagged element. The export is a chain of steps:
 * mStep holds the next one, DoIncrementalAction runs it, and each step installs its successor or
 * leaves mStep empty to end the run. The order matters, because the category step fills
 * mCategoryIndexes, which the element packets refer to. mSceneIndex moves on after a scene's last
 * packet.
 */
#include "formats/export/QSSchedExportObject.h"

#include "core/base/QSException.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSStringUtils.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "formats/export/QSSchedPacket.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/scenes/QSScene.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneHeading.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kFileKind = QSExportObject::kSchedulingFileKind;
constexpr const char* kSignature = "SSI*";
// The packet kinds, as handed to QSSchedPacket; they are part of the written format.
constexpr uint16_t kCategoryPacket = 0;
constexpr uint16_t kSceneHeaderPacket = 1;
constexpr uint16_t kElementNamePacket = 2;
constexpr uint16_t kPageCountPacket = 3;
constexpr char kTab = '\t';
constexpr const char* kIntroSeparator = " ";
constexpr const char* kTimeOfDaySeparator = "-";

// Takes its own copy, because StraightenQuotes changes the string in place.
std::string Straightened(std::string text) {
    QSStringUtils::StraightenQuotes(text);
    return text;
}

uint16_t Clamped16(double value) {
    // The value is limited before the cast, since converting a double outside the range of
    // uint16_t is undefined behaviour.
    return static_cast<uint16_t>(std::clamp(value, 0.0, 65535.0));
}

} // namespace

// mScript is read from mScriptText, and members are initialised in the order of their declaration,
// so mScriptText must stay declared first. A text that is not a script leaves both null; the first
// step reports that, not the constructor.
QSSchedExportObject::QSSchedExportObject(QSMultiPageText* text, std::unique_ptr<QSOStream> stream,
                                         QSMemObject* memory, std::string name)
    : QSExportObject(text, std::move(stream), memory, std::move(name), kFileKind),
      mScriptText(dynamic_cast<QSSPText*>(text)),
      mScript(mScriptText != nullptr ? mScriptText->GetScript() : nullptr) {
    mStep = [this] { WriteFileHeader(); };
}

int QSSchedExportObject::GetActionCount() {
    // Progress is counted in scenes, although each scene takes three steps; the signature and
    // category steps leave the position at 0.
    return mScript != nullptr ? mScript->GetSceneCount() : 0;
}

std::string QSSchedExportObject::GetHeadingSummary(const QSScene& scene) {
    // Keeps the shape of the line built below, intro, space, location, hyphen and time of day,
    // with the intro and the time left empty.
    if (scene.IsOmitted())
        return " OMITTED-";
    const std::string heading = Straightened(scene.GetSceneHeading());
    return QSSceneHeading::ExtractIntro(heading, kIntroSeparator, true) + " " +
           QSSceneHeading::ExtractLocation(heading, kIntroSeparator, kTimeOfDaySeparator, true) +
           "-" + QSSceneHeading::ExtractTimeOfDay(heading, kTimeOfDaySeparator);
}

bool QSSchedExportObject::DoIncrementalAction(int& position) {
    if (!mStep)
        return false;
    // The step may install the next one, so it runs from a copy.
    const std::function<void()> step = std::move(mStep);
    // A moved-from std::function is in an unspecified state, so it is cleared explicitly. A step
    // that installs no successor then leaves mStep empty.
    mStep = nullptr;
    step();
    position = mSceneIndex;
    // True even after the last step; the next call finds mStep empty and ends the run.
    return true;
}

void QSSchedExportObject::WriteFileHeader() {
    // Both refusals come before the signature, so a script that cannot be exported leaves nothing
    // in the stream.
    if (mScript == nullptr)
        throw QSException("Only a script can be exported for scheduling", 0);
    const int scenes = mScript->GetSceneCount();
    if (scenes > kMaxScenes)
        throw QSException("A script of " + std::to_string(scenes) +
                              " scenes cannot be exported for scheduling: the format counts at "
                              "most " +
                              std::to_string(kMaxScenes) + " scenes",
                          0);
    QSSchedPacket::WriteBytes(GetStream(), kSignature);
    mStep = [this] { WriteCategoryPacket(); };
}

void QSSchedExportObject::WriteCategoryPacket() {
    const QSTagManager& tags = mScript->GetTagManager();
    std::vector<const QSTagCategory*> categories;
    for (const auto& [id, category] : tags.GetCategories())
        categories.push_back(&category);
    // Stable, so categories with equal sort orders keep the order in which the tag manager lists
    // them.
    std::stable_sort(categories.begin(), categories.end(),
                     [](const QSTagCategory* a, const QSTagCategory* b) {
                         return a->GetSortOrder() < b->GetSortOrder();
                     });
    QSSchedPacket packet(GetStream(), kCategoryPacket);
    packet.Begin();
    for (const QSTagCategory* category : categories) {
        // Indexes run from 0 to 65535: with 65,535 categories entered one more still fits, with
        // 65,536 the next is refused.
        if (mCategoryIndexes.size() > UINT16_MAX)
            throw QSException("A script of more than 65,536 tag categories cannot be exported "
                              "for scheduling",
                              0);
        QSSchedPacket::WriteBytes(GetStream(), Straightened(category->GetName()));
        // The length is given because a string made from the literal "\0" would be empty and write
        // no byte.
        QSSchedPacket::WriteBytes(GetStream(), std::string(1, '\0'));
        // The index is the category's place in the written list: the third name gets 2. Element
        // packets store this number instead of the category's ID.
        mCategoryIndexes.emplace(category->GetID(),
                                 static_cast<uint16_t>(mCategoryIndexes.size()));
    }
    packet.End();
    // A script without scenes ends with its categories.
    if (mScript->GetSceneCount() > 0)
        mStep = [this] { WriteSceneHeaderPacket(); };
}

void QSSchedExportObject::WriteSceneHeaderPacket() {
    const QSScene scene = mScript->GetScene(mSceneIndex);
    QSOStream& stream = GetStream();
    QSSchedPacket packet(stream, kSceneHeaderPacket);
    packet.Begin();
    QSSchedPacket::WriteUInt16(stream, Ordinal());
    // Page number, scene number and heading are separated by tabs, and a zero byte ends the last.
    QSSchedPacket::WriteBytes(stream, Straightened(scene.GetPageNumberText()) + kTab +
                                          Straightened(scene.GetSceneNumber()) + kTab +
                                          GetHeadingSummary(scene) + '\0');
    packet.End();
    mStep = [this] { WritePageCountPacket(); };
}

QSSchedExportObject::PageCount QSSchedExportObject::GetPageCount(float length) {
    // Infinite and NaN lengths stop here as well; the subtraction below would turn infinity into
    // NaN, which std::clamp does not catch.
    if (!std::isfinite(length) || length <= 0.0F)
        return {};
    const float whole = std::floor(length);
    // The part of a page is rounded up to eighths: 2.3 pages give 2 whole pages and, from 0.3 * 8
    // = 2.4, 3 eighths. However short, a scene with some length thus counts at least one eighth.
    return {Clamped16(whole), Clamped16(std::ceil((length - whole) * 8.0F))};
}

void QSSchedExportObject::WritePageCountPacket() {
    // mScriptText can be used unchecked: WriteFileHeader refused a null mScript, and mScript comes
    // from mScriptText.
    const PageCount count = GetPageCount(
        QSScriptUtils::GetPageLength(*mScriptText, mScript->GetSceneRange(mSceneIndex)));
    QSOStream& stream = GetStream();
    QSSchedPacket packet(stream, kPageCountPacket);
    packet.Begin();
    QSSchedPacket::WriteUInt16(stream, Ordinal());
    QSSchedPacket::WriteUInt16(stream, count.wholePages);
    QSSchedPacket::WriteUInt16(stream, count.eighths);
    packet.End();
    mStep = [this] { WriteElementNamePackets(); };
}

void QSSchedExportObject::WriteElementNamePackets() {
    const QSTagManager& tags = mScript->GetTagManager();
    QSOStream& stream = GetStream();
    // Keeps a definition tagged several times in this scene to one packet. The set is new for each
    // scene, so the same definition is written again under the next scene that uses it.
    std::set<QSUUID> written;
    for (const uint16_t number : tags.GetTagNumsInRange(mScript->GetSceneRange(mSceneIndex))) {
        for (const QSUUID& id : tags.GetDefinitionIDsForTagNumber(number)) {
            if (!written.insert(id).second)
                continue;
            // A number that names no definition, or a definition of no written category, has
            // nothing a scheduling program could file it under.
            const QSTagDefinition* definition = tags.FindDefinition(id);
            if (definition == nullptr)
                continue;
            const auto category = mCategoryIndexes.find(definition->GetCategoryID());
            if (category == mCategoryIndexes.end())
                continue;
            QSSchedPacket packet(stream, kElementNamePacket);
            packet.Begin();
            QSSchedPacket::WriteUInt16(stream, Ordinal());
            QSSchedPacket::WriteUInt16(stream, category->second);
            QSSchedPacket::WriteBytes(stream, Straightened(definition->GetName()));
            packet.End();
        }
    }
    // Runs even when the scene has no tags; without it the export would stop at this scene.
    NextScene();
}

void QSSchedExportObject::NextScene() {
    ++mSceneIndex;
    // After the last scene mStep stays empty, which is what ends the export.
    if (mSceneIndex < mScript->GetSceneCount())
        mStep = [this] { WriteSceneHeaderPacket(); };
}
