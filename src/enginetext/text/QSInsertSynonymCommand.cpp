/*
 * Deletes the selection, inserts the synonym where it stood and puts the old format over it, all
 * inside one recording scope, then notifies the text's listeners.
 */
#include "enginetext/text/QSInsertSynonymCommand.h"

#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/bridge/QSUTF16Text.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeConstants.h"

QSInsertSynonymCommand::QSInsertSynonymCommand(std::shared_ptr<QSRozavText> text,
                                               std::string synonym)
    : mText(std::move(text)), mSynonym(std::move(synonym)) {}

bool QSInsertSynonymCommand::Execute() {
    const QSUndoRecordingScope recording(*mText, kUndoAction);
    const QSGenericRange<int> selection = mText->GetRange(qs::textinterface::range::SELECTION);
    // Read before the deletion, while the word that carries the format is still there.
    const QSFontDesc format = mText->GetFontSpec(qs::textinterface::range::SELECTION);
    const int removed = mText->DeleteText(QSRangeSpec(selection.start, selection.end), 0);
    // For a selection from 10 to 15, five units removed give 10; four would give 11, behind what
    // stayed.
    const int at = selection.end - removed;
    mText->InsertText(mSynonym, QSRangeSpec(at), false, false);
    // Counted in UTF-16 units, not in the bytes of mSynonym.
    const int length = static_cast<int>(ToU16String(mSynonym).size());
    mText->ApplyFontSpec(format, QSRangeSpec(at, at + length), true);
    mText->PostNotification(QSNotificationNames::kTextChanged);
    mText->PostNotification(QSNotificationNames::kSelectionChanged);
    mText->GetScroller().CheckScrollLimits();
    mText->PostNotification(QSNotificationNames::kScrollPositionChanged);
    return true;
}
