// Whole scenes of a script as the clipboard ("SCNE") and a drag of scenes carry them: the identity
// of the script text they came from, and each scene's index there with a script scrap of its
// text, in ascending index order.
#pragma once

#include "core/base/QSFourCharCode.h"
#include "core/base/QSUUID.h"
#include "core/streams/QSStreamObject.h"
#include "script/scenes/QSScene.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class QSScript;
class QSSPScrapText;

// The clipboard type of whole scenes.
extern const QSFourCharCode kQSSceneScrapClipboardType; // "SCNE"

class QSSceneCopyScrap : public QSStreamObject {
public:
    // The form this build writes; a stream of any other is refused.
    static constexpr int32_t kFormat = 1;

    QSSceneCopyScrap();
    // The scenes of the script that are valid, each once, in index order.
    QSSceneCopyScrap(QSScript& script, const std::vector<QSScene>& scenes);
    ~QSSceneCopyScrap() override;
    QSSceneCopyScrap(const QSSceneCopyScrap&) = delete;
    QSSceneCopyScrap& operator=(const QSSceneCopyScrap&) = delete;

    const QSUUID& GetSourceID() const { return mSourceID; }
    // Whether the scenes were copied from the script's text.
    bool IsFromScript(const QSScript& script) const;
    // Copied from the script, and every scene still stands at its index with the text it had.
    // Only such a scrap moves scenes; any other is a copy.
    bool StillMatches(QSScript& script) const;
    // The indices the scenes had in their script, ascending.
    std::set<int> GetSceneIndices() const;
    int GetSceneCount() const { return static_cast<int>(mScenes.size()); }
    // The scrap of the scene at the position in the scrap, counted from 0.
    QSSPScrapText& GetSceneScrap(int position) const;

    // Whether the scenes may be dropped before scene d of a pane that shows the script (which may
    // be null) with the scene count: never an empty scrap; a copy whenever d is at most the
    // count; a move of the script's own scenes only when d is none of the moved indices and
    // follows none of them.
    bool CanDrop(QSScript* script, int sceneCount, int d) const;

    // The format, the source identity, the count, then each scene's index and framed scrap.
    void Write(QSOStream& stream) const override;
    // Changes nothing unless the whole scrap reads: a wrong format, a count the data cannot hold,
    // indices out of order and a scene without its text raise "Corrupted file".
    void Read(QSIStream& stream) override;

private:
    struct Scene {
        int32_t mIndex = 0;
        std::unique_ptr<QSSPScrapText> mScrap;
    };

    QSUUID mSourceID;
    std::vector<Scene> mScenes;
};
