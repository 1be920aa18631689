/*
 * Searches and replaces across the cards of a board, using the board's selected item as the
 * current beat and the card's edit state and selection as the place in it. Find runs WalkBeats,
 * which enters the title and then the content of a beat, leaves it and selects the next. Titles
 * are searched here as plain strings, while contents go through the base engine, which reads them
 * by way of GetRozavText. Many lookups pass through GetCurrentBeat, which can change the board's
 * selection, so even a query such as GetSelectionRange may select a beat.
 */
#include "find/QSRuruRiredFindReplace.h"

#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/strings/QSStringUtils.h"
#include "core/ui/QSDialogFactory.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/scrap/QSSPScrapText.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "windows/display/QSDisplayMgr.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

constexpr const char* kTitleArea = "Title";
constexpr const char* kContentArea = "Content";
// The Ruru Rired is the script's first board of kind 1; its beats are list items of kind 1.
constexpr int kRuruRiredKind = 1;
constexpr QSListItemType kBeatType = 1;
// The undo action of a replacement in a card's text.
constexpr std::int32_t kReplaceAction = 18;
// The alert kind with Yes and No, and its answer Yes.
constexpr int kYesNoAlert = 2;
constexpr int kYesAnswer = 2;
// AreaOf's answer for an area the card does not show. Callers test for it before comparing areas,
// since two missing areas would otherwise count as equal.
constexpr int kNoArea = -2;

QSScript* ActiveScript() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetActiveScript() : nullptr;
}

std::shared_ptr<QSRozavText> ContentOf(const QSListItem& beat) {
    const QSAttributeValue<std::shared_ptr<QSSPScrapText>>* value =
        beat.GetAttributeValue(QSListItemKeys::kContent);
    const std::shared_ptr<QSSPScrapText> scrap = value != nullptr ? value->GetValue() : nullptr;
    return scrap ? scrap->GetSharedText() : nullptr;
}

std::string TitleOf(const QSListItem& beat) {
    const QSAttributeValue<std::string>* value = beat.GetAttributeValue(QSListItemKeys::kTitle);
    return value != nullptr ? value->GetValue() : std::string();
}

// The signs and order are checked before the cast, as a negative end would turn into a huge size.
// An invalid range, (0x7FFFFFFF, 0), fails because its end lies before its start.
bool FitsIn(const QSGenericRange<int>& range, std::size_t length) {
    return range.start >= 0 && range.end >= range.start &&
           static_cast<std::size_t>(range.end) <= length;
}

} // namespace

QSRuruRiredFindReplace::QSRuruRiredFindReplace() : QSRuruRiredFindReplace(&ActiveScript) {}

// The base gets no display source, so GetTextDisplay answers null. Inherited methods that need a
// display, such as ShowSelection, therefore do nothing here, and those that need a display to
// succeed are overridden.
QSRuruRiredFindReplace::QSRuruRiredFindReplace(ScriptSource script)
    : QSRozavFindReplace(nullptr), mScript(std::move(script)) {}

QSDisplayBoard* QSRuruRiredFindReplace::GetActiveRuruRired() {
    QSScript* script = mScript ? mScript() : nullptr;
    if (script == nullptr)
        return nullptr;
    return dynamic_cast<QSDisplayBoard*>(script->GetBoard(kRuruRiredKind, 0).get());
}

std::vector<QSUUID> QSRuruRiredFindReplace::SortedIDs() {
    QSDisplayBoard* board = GetActiveRuruRired();
    if (board == nullptr)
        return {};
    // The list is copied to a vector because std::sort and the index steps of WalkBeats need
    // random access.
    const std::list<QSUUID> listed = board->GetItemIDs();
    std::vector<QSUUID> ids(listed.begin(), listed.end());
    // Byte by byte, unsigned, the first byte most significant: the order does not follow the
    // cards' places on the board.
    std::sort(ids.begin(), ids.end(), [](const QSUUID& a, const QSUUID& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
    });
    return ids;
}

std::shared_ptr<QSListItem> QSRuruRiredFindReplace::GetFirstBeat(int direction) {
    QSDisplayBoard* board = GetActiveRuruRired();
    std::vector<QSUUID> ids = SortedIDs();
    if (direction == kBackward)
        std::reverse(ids.begin(), ids.end());
    // Without a board the identifiers are empty, so the loop body, which uses the board, is not
    // reached.
    for (const QSUUID& id : ids) {
        std::shared_ptr<QSListItem> item = board->FindListItem(id);
        // An identifier with no item ends the search with null instead of being passed over;
        // WalkBeats stops at one too.
        if (!item || item->GetType() == kBeatType)
            return item;
    }
    return nullptr;
}

std::shared_ptr<QSListItem> QSRuruRiredFindReplace::GetCurrentBeat(int direction) {
    QSDisplayBoard* board = GetActiveRuruRired();
    if (board == nullptr || board->GetItemCount() == 0)
        return nullptr;
    const std::deque<QSUUID>& selected = board->GetSelectedItemIDs();
    // The direction matters just here, with nothing selected: forward takes the first beat in
    // identifier order, backward the last.
    if (selected.empty()) {
        std::shared_ptr<QSListItem> first = GetFirstBeat(direction);
        if (first)
            board->SelectOnlyItem(first);
        return first;
    }
    const std::size_t count = selected.size();
    std::shared_ptr<QSListItem> beat = board->FindListItem(selected.front());
    if (count > 1 && beat)
        board->SelectOnlyItem(beat);
    return beat;
}

std::shared_ptr<QSItem> QSRuruRiredFindReplace::GetCurrentBoardItem(int direction) {
    QSDisplayBoard* board = GetActiveRuruRired();
    const std::shared_ptr<QSListItem> beat = GetCurrentBeat(direction);
    if (board == nullptr || !beat)
        return nullptr;
    return std::dynamic_pointer_cast<QSItem>(beat->FindDisplayItem(board->GetSubscriberID()));
}

int QSRuruRiredFindReplace::AreaOf(QSItem& item, const std::string& key) {
    const QSAttributeControlSpec* spec = item.FindControlSpec(key);
    return spec != nullptr ? static_cast<int>(spec->mEditControlID) : kNoArea;
}

void QSRuruRiredFindReplace::EditArea(const std::shared_ptr<QSListItem>& beat,
                                      const std::string& key,
                                      const QSGenericRange<int>& selection) {
    QSDisplayBoard* board = GetActiveRuruRired();
    const auto item = board != nullptr ? std::dynamic_pointer_cast<QSItem>(
                                             beat->FindDisplayItem(board->GetSubscriberID()))
                                       : nullptr;
    if (!item)
        return;
    // The card is unselected before its edit state changes and selected again after, so the new
    // area is already set when the board selects it. The selection goes in last, once the area it
    // belongs to is in place.
    board->UnSelectItem(beat);
    item->SetEditState(AreaOf(*item, key));
    board->SelectOnlyItem(beat);
    board->SetItemSelection(beat, selection);
    // The card's selection is the engine's place in the beat, with or without a view.
    item->SetEditSelection(selection);
}

void QSRuruRiredFindReplace::PlaceCursor() {
    // An invalid selection ends at 0, so the cursor then starts at the beginning of the text. The
    // end limit is taken from the content text of the current beat.
    mPosition = std::max(0, GetSelectionRange().end);
    mEndLimit = GetDocumentRange().end;
    mWrapRequested = false;
}

std::string QSRuruRiredFindReplace::EnterArea(int direction, const std::string& key) {
    const std::shared_ptr<QSItem> item = GetCurrentBoardItem(direction);
    const std::shared_ptr<QSListItem> beat = GetCurrentBeat(direction);
    if (!item || !beat)
        return std::string();
    const int area = AreaOf(*item, key);
    const int content = AreaOf(*item, kContentArea);
    // This comes before the requested key is looked at: while the content is the area last edited,
    // a request for the title also answers the content. WalkBeats sees that the answer is not the
    // title and goes on in the content, so a repeated search does not return to a title it has
    // passed.
    if (content != kNoArea && item->GetLastEditState() == content) {
        // The search goes on where it stopped; a cursor the beat's text no longer holds starts
        // again from the card's selection.
        if (mPosition < 0 || mPosition > GetDocumentRange().end)
            PlaceCursor();
        return kContentArea;
    }
    if (area == kNoArea)
        return std::string();
    // A content edited last was handled above, so this is a title being searched further. Its
    // saved selection is put back, and FindInTitle goes on from the end of it.
    if (item->GetLastEditState() == area) {
        QSGenericRange<int> remembered = item->GetSavedSelection();
        if (!remembered.IsValid())
            remembered = QSGenericRange<int>(0, 0);
        EditArea(beat, key, remembered);
        return key;
    }
    int caret = 0;
    // A backward search of the content needs all of it before the caret: a content of 12 units
    // gets the caret at 12, where a forward search starts at 0.
    if (direction == kBackward) {
        if (key == kContentArea) {
            const std::shared_ptr<QSRozavText> text = ContentOf(*beat);
            caret = text ? text->ResolveRange(QSDocumentRangeSpec()).end : 0;
        } else {
            caret = static_cast<int>(TitleOf(*beat).size());
        }
    }
    // The selection has to be set first, because PlaceCursor reads the cursor back from the card.
    EditArea(beat, key, QSGenericRange<int>(caret, caret));
    // Only the cursor: a Replace All counts on across the beats.
    PlaceCursor();
    return key;
}

bool QSRuruRiredFindReplace::FindInTitle(const std::string& find, bool matchCase, bool wholeWords,
                                         int direction) {
    const std::shared_ptr<QSItem> item = GetCurrentBoardItem(direction);
    const std::shared_ptr<QSListItem> beat = GetCurrentBeat(direction);
    if (!item || !beat || find.empty())
        return false;
    const QSGenericRange<int> selection = item->GetEditSelection();
    std::string title = TitleOf(*beat);
    // The end of the selection is where the search starts, so a range that does not fit the title
    // is refused before it is used as an index.
    if (title.empty() || !FitsIn(selection, title.size()))
        return false;
    std::string pattern = find;
    if (!matchCase) {
        QSStringUtils::ToUpper(title);
        QSStringUtils::ToUpper(pattern);
    }
    // A title is searched forwards whatever the direction.
    const std::size_t at = title.find(pattern, static_cast<std::size_t>(selection.end));
    if (at == std::string::npos)
        return false;
    const std::size_t after = at + pattern.size();
    if (wholeWords && after < title.size() &&
        std::isalpha(static_cast<unsigned char>(title[after])))
        return false;
    // The title is read again because the local copy may be in upper case by now, and the range is
    // held within the real length. In "The Long Night", "long" without case is found at 4 and
    // selects (4, 8); the next search starts at 8.
    const std::size_t length = TitleOf(*beat).size();
    const int start = static_cast<int>(std::min(at, length));
    const int end = static_cast<int>(std::min(at + find.size(), length));
    EditArea(beat, kTitleArea, QSGenericRange<int>(start, end));
    return true;
}

bool QSRuruRiredFindReplace::WalkBeats(const std::string& text, bool matchCase, bool wholeWords,
                                       int direction) {
    QSDisplayBoard* board = GetActiveRuruRired();
    const std::vector<QSUUID> ids = SortedIDs();
    std::shared_ptr<QSListItem> beat = GetCurrentBeat(direction);
    if (board == nullptr || !beat)
        return false;
    const auto here = std::find(ids.begin(), ids.end(), beat->GetUUID());
    if (here == ids.end())
        return false;
    // The index is signed so that a backward step from the first beat gives -1 and ends the loop
    // below.
    long index = here - ids.begin();
    const long step = direction == kBackward ? -1 : 1;
    while (true) {
        // The answer is compared with the key because EnterArea may answer another area, or an
        // empty string when the card does not show this one.
        if (EnterArea(direction, kTitleArea) == kTitleArea &&
            FindInTitle(text, matchCase, wholeWords, direction))
            return true;
        // The call is qualified because a plain Find would enter this class's override and start
        // another walk. It is told not to wrap, since going on to the next beat is decided here.
        if (EnterArea(direction, kContentArea) == kContentArea &&
            QSFindReplace::Find(text, matchCase, wholeWords, direction, true))
            return true;
        // The beat is left before the next one is selected, so that a later visit starts at its
        // title again.
        LeaveBeat(beat);
        std::shared_ptr<QSListItem> next;
        for (index += step; index >= 0 && index < static_cast<long>(ids.size()); index += step) {
            next = board->FindListItem(ids[static_cast<std::size_t>(index)]);
            if (!next)
                return false;
            if (next->GetType() == kBeatType)
                break;
            // Clearing the item that is no beat keeps it from being taken as the next one when the
            // identifiers run out.
            next = nullptr;
        }
        if (!next)
            return false;
        beat = next;
        // EnterArea and FindInTitle take their beat from the board's selection, so this is what
        // moves the search on.
        board->SelectOnlyItem(beat);
    }
}

void QSRuruRiredFindReplace::LeaveBeat(const std::shared_ptr<QSListItem>& beat) {
    // The caret is put at the start of the document without an edit state, so nothing of this
    // search's place stays in the text.
    if (const std::shared_ptr<QSRozavText> text = ContentOf(*beat))
        text->SetSelectionRange(QSRangeSpec(text->ResolveRange(QSDocumentRangeSpec()).start),
                                false);
    QSDisplayBoard* board = GetActiveRuruRired();
    if (const auto item = board != nullptr ? std::dynamic_pointer_cast<QSItem>(
                                                 beat->FindDisplayItem(board->GetSubscriberID()))
                                           : nullptr)
        item->ResetLastEditState();
}

void QSRuruRiredFindReplace::Reset() {
    mSuppressShowItem = false;
}

bool QSRuruRiredFindReplace::Find(const std::string& text, bool matchCase, bool wholeWords,
                                  int direction, bool noWrap) {
    QSDisplayBoard* board = GetActiveRuruRired();
    if (board == nullptr || text.empty())
        return false;
    mWrapRequested = false;
    if (WalkBeats(text, matchCase, wholeWords, direction)) {
        // After SelectStart the hit is still selected on the board, but no notification asks for
        // its card to be shown.
        if (!mSuppressShowItem) {
            if (const std::shared_ptr<QSListItem> beat = GetCurrentBeat(direction)) {
                QSScript* script = board->GetScript();
                const QSUpdateBoardShowBoardItem show({beat->GetUUID()}, script);
                QSNotificationCenter::The().DispatchNotification(QSNotification(&show, script));
            }
        }
        return true;
    }
    if (noWrap)
        return false;
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (dialogs == nullptr)
        return false;
    const bool forward = direction != kBackward;
    const int answer = dialogs->Alert(
        forward ? "Quillstone has reached the end of your Ruru Rired."
                : "Quillstone has reached the beginning of your Ruru Rired.",
        forward ? "Do you want to continue from the beginning?"
                : "Do you want to continue from the end?",
        kYesNoAlert, QSDialogTypeQuestion, nullptr, std::string(), std::string());
    if (answer != kYesAnswer)
        return false;
    // With beats A, B, C and the search begun at B, a forward walk covers B and C; after a Yes it
    // starts again at A. Backward, GetFirstBeat gives C.
    if (const std::shared_ptr<QSListItem> first = GetFirstBeat(direction))
        board->SelectOnlyItem(first);
    mWrapRequested = true;
    // The second pass is told not to wrap, so the question is asked at most once and the recursion
    // ends there.
    return Find(text, matchCase, wholeWords, direction, true);
}

bool QSRuruRiredFindReplace::Replace(const std::string& find, const std::string& replacement,
                                     int direction) {
    const std::shared_ptr<QSItem> item = GetCurrentBoardItem(direction);
    if (!item)
        return false;
    // With no valid saved selection, a hit is looked for first, ignoring case and word boundaries
    // and without the question about wrapping.
    if (!item->GetSavedSelection().IsValid() && !Find(find, false, false, direction, true))
        return false;
    ReplaceSelection(replacement, find);
    return true;
}

// The emptied selection makes the next GetCurrentBeat pick the first beat for its direction. The
// suppression lasts until Reset.
void QSRuruRiredFindReplace::SelectStart() {
    if (QSDisplayBoard* board = GetActiveRuruRired())
        board->UnSelectAllItems();
    mSuppressShowItem = true;
}

// The inherited version asks for a display, which this engine lacks, and would refuse every match.
bool QSRuruRiredFindReplace::IsWholeWordMatch(bool wholeWords, const QSGenericRange<int>& range) {
    return CheckWordBoundaries(wholeWords, range);
}

QSGenericRange<int> QSRuruRiredFindReplace::GetSelectionRange() {
    const std::shared_ptr<QSItem> item = GetCurrentBoardItem(kForward);
    return item ? item->GetSavedSelection() : QSGenericRange<int>::Invalid();
}

// The range is resolved against the content text, as hits of the base engine lie there; a hit in a
// title is selected by FindInTitle itself.
void QSRuruRiredFindReplace::SetSelection(const QSRangeSpec& spec) {
    const std::shared_ptr<QSListItem> beat = GetCurrentBeat(kForward);
    const std::shared_ptr<QSRozavText> text = beat ? ContentOf(*beat) : nullptr;
    if (text)
        EditArea(beat, kContentArea, text->ResolveRange(spec));
}

bool QSRuruRiredFindReplace::ReplaceSelection(const std::string& replacement,
                                              const std::string& find) {
    const std::shared_ptr<QSItem> item = GetCurrentBoardItem(kForward);
    const std::shared_ptr<QSListItem> beat = GetCurrentBeat(kForward);
    if (find.empty() || !item || !beat)
        return false;
    const QSGenericRange<int> selection = GetSelectionRange();
    const int last = item->GetLastEditState();
    // The area last edited decides whether the selection's offsets count in the title or in the
    // content.
    if (last != kNoArea && last == AreaOf(*item, kTitleArea)) {
        QSAttributeValue<std::string>* value = beat->GetAttributeValue(QSListItemKeys::kTitle);
        std::string title = value != nullptr ? value->GetValue() : std::string();
        if (title.empty() || !FitsIn(selection, title.size()))
            return false;
        title.replace(static_cast<std::size_t>(selection.start),
                      static_cast<std::size_t>(selection.end - selection.start), replacement);
        // The value cannot be null here: a missing attribute gives an empty title, which has
        // already returned.
        value->SetValue(title);
        // The search goes on after the replacement, never inside it.
        const int caret = selection.start + static_cast<int>(replacement.size());
        // Replacing (4, 8) of "The Long Night" by "Short" gives "The Short Night" with the caret
        // at 4 + 5 = 9.
        EditArea(beat, kTitleArea, QSGenericRange<int>(caret, caret));
        return true;
    }
    const std::shared_ptr<QSRozavText> text = ContentOf(*beat);
    if (last == kNoArea || last != AreaOf(*item, kContentArea) || !text ||
        !FitsIn(selection, static_cast<std::size_t>(text->GetTextLength())))
        return false;
    std::string selected = text->GetText(QSRangeSpec(selection), 0);
    std::string straightSelected = selected;
    std::string straightFind = find;
    QSStringUtils::StraightenQuotes(straightSelected);
    QSStringUtils::StraightenQuotes(straightFind);
    if (!QSStringUtils::EqualsNoCase(straightSelected, straightFind))
        return false;
    const int before = text->GetTextLength();
    {
        // The scope covers just the insertion, so the replacement is recorded under its own undo
        // action and the recording is over before the card is edited again.
        const QSUndoRecordingScope recording(*text, kReplaceAction);
        text->InsertText(QSRozavFindReplace::MatchReplacementCase(selected, replacement, true),
                         QSRangeSpec(selection), true, true);
    }
    // The growth is measured on the text, so it holds however many units the insertion adds. If
    // (10, 14) is replaced and the length goes from 100 to 102, the caret lands at 14 + 2 = 16.
    const int caret = selection.end + text->GetTextLength() - before;
    EditArea(beat, kContentArea, QSGenericRange<int>(caret, caret));
    return true;
}

void QSRuruRiredFindReplace::BeginBatch() {
    // The selected beat is read directly because GetCurrentBeat would select one when there is
    // none. With an empty selection no drawing is suspended.
    const std::shared_ptr<QSListItem> beat = [this]() -> std::shared_ptr<QSListItem> {
        QSDisplayBoard* board = GetActiveRuruRired();
        if (board == nullptr || board->GetSelectedItemIDs().empty())
            return nullptr;
        return board->FindListItem(board->GetSelectedItemIDs().front());
    }();
    std::shared_ptr<QSRozavText> text = beat ? ContentOf(*beat) : nullptr;
    if (text)
        text->SuspendDrawing();
    mBatchText = text;
}

void QSRuruRiredFindReplace::EndBatch() {
    // The walk may have moved to another beat since BeginBatch, so the remembered text is resumed,
    // not the current one. The reference is weak, and a text that is gone by now is skipped.
    if (const std::shared_ptr<QSRozavText> text = mBatchText.lock())
        text->ResumeDrawing(true);
    mBatchText.reset();
}

// The inherited character and document range queries come through here, which makes them follow
// the selected beat from one call to the next.
QSRozavText* QSRuruRiredFindReplace::GetRozavText() {
    const std::shared_ptr<QSListItem> beat = GetCurrentBeat(kForward);
    return beat ? ContentOf(*beat).get() : nullptr;
}
