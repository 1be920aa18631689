// The breakdown a scheduling program reads: "SSI*", a packet naming the tag categories, then for
// every scene a packet with its ordinal, page, number and heading, one with its length in pages
// and eighths, and one per tag definition used in it. One step writes one of these parts; dual
// dialogues stay as they are, their columns' tags counted with their scene.
#pragma once

#include "core/base/QSUUID.h"
#include "formats/export/QSExportObject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class QSScene;
class QSScript;
class QSSPText;

class QSSchedExportObject : public QSExportObject {
public:
    // The most scenes a 16-bit ordinal counts.
    static constexpr int kMaxScenes = 65535;

    QSSchedExportObject(QSMultiPageText* text, std::unique_ptr<QSOStream> stream,
                        QSMemObject* memory, std::string name);

    // The script's scene count.
    int GetActionCount() override;

    // " OMITTED-" for an omitted scene; else the heading's intro, a space, its location, "-" and
    // its time of day, quotes straightened.
    static std::string GetHeadingSummary(const QSScene& scene);

    struct PageCount {
        uint16_t wholePages = 0;
        uint16_t eighths = 0;
        bool operator==(const PageCount&) const = default;
    };
    // The whole pages of a length in pages and its fraction in eighths, rounded up: a fraction
    // above seven eighths stays eight eighths of this page.
    static PageCount GetPageCount(float length);

protected:
    // A text that is not a script's, or a script of more scenes than an ordinal counts, raises
    // QSException before anything is written.
    bool DoIncrementalAction(int& position) override;

private:
    void WriteFileHeader();
    void WriteCategoryPacket();
    void WriteSceneHeaderPacket();
    void WritePageCountPacket();
    void WriteElementNamePackets();
    // The next scene's packets, or the end after the last scene.
    void NextScene();
    uint16_t Ordinal() const { return static_cast<uint16_t>(mSceneIndex + 1); }

    std::function<void()> mStep;
    QSSPText* mScriptText = nullptr;
    QSScript* mScript = nullptr;
    uint16_t mSceneIndex = 0;
    std::map<QSUUID, uint16_t> mCategoryIndexes;
};
