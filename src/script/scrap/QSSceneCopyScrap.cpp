/*
 * Carries a set of whole scenes between scripts or within one, each as a scrap together with its
 * index in the source script. The scenes are collected from a script or read from a stream, and
 * both ways leave them in ascending order without duplicates. The source text's id is kept along
 * with them, so a drop can tell whether it lands in the same, unchanged script. Write and Read
 * share one layout and must be changed together.
 */
#include "script/scrap/QSSceneCopyScrap.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

#include <algorithm>
#include <utility>

const QSFourCharCode kQSSceneScrapClipboardType(std::string("SCNE"));

namespace {

// The index and the smallest framed scrap a stored scene takes.
constexpr int kStoredSceneSize = 8;

[[noreturn]] void ThrowCorrupted() {
    throw QSException("Corrupted file", 0);
}

std::string PlainText(QSRozavText& text) {
    return text.GetText(qs::textinterface::range::DOCUMENT, 0);
}

} // namespace

QSSceneCopyScrap::QSSceneCopyScrap() : mSourceID(QSUUIDTools::Nil()) {}

QSSceneCopyScrap::QSSceneCopyScrap(QSScript& script, const std::vector<QSScene>& scenes)
    : QSSceneCopyScrap() {
    QSSPText& text = *script.GetSPText();
    mSourceID = text.GetUUID();
    const int count = script.GetSceneCount();
    // The set merges scenes given twice and sorts them, which Read later insists on. An index at
    // or past the scene count is left out.
    std::set<int> indices;
    for (const QSScene& scene : scenes) {
        const int index = script.GetSceneIndex(scene);
        if (index < count)
            indices.insert(index);
    }
    for (int index : indices) {
        const QSGenericRange<int> range = script.GetScene(index).GetRange();
        std::unique_ptr<QSRozavScrapText> made =
            text.GetScrapper().MakeScrap(QSRangeSpec(range), false);
        auto* scrap = dynamic_cast<QSSPScrapText*>(made.get());
        if (scrap == nullptr || scrap->GetText() == nullptr)
            continue;
        // Ownership moves only after the cast has succeeded; a scrap that was skipped above is
        // still freed by its first owner.
        made.release();
        mScenes.push_back({index, std::unique_ptr<QSSPScrapText>(scrap)});
    }
}

QSSceneCopyScrap::~QSSceneCopyScrap() = default;

bool QSSceneCopyScrap::IsFromScript(const QSScript& script) const {
    return script.GetSPText() && script.GetSPText()->GetUUID() == mSourceID;
}

// The source id alone isn't enough, since the script may have been edited after the copy: every
// scene must still stand at its index with the same plain text.
bool QSSceneCopyScrap::StillMatches(QSScript& script) const {
    if (!IsFromScript(script))
        return false;
    const int count = script.GetSceneCount();
    return std::all_of(mScenes.begin(), mScenes.end(), [&](const Scene& scene) {
        return scene.mIndex < count &&
               script.GetScene(scene.mIndex).GetText() == PlainText(*scene.mScrap->GetText());
    });
}

std::set<int> QSSceneCopyScrap::GetSceneIndices() const {
    std::set<int> indices;
    for (const Scene& scene : mScenes)
        indices.insert(scene.mIndex);
    return indices;
}

QSSPScrapText& QSSceneCopyScrap::GetSceneScrap(int position) const {
    return *mScenes.at(static_cast<size_t>(position)).mScrap;
}

// A drop position is a gap between scenes, from 0 to sceneCount. In the unchanged source script,
// the gaps on either side of a copied scene are refused: scene 4 can't go to 4 or 5. Any other
// script takes every gap in range.
bool QSSceneCopyScrap::CanDrop(QSScript* script, int sceneCount, int d) const {
    if (mScenes.empty() || d < 0 || sceneCount < d)
        return false;
    if (script == nullptr || !StillMatches(*script))
        return true;
    return std::none_of(mScenes.begin(), mScenes.end(), [d](const Scene& scene) {
        return scene.mIndex == d || scene.mIndex == d - 1;
    });
}

void QSSceneCopyScrap::Write(QSOStream& stream) const {
    stream.WriteInt32(kFormat);
    stream.WriteString(QSUUIDTools::ToString(mSourceID));
    stream.WriteInt32(static_cast<int32_t>(mScenes.size()));
    for (const Scene& scene : mScenes) {
        stream.WriteInt32(scene.mIndex);
        stream.WriteObject(*scene.mScrap);
    }
}

void QSSceneCopyScrap::Read(QSIStream& stream) {
    int32_t format = 0;
    stream.ReadInt32(format);
    if (format != kFormat)
        ThrowCorrupted();
    std::string source;
    stream.ReadString(source);
    QSUUID sourceID;
    if (!QSUUIDTools::FromString(source, sourceID))
        ThrowCorrupted();
    int32_t count = -1;
    stream.ReadInt32(count);
    if (count < 0)
        ThrowCorrupted();
    // The count is checked against the stream before it is used to reserve memory.
    stream.CheckCount(count, kStoredSceneSize);
    std::vector<Scene> scenes;
    scenes.reserve(static_cast<size_t>(count));
    for (int32_t n = 0; n < count; ++n) {
        Scene scene;
        scene.mIndex = -1;
        stream.ReadInt32(scene.mIndex);
        // Indices must rise strictly from 0 or more, so 3, 5, 5 is rejected.
        if (scene.mIndex < 0 || (!scenes.empty() && scene.mIndex <= scenes.back().mIndex))
            ThrowCorrupted();
        scene.mScrap = std::make_unique<QSSPScrapText>();
        // The scrap's own reading may move the stream to the version its kind names.
        const int32_t version = stream.GetVersion();
        stream.ReadObject(*scene.mScrap);
        stream.SetVersion(version);
        if (scene.mScrap->GetText() == nullptr)
            ThrowCorrupted();
        scenes.push_back(std::move(scene));
    }
    // The members change only after everything has been read, so an exception leaves the old
    // contents in place.
    mSourceID = sourceID;
    mScenes = std::move(scenes);
}
