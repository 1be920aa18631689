// The embedded objects of one engine text, as the text's Embedded(): finding, visiting and
// inserting them, where each is one character of two units, "[" and "]", and the data they
// hold in the linked-data store.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRange.h"
#include "engine/memory/PgEngineMemory.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "text/ranges/QSPositionSpec.h"

#include <functional>
#include <memory>

enum class QSDirection : int;
class QSEmbeddedData;
class QSEmbeddedRef;
class QSEmbeddedRefMsgHandler;
class QSRozavText;

class QSRozavTextEmbedded {
public:
    explicit QSRozavTextEmbedded(QSRozavText& text);
    ~QSRozavTextEmbedded();
    QSRozavTextEmbedded(const QSRozavTextEmbedded&) = delete;
    QSRozavTextEmbedded& operator=(const QSRozavTextEmbedded&) = delete;

    // --- Finding objects.
    // None at the end of the text.
    mem_reference GetEmbedRecordAt(int offset);
    QSRozavEmbeddedRef GetEmbeddedRefAt(int offset);
    QSRozavEmbeddedRef GetEmbeddedRefAtPoint(const QSGenericPoint<int>& point);
    // The next object of the kind (QSEmbeddedRef::kAnyKind for any) from the offset, forward
    // from it or backward before it; the offset becomes its first unit, or -1 with an empty
    // reference.
    QSRozavEmbeddedRef FindEmbeddedRef(QSDirection direction, int& offset, int kind);
    // The same from the index, which becomes the text's length or 0 when none is found.
    QSRozavEmbeddedRef FindEmbeddedRefOfType(int& index, int kind, QSDirection direction);
    // The range grown so that it cuts no object in two.
    QSGenericRange<int> WithWholeObjects(const QSGenericRange<int>& range);

    // --- Visiting objects.
    // Answers true to stop the visit.
    using EmbeddedRefVisitor = std::function<bool(const QSRozavEmbeddedRef&, int offset)>;
    // Visits the objects of the range in the direction.
    void VisitEmbeddedRefs(QSDirection direction, const QSGenericRange<int>& range,
                           const std::function<void(const QSRozavEmbeddedRef&, int)>& visitor);
    // Answers whether the visitor stopped the visit.
    bool VisitEmbeddedRefsWhile(QSDirection direction, const QSGenericRange<int>& range,
                                const EmbeddedRefVisitor& visitor);

    // --- Inserting objects.
    mem_reference InsertEmbeddedRefAtSelection(const QSEmbeddedRef& object);
    mem_reference InsertEmbeddedRef(const QSEmbeddedRef& object, const QSPositionSpec& position);
    mem_reference InsertEmbeddedRefAt(const QSEmbeddedRef& object, const QSPositionSpec& position,
                                      bool undo);
    // Replaces the selection, when it is a range, by the object at the position, in the linked
    // text first; answers the engine record that holds it in the text.
    mem_reference InsertEmbeddedObject(const QSEmbeddedRef& object, const QSPositionSpec& position,
                                       bool undo, bool redraw);

    // --- The objects' data and messages.
    // Notes in the linked-data store that this text, and the scrap, hold the object's data.
    void RegisterEmbeddedData(const QSEmbeddedData& object);
    // This text no longer holds the object's data (the scrap still does).
    void UnregisterEmbeddedData(const QSEmbeddedData& object);
    // Whether the text's pictures take their room and are drawn; true at first. A change shows
    // once the text is laid out again.
    bool GetShowImages() const;
    void SetShowImages(bool show);
    // Null until the text is constructed.
    QSEmbeddedRefMsgHandler* GetEmbeddedMsgHandler();
    // The caller gets the text's previous handler back.
    std::unique_ptr<QSEmbeddedRefMsgHandler>
    SwapEmbeddedRefMsgHandler(std::unique_ptr<QSEmbeddedRefMsgHandler> handler);

private:
    // The text gives the handler at its construction and tells the store when it goes.
    friend class QSRozavText;

    QSRozavText& mText;
    bool mShowImages = true;
    // Whether the linked-data store has been told that this text holds data.
    bool mHoldsEmbeddedData = false;
    std::unique_ptr<QSEmbeddedRefMsgHandler> mEmbeddedMsgHandler;
};
