/*
 * Carries out bookmark and scene actions on the pane's script text, which is fetched by a cast for
 * each action; when there is none, the action ends quietly or with a beep. Bookmarks are kept by
 * the text's scene number manager under kBookmark: AddBookmark writes there and StepToBookmark
 * searches there. The selection is both input and output, so each step to a bookmark starts from
 * where the last one left it.
 */
#include "views/script/QSScriptPaneCommandHandler.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSUserLiason.h"
#include "script/document/QSScript.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/find/QSEditBookmarksDialog.h"
#include "views/panes/QSTextDisplay.h"

#include <memory>

namespace range = qs::textinterface::range;

namespace {

constexpr int kBookmark = QSSceneNumberMgr::kBookmark;
// A first sentence shorter than this is no name of its own ("Dr." or "INT.").
constexpr std::size_t kShortestSentenceEnd = 3;
// A cut goes back to a blank only when that leaves more than this.
constexpr std::size_t kShortestCutWord = 15;
constexpr int kShowAtTop = 0;

std::string Trimmed(const std::string& text) {
    const char* const blanks = "\t\r ";
    const std::size_t first = text.find_first_not_of(blanks);
    // With only blanks there is no first position, and substr would throw on npos; past this test
    // the backward search is bound to find something.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsContinuationByte(char byte) {
    // UTF-8 bytes after a character's first have the top bits 10: in the pair C3 A9 only A9
    // matches.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

QSSPText* QSScriptPaneCommandHandler::GetScriptText() const {
    return dynamic_cast<QSSPText*>(mPane.GetTextInterface());
}

std::string QSScriptPaneCommandHandler::DefaultBookmarkName() {
    QSSPText* text = GetScriptText();
    if (text == nullptr)
        return {};
    const QSGenericRange<int> selection = text->ResolveRange(range::SELECTION);
    const QSGenericRange<int> paragraph = text->ResolveRange(range::PARAGRAPH);
    std::string name;
    // A caret, or a selection that reaches beyond the paragraph, takes the other branch. Selected
    // text is used as it stands, blanks included.
    if (selection.start != selection.end && selection.start >= paragraph.start &&
        selection.end <= paragraph.end) {
        name = text->GetText(range::SELECTION, 0);
    } else {
        name = Trimmed(text->GetText(QSRangeSpec(paragraph.start, paragraph.end), 0));
        // Only the first mark counts. "INT. HOUSE. DAY" has it at index 3, which is not above 3,
        // so the whole paragraph stays; "Stop. Go" has it at 4 and becomes "Stop."
        const std::size_t sentenceEnd = name.find_first_of(".?!");
        if (sentenceEnd != std::string::npos && sentenceEnd > kShortestSentenceEnd)
            name.resize(sentenceEnd + 1);
    }
    if (name.size() > kMaxNameBytes) {
        std::size_t cut = kMaxNameBytes;
        // name[cut] is the first byte dropped; while it continues a character, cutting there would
        // split that character. A two-byte character at 27 and 28 moves the cut to 27. The size
        // test above guarantees that name[28] exists.
        while (cut > 0 && IsContinuationByte(name[cut]))
            --cut;
        name.resize(cut);
        // A blank at index 16 or later becomes the new end, so at least 16 bytes remain; with an
        // earlier one the cut may fall inside a word. With the dots, a shortened name has at most
        // 31 bytes.
        const std::size_t blank = name.find_last_of(" \t\r");
        if (blank != std::string::npos && blank > kShortestCutWord)
            name.resize(blank);
        name += "...";
    }
    return name;
}

void QSScriptPaneCommandHandler::EditBookmarks() {
    if (GetScriptText() == nullptr)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventBookmarks, "", "");
    const std::unique_ptr<QSEditBookmarksDialog> dialog =
        QSAbstractSingleton<QSEditBookmarksDialogFactory>::The().CreateDialog(mPane);
    dialog->Run();
}

void QSScriptPaneCommandHandler::AddBookmark() {
    QSSPText* text = GetScriptText();
    if (text == nullptr)
        return;
    // Recorded before the dialog, so cancelled attempts count too.
    TrackAnalyticsEvent(QSUsageEvents::kEventNewBookmark, "", "");
    const QSDialogFactory::StringAnswer answer =
        QSAbstractSingleton<QSDialogFactory>::The().AskForString(
            "Name the bookmark:", "New Bookmark", DefaultBookmarkName(), "OK");
    if (answer.response != QSDialogFactory::kConfirmed)
        return;
    // The position is resolved after the dialog has closed, and observers are told only once the
    // bookmark is stored.
    const int start = text->ResolveRange(range::SELECTION).start;
    text->GetTextData().GetSceneNumberMgr().SetParData(kBookmark, answer.text,
                                                       QSPositionSpec(start));
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScriptChanged, text);
}

void QSScriptPaneCommandHandler::StepToBookmark(bool forward) {
    QSSPText* text = GetScriptText();
    if (text == nullptr)
        return;
    const QSSceneNumberMgr& bookmarks = text->GetTextData().GetSceneNumberMgr();
    const int start = text->ResolveRange(range::SELECTION).start;
    // A negative start means that nothing was found.
    int found = bookmarks.GetParData(kBookmark, QSPositionSpec(start), forward, nullptr).mStart;
    if (found == start) {
        // The caret stands on a bookmark: the search goes on past its paragraph.
        const QSGenericRange<int> paragraph = text->ResolveRange(range::PARAGRAPH);
        // For a paragraph from 40 to 60 the new search begins at 60 forwards or at 39 backwards. A
        // paragraph at 0 has nothing before it, and the search would begin at -1, hence the beep.
        if (forward) {
            found = bookmarks.GetParData(kBookmark, QSPositionSpec(paragraph.end), true, nullptr)
                        .mStart;
        } else if (paragraph.start == 0) {
            QSBeep();
            return;
        } else {
            found =
                bookmarks.GetParData(kBookmark, QSPositionSpec(paragraph.start - 1), false, nullptr)
                    .mStart;
        }
    }
    if (found < 0) {
        QSBeep();
        return;
    }
    // The caret goes to the bookmark first because PARAGRAPH is resolved from the current
    // selection; only then can the whole paragraph be selected, and ShowRange in turn works on
    // that selection.
    mPane.SetSelection(QSRangeSpec(found, found), false);
    const QSGenericRange<int> paragraph = text->ResolveRange(range::PARAGRAPH);
    mPane.SetSelection(QSRangeSpec(paragraph.start, paragraph.end), true);
    mPane.ShowRange(kShowAtTop, range::SELECTION);
}

void QSScriptPaneCommandHandler::SelectScene() {
    // Counted on each request, even one that ends in a beep.
    TrackAnalyticsEvent(QSUsageEvents::kEventSelectScene, "", "");
    QSSPText* text = GetScriptText();
    QSScript* script = text != nullptr ? text->GetScript() : nullptr;
    if (script == nullptr) {
        QSBeep();
        return;
    }
    const QSGenericRange<int> scene =
        script->GetScene(script->GetSceneIndexAtSelection()).GetRange();
    // An empty scene's range is the invalid one.
    if (scene.start > scene.end) {
        QSBeep();
        return;
    }
    // ShowRange is given the selection rather than the scene's range, so the selection has to be
    // set first.
    mPane.SetSelection(QSRangeSpec(scene.start, scene.end), true);
    mPane.ShowRange(kShowAtTop, range::SELECTION);
}
