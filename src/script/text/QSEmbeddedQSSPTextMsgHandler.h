// How a script text answers the engine about the objects embedded in it. A dual dialogue is
// measured as its two columns laid out side by side across the line of its holder paragraph,
// as tall as the taller column, and drawn as those columns; an omitted scene takes no room and
// draws nothing, so its placeholder shows as its heading. A click on a dual dialogue opens it
// with the caret where the writer clicked, and one on an omitted scene asks whether to restore
// it, both once the mouse is released.
// Defined with the embedded objects (script/embedded/QSEmbeddedQSSPTextMsgHandler.cpp).
#pragma once

#include "engine/geometry/PgEngineGeometry.h"
#include "engine/memory/PgEngineMemory.h"
#include "enginetext/text/QSEmbeddedRefMsgHandler.h"
#include "script/text/QSRecentlyUsedMap.h"

#include <cstddef>
#include <memory>
#include <string>

class QSDualDialogueLayout;
class QSEmbeddedDualDialogue;
class QSSPText;

class QSEmbeddedQSSPTextMsgHandler : public QSEmbeddedRefMsgHandler {
public:
    explicit QSEmbeddedQSSPTextMsgHandler(QSSPText& text) : mText(text) {}
    ~QSEmbeddedQSSPTextMsgHandler() override;

    // The layout of the dual dialogue the record holds in a line of the width, made again only
    // when the object's data, the width or the CONT'D mark changed; null when the data holds
    // no dual dialogue.
    std::shared_ptr<QSDualDialogueLayout> GetLayout(mem_reference embed, int lineWidth);
    size_t CountLayouts() const { return mLayouts.Size(); }
    // The dual dialogue at the offset of the text as drawing sets it: its layout, and its top
    // left corner in the text's document coordinates. No layout where none stands.
    struct QSPlacedLayout {
        std::shared_ptr<QSDualDialogueLayout> mLayout;
        co_ordinate mTopLeft{};
    };
    QSPlacedLayout PlaceLayout(int offset);

protected:
    // A dual dialogue takes the size of its layout in the line that is being built, so the
    // line is as tall as its taller column.
    void Measure(QSRozavText& text, const QSRozavEmbeddedRef& object,
                 const QSEmbedMessage& message) override;
    void Draw(QSRozavText& text, const QSRozavEmbeddedRef& object, const QSGenericRect<int>& frame,
              const QSEmbedMessage& message) override;
    int64_t HandleMouseEvent(QSRozavText& text, const QSRozavEmbeddedRef& object,
                             const QSEmbedMessage& message) override;

private:
    // Where the click lands in the paragraphs the dual dialogue at the offset opens into (the
    // left column's text, then the right's); its start where the click is on no character.
    int OffsetInOpenedColumns(int offset, rozav_rec* rec, const pg_embed_click& click);
    // The mark a continued cue of a column gets; empty while automatic continueds are off.
    std::string ContinuedMark();

    struct Entry {
        std::shared_ptr<QSEmbeddedDualDialogue> mObject;
        int mLineWidth = 0;
        std::string mMark;
        std::shared_ptr<QSDualDialogueLayout> mLayout;
    };

    QSSPText& mText;
    QSRecentlyUsedMap<mem_reference, Entry> mLayouts;
};
