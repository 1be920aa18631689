// How the engine text turns one key into an edit: the navigation keys it handles itself, the
// undo step each key is recorded as, the tracked keys the insert-text procedure takes, and the
// sentence capitaliser that typing feeds.
#include "enginetext/text/QSRozavTextInput.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "core/events/QSClock.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/strings/QSStringUtils.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/editing/PgEngineInsertText.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/utility/PgEnginePlatformServices.h"
#include "enginetext/input/QSLanguageUtils.h"
#include "enginetext/styles/QSEmbedWalker.h"
#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <memory>

namespace {

// The undo actions of keys.
constexpr int kTypingAction = 1;
constexpr int kDeleteAction = 2;
constexpr int kForwardDeleteAction = 3;
constexpr int kArrowAction = 11;
constexpr int kTrackedDeleteAction = 27;
constexpr int kTrackedForwardDeleteAction = 28;

// What a key tells the undo recording.
constexpr int kKeyTypedCode = 0;
constexpr int kKeyNamedCode = 1;
constexpr int kKeyTrackedCode = 3;

// Invalidation after an edit that touched the selection.
constexpr int kEditedReasons =
    QSRozavTextInvalidation::kTextChangedReason | QSRozavTextInvalidation::kSelectionTouchedReason;
constexpr int64_t kCaretShow = 3;

// The scroll codes of the view's top and bottom.
constexpr int kScrollNone = 0;
constexpr int kScrollToTop = 5;
constexpr int kScrollToBottom = 6;

bool IsDeleteKey(int32_t code) {
    return code == QSKeyMap::kDelete || code == QSKeyMap::kFwdDelete;
}

// Tab counts as a break too, so neither the capitaliser nor the choice of typing font looks past
// it.
bool IsLineBreak(uint16_t unit) {
    return unit == u'\t' || unit == u'\n' || unit == u'\r';
}

// When willDelete is false the delete keys are recorded under the tracked actions: Delete gives 2
// or 27, forward delete 3 or 28. Any other key that is not an arrow counts as typing.
int UndoActionOf(int32_t code, bool willDelete, bool arrow) {
    if (code == QSKeyMap::kDelete)
        return willDelete ? kDeleteAction : kTrackedDeleteAction;
    if (code == QSKeyMap::kFwdDelete)
        return willDelete ? kForwardDeleteAction : kTrackedForwardDeleteAction;
    return arrow ? kArrowAction : kTypingAction;
}

// Shift extends the selection; Command moves by the engine's larger unit, the word.
int64_t ArrowModifiers(const QSKeyEvent& event) {
    return (event.IsShiftDown() ? kPgKeyExtends : 0) | (event.IsCommandDown() ? kPgKeyByUnit : 0);
}

} // namespace

void QSRozavTextInput::DrawCaret() {
    PgEngineDrawCaret(mText.GetRozavRef(), kCaretShow);
}

// Handles the keys that need no insertion and marks them eaten, which keeps KeyDown from passing
// them to ApplyKey. What it leaves alone, such as a plain arrow at a caret, goes on to the engine
// from there. On the way it may widen the selection for a delete key and change the event's key
// through the capitaliser.
void QSRozavTextInput::HandleNavigationKey(QSKeyEvent& event) {
    if (mText.IsKeyInputBlocked()) {
        event.SetEaten(true);
        return;
    }
    const QSKey key = event.GetKey();
    const int32_t code = key.GetKeyCode();
    QSGenericRange<int> selection = mText.GetSelection();
    const int length = mText.GetTextLength();
    // The extended selection is only set here. For a plain delete key ApplyKey then finds it as
    // the selection to replace, and the Command deletions below start from it. It is read back
    // because the moves below are built on it.
    if (IsDeleteKey(code) && !selection.IsEmpty()) {
        // A selection that ends the text with an object keeps its ends as they are.
        const bool endsWithObject = selection.end == length && length >= 2 &&
                                    mText.Embedded().GetEmbedRecordAt(length - 2) != 0;
        if (!endsWithObject) {
            mText.Selection().SetSelection(QSSmartExtendRangeSpec(QSRangeSpec(selection), false),
                                           false);
            selection = mText.GetSelection();
        }
    }
    bool handled = false;
    const bool command = event.IsCommandDown();
    const bool shift = event.IsShiftDown();
    // The end that moved comes into view, however far it went.
    const auto select = [&](int start, int end) {
        mText.Selection().SetSelection(QSRangeSpec(std::min(start, end), std::max(start, end)),
                                       true);
        mText.GetScroller().ScrollCaretIntoView();
        handled = true;
    };
    // Without Shift the selection collapses to the target; with Shift the other end stays. The
    // helper sorts the two ends, so with 5 to 9 selected, moving the end to 3 selects 3 to 5.
    const auto moveStartTo = [&](int at) { shift ? select(at, selection.end) : select(at, at); };
    const auto moveEndTo = [&](int at) { shift ? select(selection.start, at) : select(at, at); };
    if (command && IsDeleteKey(code)) {
        code == QSKeyMap::kDelete ? DeleteWordBackward() : DeleteWordForward();
        handled = true;
    } else if (code >= QSKeyMap::kUpArrow && code <= QSKeyMap::kEnd) {
        const bool mimicWord = QSAppPrefs::The().GetNavigationKeysMimicWord();
        switch (code) {
        case QSKeyMap::kUpArrow:
            if (command) {
                // The first press goes to the start of the paragraph, the next to the start of the
                // one before it: a caret at 25 in a paragraph from 20 goes to 20, then to the
                // start of the paragraph that holds 19. At offset 0 the caret stays, and the key
                // is still eaten.
                int at = mText.GetParagraphRange(selection.start).start;
                if (at == selection.start && at >= 1)
                    at = mText.GetParagraphRange(at - 1).start;
                moveStartTo(at);
            }
            break;
        case QSKeyMap::kDownArrow:
            if (command)
                moveEndTo(std::min(mText.GetParagraphRange(selection.end).end, length));
            break;
        case QSKeyMap::kLeftArrow:
            // An arrow without Shift over a selection is settled here by collapsing to that side.
            // At a caret, or with Shift, the key stays unhandled and ApplyKey hands it to the
            // engine.
            if (!shift && !selection.IsEmpty())
                select(selection.start, selection.start);
            break;
        case QSKeyMap::kRightArrow:
            if (!shift && !selection.IsEmpty())
                select(selection.end, selection.end);
            break;
        case QSKeyMap::kEsc:
            select(selection.start, selection.start);
            break;
        case QSKeyMap::kHome:
            // Without the preference Home and End only scroll the view and leave the selection
            // where it is.
            if (!mimicWord) {
                mText.GetScroller().ScrollByUnits(kScrollNone, kScrollToTop);
                handled = true;
            } else {
                moveStartTo(command ? 0 : mText.GetLineRange(selection.start).start);
            }
            break;
        case QSKeyMap::kEnd:
            if (!mimicWord) {
                mText.GetScroller().ScrollByUnits(kScrollNone, kScrollToBottom);
                handled = true;
            } else if (command) {
                moveEndTo(length);
            } else {
                // Before the return that ends the line's paragraph, not after it.
                const QSGenericRange<int> line = mText.GetLineRange(selection.end);
                int at = line.end;
                if (at > line.start && mText.GetCharacterAt(at - 1) == u'\r')
                    --at;
                moveEndTo(at);
            }
            break;
        default:
            break;
        }
    }
    // Runs after the switch, so that the capitaliser works with the selection the key will act on,
    // and before KeyDown reads the key again, since a letter may have become a capital by then.
    if (mText.UsesTypingBuffer()) {
        const QSGenericRange<int> current = mText.GetSelection();
        FeedSentenceCapitalizer(event, current, mText.GetParagraphRange(current.start));
    }
    if (handled)
        event.SetEaten(true);
}

// Capitalises by changing the event's key before it is typed. mCapitalizerOffset holds the caret
// of the last key that came through: after a key at 10, one at 11 goes on with what the
// capitaliser remembers, while one at 40 makes it start afresh from the text before the caret.
void QSRozavTextInput::FeedSentenceCapitalizer(QSKeyEvent& event,
                                               const QSGenericRange<int>& selection,
                                               const QSGenericRange<int>& paragraph) {
    QSKey key = event.GetKey();
    uint16_t character = key.GetCharacter();
    // A paragraph starts a sentence of its own, whatever ended the one before it: without the
    // reset, a paragraph begun with a capital after one that ended with a full stop would have
    // its second word capitalised.
    if (paragraph.start == selection.end) {
        if (u_islower(character)) {
            character = PgEngineUpperChar(character);
            key = QSKey(character, 0);
            event.SetKey(key);
        }
        // An offset equal to the caret also fails the test below. That finds only a paragraph's
        // return or the text's start before the caret and adds nothing, so the paragraph begins
        // with an empty memory.
        mCapitalizer.Reset();
        mCapitalizerOffset = selection.start;
    }
    if (mCapitalizerOffset + 1 != selection.start) {
        // The caret moved: what precedes it decides where the sentence stands.
        mCapitalizer.Reset();
        // AddCharacter may change what it is given, so the units already in the text are replayed
        // with a throwaway key and local copies. The unit further back counts only when a space
        // follows it: after a full stop and a space both are replayed, after "ab" only the b.
        QSKey unused{std::string(" ")};
        uint16_t first = mText.Editing().GetCharBefore(selection.start - 1);
        uint16_t second = mText.Editing().GetCharBefore(selection.start);
        if (selection.start >= 2 && !IsLineBreak(first) && second == u' ')
            mCapitalizer.AddCharacter(unused, first);
        if (selection.start >= 1 && !IsLineBreak(second))
            mCapitalizer.AddCharacter(unused, second);
    }
    mCapitalizerOffset = selection.start;
    if (character == 0xFFFF)
        return;
    // Kept for comparison, because AddCharacter changes the character in place and the event needs
    // the new key only when it did.
    const uint16_t fed = character;
    mCapitalizer.AddCharacter(key, character);
    if (character != fed)
        event.SetKey(key);
}

// HandleNavigationKey comes first because it may eat the key or replace it, so the key is read
// from the event only afterwards. Function keys, and Command with anything but an arrow, never
// reach ApplyKey. DidHandleKey and the drawing of the caret follow whether the key was eaten or
// not.
void QSRozavTextInput::KeyDown(QSKeyEvent& event) {
    mText.HandleNavigationKey(event);
    const QSKey key = event.GetKey();
    if (!event.WasEaten() && !key.IsFunctionKey() && !(event.IsCommandDown() && !key.IsArrowKey()))
        ApplyKey(event);
    mText.DidHandleKey(event);
    DrawCaret();
}

// Carries one key to the engine in a fixed order: the undo recording opens, a replaced selection
// is trimmed, a tracked key is offered to the insert-text procedure, the change is announced, the
// units go in, and fonts, marks and notifications follow. The recording is a scope object, so it
// spans all of this up to the end of the method. A linked text receives the same units just before
// this one.
void QSRozavTextInput::ApplyKey(QSKeyEvent& event) {
    const bool tracking = mText.Tracking().IsTrackingChanges();
    const QSKey key = event.GetKey();
    const int32_t code = key.GetKeyCode();
    const bool arrow = key.IsArrowKey();
    const int64_t modifiers = arrow ? ArrowModifiers(event) : 0;
    const bool replacing = !mText.GetSelection().IsEmpty() && !arrow;
    // Asked before the selection is trimmed or anything is inserted, since the answer names the
    // undo step and later decides whether the procedure is asked.
    const bool willDelete = mText.Tracking().DeleteKeyWillDeleteCharacter(event);
    const QSUndoRecordingScope recording(mText, UndoActionOf(code, willDelete, arrow));

    const bool replaceUntracked = replacing && !tracking;
    if (replaceUntracked) {
        // The return that ends a paragraph stays, unless the whole paragraph is deleted.
        QSGenericRange<int> selection = mText.GetSelection();
        // The paragraph is that of the last selected unit. With a paragraph from 10 to 20 in a
        // longer text, a selection of 12 to 20 is cut to 19, so the next paragraph does not run
        // into this one. A selection of 10 to 20 is cut for a typed letter but kept for a delete
        // key. A return selected on its own has length 1 and stays selected, so it can still be
        // replaced.
        const QSGenericRange<int> paragraph = mText.GetParagraphRange(selection.end - 1);
        if (paragraph.end == selection.end && selection.end != mText.GetTextLength() &&
            selection.GetLength() > 1 && !(selection.start == paragraph.start && IsDeleteKey(code)))
            --selection.end;
        mText.Selection().SetSelection(QSRangeSpec(selection), false);
        mText.WillReplaceSelection();
    }

    const std::u16string text16 = QSStringUtils::ToU16String(key.GetCharacters());
    const std::basic_string<uint16_t> units(text16.begin(), text16.end());
    // -1 stands for no writer, and then no addition is marked below. An event that carries a
    // writer's id is credited to that writer, not to the current one.
    int writer = -1;
    if (tracking) {
        if (QSWriterManager* writers = mText.Changes().GetChangeTracker()->GetWriterManager())
            writer = event.GetWriterUuid().empty()
                         ? writers->GetCurrentWriterIndex()
                         : writers->FindWriterIndex(event.GetWriterUuid());
    }
    // Answers whether the normal insertion should go on: true when the record has no hook,
    // otherwise whether the hook returned something other than zero.
    const auto offerToProcedure = [&](QSRozavText& text) {
        pg_record_hooks hooks{};
        PgEngineGetHooks(text.GetRozavRef(), &hooks);
        if (!hooks.insert_text_hook)
            return true;
        PgEngineRecordLock rec(text.GetRozavRef());
        return hooks.insert_text_hook(rec.Get(), units.data(), int64_t(units.size()), -1,
                                      kPgInsertKey, modifiers, mText.RedrawMode(), writer) != 0;
    };
    // Untracked keys, real deletions and arrows skip the procedure. A linked text is offered the
    // key first, but its answer is dropped: the answer for this text decides for both.
    bool proceed = !tracking || willDelete || arrow;
    if (!proceed) {
        if (const std::shared_ptr<QSRozavText>& linked = mText.GetLinkedText())
            offerToProcedure(*linked);
        proceed = offerToProcedure(mText);
    }
    // Announced before the engine changes the text. The address of the local key or name travels
    // as an integer and is good only while this method runs, so a receiver has to copy what it
    // wants to keep.
    if (proceed && !arrow) {
        if (units.size() <= 1) {
            if (tracking && !willDelete)
                mText.Changes().NotifyDocModified(kKeyTrackedCode);
            mText.Changes().NotifyDocModified(kKeyTypedCode, reinterpret_cast<intptr_t>(&key));
        } else {
            const std::u16string name = QSStringUtils::ToU16String(key.GetName());
            mText.Changes().NotifyDocModified(kKeyNamedCode, reinterpret_cast<intptr_t>(&name));
        }
    }
    // Control characters (Return, Tab) are shown in no font: they never switch one.
    std::string typingFont;
    // Chosen before the insertion, while the character before the caret is still the old one. The
    // name stays empty when the font need not change.
    if (!IsDeleteKey(code) && !arrow && !units.empty() && units.front() >= 0x20)
        typingFont = ApplyTypingFont(units.front());
    if (proceed && !units.empty()) {
        if (const std::shared_ptr<QSRozavText>& linked = mText.GetLinkedText())
            PgEngineInsertText(linked->GetRozavRef(), units.data(), int64_t(units.size()), -1,
                               kPgInsertKey, modifiers, linked->RedrawMode());
        PgEngineInsertText(mText.GetRozavRef(), units.data(), int64_t(units.size()), -1,
                           kPgInsertKey, modifiers, mText.RedrawMode());
        // At a caret the engine types in the style of the character before it whatever style
        // the caret was given: the typed characters take the chosen font themselves.
        if (!typingFont.empty()) {
            // The caret now stands behind the new units: one unit typed at 11 leaves it at 12, and
            // the font goes on 11 to 12.
            const int caret = mText.GetSelection().start;
            mText.SetFontSpec(QSFontDesc::MakeFontName(typingFont),
                              QSRangeSpec(std::max(caret - int(units.size()), 0), caret), false);
        }
        if (tracking && !willDelete && writer != -1 && !arrow) {
            const int caret = mText.GetSelection().start;
            const QSRangeSpec added(std::max(caret - 1, 0), caret);
            // The writer's marks in one change of the runs, so that the line is laid out once.
            mText.SetFontSpec(
                QSFontDesc::MakeTrackedAddition(writer, static_cast<int32_t>(QSWallClock())), added,
                false);
        }
        if (!arrow)
            mText.DidTypeCharacter();
    }
    // This runs even when the procedure stopped the insertion, while DidTypeCharacter above runs
    // only after one.
    mText.DidApplyKey(event);
    // The counterpart of WillReplaceSelection. Both hang on the flag worked out before the
    // selection changed, since by now the selection no longer tells whether something was
    // replaced.
    if (replaceUntracked)
        mText.DidReplaceSelection();
    mText.GetScroller().ScrollCaretIntoView();
    // An arrow is reported as a change of selection alone. Any other key is reported as an edit,
    // also when the procedure stopped the normal insertion.
    if (arrow) {
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kSelectionChanged,
                                                     nullptr);
        mText.Invalidate(QSRozavTextInvalidation::kSelectionReason, false);
    } else {
        mText.Invalidate(kEditedReasons, false);
        mText.PostNotification(QSNotificationNames::kTextChanged);
    }
    event.SetEaten(true);
}

// Returns the font the typed characters must take, or an empty name when the current one stays.
// The language helper sets the new font on the selection and writes its name into spec; ApplyKey
// puts that name on the characters once they are in the text.
std::string QSRozavTextInput::ApplyTypingFont(uint16_t character) {
    QSLanguageUtils* languages = QSAbstractSingleton<QSLanguageUtils>::Instance();
    if (!languages)
        return {};
    // A character typed at a caret takes the font of the character before it, within its
    // paragraph. Only the name decides, and it is asked on every key: one engine query.
    QSGenericRange<int> range = mText.GetSelection();
    // Only the range asked about is widened, not the selection: a caret at 8 asks about 7 to 8,
    // and a caret at the start of a paragraph asks about the caret itself.
    if (range.IsCaret() && range.start > 0 &&
        !IsLineBreak(mText.Editing().GetCharBefore(range.start)))
        range.start -= 1;
    bool uniform = false;
    const std::string font = QSEmbedWalker(mText).GetFontName(QSRangeSpec(range), uniform);
    QSFontDesc spec = QSFontDesc::MakeFontName(font);
    if (!mText.ApplyTypingLanguageFont(*languages, spec,
                                       languages->FontHasCharacter(font, character), font))
        return {};
    return spec.GetName();
}

// The text route passes no element font, so a Latin keyboard goes back to the Latin font and not
// to a script's.
bool QSRozavText::ApplyTypingLanguageFont(QSLanguageUtils& languages, QSFontDesc& spec,
                                          bool hasCharacter, const std::string& font) {
    return languages.ApplyTextLanguageFont(spec, hasCharacter, *this, font);
}

// The range ends where the selection ends, so selected text goes along with the word. In "one two"
// followed by two blanks, with the caret at 9, the blanks take the start back to 7 and the word
// takes it to 4, which gives 4 to 9.
QSGenericRange<int> QSRozavTextInput::GetWordBackwardRange() {
    const QSGenericRange<int> selection = mText.GetSelection();
    // Blanks right before the selection go with the word before them, so that the key
    // always deletes something when there is a word to delete.
    // At a paragraph's start only the return before it goes.
    int start = selection.start;
    // Reads the current start at each call and needs it above 0, which every use below checks
    // first.
    const auto before = [this, &start] { return mText.GetCharacterAt(start - 1); };
    if (start > 0 && before() == u'\r')
        return {start - 1, selection.end};
    while (start > 0 && u_isUWhiteSpace(before()) && before() != u'\r')
        --start;
    while (start > 0 && !u_isUWhiteSpace(before()))
        --start;
    // Taking the smaller start means the word lookup can only widen the range, never shorten it.
    const QSGenericRange<int> word = mText.ResolveRange(QSWordRangeSpec(QSRangeSpec(start), false));
    return {std::min(word.start, start), selection.end};
}

// When a word reaches the caret and a return follows, the range starts out as that return: in
// "one", a return and "two", a caret at 3 gives 3 to 4. Otherwise the word is looked up one unit
// further on, so that it is the one ahead and not the one just left. At the text's end there is no
// further unit and the first lookup stands. The smart extension comes last in each case.
QSGenericRange<int> QSRozavTextInput::GetWordForwardRange() {
    const QSGenericRange<int> selection = mText.GetSelection();
    const int length = mText.GetTextLength();
    QSGenericRange<int> word =
        mText.ResolveRange(QSWordRangeSpec(QSRangeSpec(selection.end), false));
    if (word.start < selection.end && selection.end < length &&
        mText.GetCharacterAt(selection.end) == u'\r')
        word = {selection.end, selection.end + 1};
    else if (selection.end + 1 <= length)
        word = mText.ResolveRange(QSWordRangeSpec(QSRangeSpec(selection.end + 1), false));
    return mText.ResolveRange(QSSmartExtendRangeSpec(QSRangeSpec(word), false));
}

void QSRozavTextInput::DeleteWordBackward() {
    const QSUndoRecordingScope recording(mText, kArrowAction);
    mText.DeleteText(QSRangeSpec(GetWordBackwardRange()), 0);
}

void QSRozavTextInput::DeleteWordForward() {
    const QSUndoRecordingScope recording(mText, kArrowAction);
    const QSGenericRange<int> word = GetWordForwardRange();
    const QSGenericRange<int> selection = mText.GetSelection();
    // The selection keeps its start, so selected text and whatever lies between the caret and the
    // word go too. The maximum keeps the range from running backwards should the word end before
    // that start.
    mText.Selection().SetSelection(
        QSRangeSpec(selection.start, std::max(word.end, selection.start)), false);
    mText.DeleteText(qs::textinterface::range::SELECTION, 0);
}

// Unit 0 is one position, 1 an arrow key's step, 2 a word and 3 a line's start or end; 4 and 5 go
// to the engine as verbs, whatever the direction, and other numbers lead to the text's start or
// end. A direction other than 0 is forward. A linked text moves first, and its answer is not used.
bool QSRozavTextInput::MoveSelection(int unit, int direction, bool extend) {
    if (const std::shared_ptr<QSRozavText>& linked = mText.GetLinkedText())
        linked->MoveSelection(unit, direction, extend);
    const QSGenericRange<int> before = mText.GetSelection();
    const bool forward = direction != 0;
    if (unit == 0) {
        // A forward step works from the end and a backward step from the start, so extending only
        // widens: 3 to 6 becomes 3 to 7 or 2 to 6. Without extend the caret lands at 7 or 2. At
        // the text's limit the selection stays and the answer is false.
        QSGenericRange<int> moved = before;
        if (forward) {
            if (before.end >= mText.GetTextLength())
                return false;
            moved.end = before.end + 1;
            if (!extend)
                moved.start = moved.end;
        } else {
            if (before.start <= 0)
                return false;
            moved.start = before.start - 1;
            if (!extend)
                moved.end = moved.start;
        }
        mText.SetSelectionRange(QSRangeSpec(moved), true);
        return true;
    }
    if (unit == 1) {
        const pg_special_chars& chars =
            PgEngineGetRecordGlobals(mText.GetRozavRef())->special_chars;
        // The engine takes an arrow as a character inserted in key mode, just as ApplyKey sends
        // it, and the record's own globals say which unit stands for each arrow.
        const uint16_t arrow = forward ? chars.right_arrow_char : chars.left_arrow_char;
        PgEngineInsertText(mText.GetRozavRef(), &arrow, 1, -1, kPgInsertKey,
                           extend ? kPgKeyExtends : 0, mText.RedrawMode());
    } else {
        int64_t verb = 0;
        if (unit == 2)
            verb = forward ? kPgMoveNextWord : kPgMovePreviousWord;
        else if (unit == 3)
            verb = forward ? kPgMoveLineEnd : kPgMoveLineStart;
        else if (unit == 4 || unit == 5)
            verb = unit;
        else
            verb = forward ? kPgMoveTextEnd : kPgMoveTextStart;
        PgEngineMoveByUnit(mText.GetRozavRef(), extend ? verb | kPgMoveExtend : verb,
                           QSRozavTextDrawing::kDrawNow);
    }
    // Judged by comparison, so a move the engine could not make, such as one past the end of the
    // text, answers false.
    return mText.GetSelection() != before;
}
