// Text inserted at one offset piece by piece, each piece in a format of its own, collected by
// the engine and merged into the text at once when the insertion ends: the inserted text is
// laid out once instead of once per piece. An importer that feeds a text run by run uses it.
#pragma once

#include "engine/editing/PgEngineBufferedInsert.h"
#include "engine/record/PgEngineStyles.h"
#include "text/formats/QSFontDesc.h"

#include <memory>
#include <string>

class QSEmbeddedRef;
class QSRozavText;

// While an insertion is open nothing else may read or change its text: what is collected is
// not in the text yet. Each piece starts from the format the caret gives what is inserted there,
// as it would inserted on its own: the caret moves on with text inserted where it stands. A text
// with a linked text (a paged text's paginated copy) has the same pieces inserted into that one
// by an insertion of its own.
class QSBufferedInsertion {
public:
    // Whether an insertion may be made at the offset: the caret stands there with no range, in
    // the text and in its linked text.
    static bool CanInsertAt(QSRozavText& text, int offset);
    // The text must outlive the insertion, and CanInsertAt must hold.
    QSBufferedInsertion(QSRozavText& text, int offset);
    // Ends the insertion unless End already did.
    ~QSBufferedInsertion();
    QSBufferedInsertion(const QSBufferedInsertion&) = delete;
    QSBufferedInsertion& operator=(const QSBufferedInsertion&) = delete;

    // The characters, UTF-8, in the caret's format with the valid fields of the description
    // applied, as ApplyFontSpec over them once inserted gives them.
    void Insert(const std::string& characters, const QSFontDesc& desc);
    // One of the program's objects, over the format typing after what was collected takes, as
    // inserting it at the caret gives it; what is collected after it starts from its format
    // made plain, as typing after it does.
    void InsertObject(const QSEmbeddedRef& object);
    // Merges what was collected into the text, the caret after it; once.
    void End();

private:
    // The engine's work record of a host that inserts piecewise, for the insertion's life: its
    // text buffer hands each piece that fits it to the engine. Made before the engine's buffer
    // is opened, so that failing to make it leaves no buffer open.
    struct WorkRecord {
        WorkRecord();
        ~WorkRecord();
        WorkRecord(const WorkRecord&) = delete;
        WorkRecord& operator=(const WorkRecord&) = delete;
        pg_insert_state state{};
    };

    QSRozavText& mText;
    WorkRecord mWork;
    std::unique_ptr<QSBufferedInsertion> mLinked;
    // The caret's format, and the last format the engine was given for a piece.
    style_info mCaretStyle{};
    style_info mGiven{};
    bool mAnyGiven = false;
    // Whether some piece's description changed the format it started from.
    bool mFormatted = false;
    // Whether an object was collected: the caret's format is then the one typing after the last
    // object takes, and the text's pane redraws what it showed.
    bool mHasObjects = false;
    bool mEnded = false;
};
