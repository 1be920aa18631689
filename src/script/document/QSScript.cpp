/*
 * Keeps a script's text, element styles, undo steps and scene offsets working together. Edits of
 * the text come in through NoteSceneListEdit, which shifts the sorted heading offsets and widens
 * one pending span. The scene questions go through UpdateSceneList before they read the offsets:
 * it repairs just that span, or walks the whole text when the rebuild flag is set. Element changes
 * set that flag, since restyling can turn any touched paragraph into a heading or back. Undo steps
 * are made here by kind and fall back to the text's own.
 */
#include "script/document/QSScript.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/filters/QSFilterSetManager.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSTextEditUtils.h"
#include "script/characters/QSTraitManager.h"
#include "script/continueds/QSContinuedsParts.h"
#include "script/document/QSAutoCastListProcessor.h"
#include "script/document/QSSPTextUndoMgrDelegate.h"
#include "script/tags/QSTagChangeCodes.h"
#include "script/tags/QSTagManager.h"
#include "script/tags/QSTagsUndo.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSScriptUndoMakers.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSRangeSpecAccessor.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <algorithm>

namespace {

// An empty last paragraph is a scene of its own once it is a heading, as a new scene is.
bool EndsInEmptySceneHeading(QSSPText& text) {
    // That paragraph holds no characters, so a walk over offsets below the length never meets it.
    // With "INT. HOUSE\r" the length is 11 and the empty paragraph begins at 11, past the last
    // character.
    const int length = text.GetTextLength();
    return (length == 0 || text.GetText(QSRangeSpec(length - 1, length), 0) == "\r") &&
           text.Elements().GetElementTypeInRange(QSRangeSpec(length, length)) ==
               QSElement::kSceneHeading;
}

// Null when no parts are installed, so code that uses mAutoContinueds tests it first.
std::unique_ptr<QSAutoContinueds> MakeAutoContinueds(QSScript& script) {
    QSContinuedsParts* parts = QSAbstractSingleton<QSContinuedsParts>::Instance();
    return parts != nullptr ? parts->MakeAutoContinueds(script) : nullptr;
}

std::vector<QSNamedColor> MakeNamedColors() {
    std::vector<QSNamedColor> colors;
    for (const QSColor& color : QSNamedColor::GetColorList())
        colors.emplace_back(color, color.GetName());
    return colors;
}

} // namespace

// Members are built in the order the class declares them, not the order of this list. The undo
// manager therefore exists before the text takes its address, and the text before the helpers that
// receive it. MakeAutoContinueds gets a script whose undo delegate, tag manager and cast-list
// processor are not built yet.
QSScript::QSScript()
    : mNamedColors(MakeNamedColors()), mText(std::make_shared<QSSPText>(this, true, &mUndoMgr)),
      mAutoContinueds(MakeAutoContinueds(*this)),
      mUndoDelegate(std::make_unique<QSSPTextUndoMgrDelegate>(mText.get())),
      mTagManager(std::make_unique<QSTagManager>(mText.get())),
      mAutoCastLists(std::make_unique<QSAutoCastListProcessor>(*this)) {
    mAutoCastLists->SetEnabled(true);
    // The manager gets a plain pointer while mUndoDelegate keeps the ownership, so the destructor
    // has to pop it again.
    mUndoMgr.PushDelegate(mUndoDelegate.get());
    // The selection of all the script's boards.
    mListMgr.RegisterSubscriber(this, kSelectionListType, nullptr);
    MakeBoards();
    mCastListRebuilder = MakeCastListRebuilder();
    // Null until this line: nothing that runs earlier in the constructor may call
    // GetCharacterTraits, which dereferences it.
    mCharacterTraits = std::make_unique<QSTraitManager>();
}

QSScript::~QSScript() {
    // Posted first, while the text, the boards and the undo steps are still whole for the
    // observers.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScriptDestroyed, this);
    mUndoMgr.Clear();
    // The undo manager is declared first and so destroyed last; without this it would outlive the
    // delegate it points to.
    mUndoMgr.PopDelegate();
}

const QSElement* QSScript::GetElementInRange(const QSRangeSpec& range) {
    return mText->Elements().FindElementInRange(range);
}

int32_t QSScript::GetElementTypeInRange(const QSRangeSpec& range) {
    return mText->Elements().GetElementTypeInRange(range);
}

void QSScript::ApplyElement(const QSElement& element, const QSRangeSpec& range,
                            bool keepLineBreaks) {
    const QSGenericRange<int> resolved = mText->ResolveRange(range);
    // The range is widened to whole paragraphs, so a caret inside a paragraph restyles all of it.
    const QSRangeSpec paragraphs(mText->ResolveRange(QSParagraphRangeSpec(
        QSParagraphRangeSpec::kWholeParagraph, QSRangeSpec(resolved.start, resolved.end))));
    // The engine text's own edits: the command this serves was granted already.
    mText->QSRozavText::ApplyStyleSheetToParagraphs(element.GetParagraphSpec().GetStyleSheetID(),
                                                    paragraphs, keepLineBreaks);
    // The element's look, but not its tag number: the paragraph keeps its tags.
    QSFontDesc look(element.GetFontSpec());
    look.SetTagNumberValid(false);
    mText->QSRozavText::ApplyFontSpec(look, paragraphs, true);
    // A paragraph may have become or stopped being a scene heading, or a cue.
    SetSceneListNeedsRebuild();
    // Restyling moves no characters, hence the delta of 0 at both ends.
    NoteCastListEdit(resolved.start, 0);
    NoteCastListEdit(resolved.end, 0);
}

void QSScript::ApplyElementOfType(int32_t type, const QSRangeSpec& range) {
    if (const QSElement* element = mElementList.GetElementOfType(type))
        ApplyElement(*element, range, false);
}

void QSScript::RegisterElementStyle(const QSElement& element) {
    // The style sheet's id goes into this copy, which joins the list; the caller's element stays
    // without it.
    QSElement registered = element;
    mText->GetStyleSheetForFontSpec(registered.GetFontSpec(), registered.GetParagraphSpec(), false);
    mElementList.AppendElement(registered);
    mElementList.RebuildLookups();
}

void QSScript::RedefineElementStyles(bool redefine) {
    // Taken by reference, so that each id lands in the list's own element; the lookups are rebuilt
    // once, after the last one.
    for (QSElement& element : mElementList.GetElements())
        mText->GetStyleSheetForFontSpec(element.GetFontSpec(), element.GetParagraphSpec(),
                                        redefine);
    mElementList.RebuildLookups();
}

void QSScript::ApplyElementFont(QSElement& element, bool redefine) {
    mText->GetStyleSheetForFontSpec(element.GetFontSpec(), element.GetParagraphSpec(), redefine);
    mElementList.RebuildLookups();
}

// The paragraph at the position counts too: from inside a cue, that cue is the answer. A scene
// heading does not stop the walk, so a caller that wants a speaker of the same scene must look at
// mSceneHeadingPassed. Without a cue mStart stays -1, but the flags still tell what was passed.
QSScript::Speaker QSScript::FindSpeaker(const QSPositionSpec& position, bool removeParenthetical) {
    Speaker speaker;
    int at = mText->ResolvePosition(position);
    while (true) {
        const QSGenericRange<int> paragraph = mText->ResolveRange(
            QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(at, at)));
        switch (mText->Elements().GetElementTypeInRange(
            QSRangeSpec(paragraph.start, paragraph.start))) {
        case QSElement::kSceneHeading:
            speaker.mSceneHeadingPassed = true;
            break;
        case QSElement::kAction:
            speaker.mActionPassed = true;
            break;
        case QSElement::kCharacter: {
            const std::string name = mText->GetText(QSRangeSpec(paragraph.start, paragraph.end), 0);
            speaker.mName = removeParenthetical ? QSStringUtils::RemoveParenthetical(name) : name;
            speaker.mStart = paragraph.start;
            return speaker;
        }
        default:
            break;
        }
        if (paragraph.start <= 1)
            return speaker;
        // One before the start lies in the paragraph before. With paragraphs at 0, 20 and 45, a
        // walk from 50 goes on at 44, then at 19.
        at = paragraph.start - 1;
    }
}

std::unique_ptr<QSUndoObject> QSScript::MakeUndo(int32_t kind) {
    // Asked first, so a maker that answers for a kind takes precedence over the tag and text
    // steps; null passes the kind on.
    if (std::unique_ptr<QSUndoObject> own = CreateScriptUndoObject(kind, *this))
        return own;
    if (QSTagChangeCodes::IsTagAction(kind))
        return std::make_unique<QSTagsUndo>(kind, this);
    if (!mText)
        return std::make_unique<QSUndoObject>();
    return mText->MakeUndo(kind);
}

void QSScript::SetMoreContinued(const QSMoreContinued& settings) {
    // Compares with the old settings, so it must run before they are replaced. Turning the marks
    // on, or changing other fields while the text stays the same, clears nothing.
    if (mAutoContinueds && mMoreContinued.mAutomaticCharacterContinueds &&
        (!settings.mAutomaticCharacterContinueds ||
         settings.GetDialogueContinuedText() != mMoreContinued.GetDialogueContinuedText()))
        mAutoContinueds->ClearContinueds();
    mMoreContinued = settings;
}

void QSScript::RemoveTypedContinueds() {
    if (mAutoContinueds)
        mAutoContinueds->RemoveTypedContinueds();
}

void QSScript::RebuildSceneList() {
    mSceneListNeedsRebuild = true;
    UpdateSceneList();
}

void QSScript::NoteSceneListEdit(int position, int delta) {
    // The full walk to come reads every offset anew, so there is nothing to shift or to note.
    if (mSceneListNeedsRebuild)
        return;
    // What stood after the edit moves with it; what it removed stands where it was removed.
    const auto moved = [position, delta](int offset) {
        // With headings at 0, 40 and 90, removing 10 characters at 35 gives 0, 35 and 80: 40 would
        // become 30, but stops at the edit. Several removed headings can meet at one offset;
        // RepairSceneList replaces them all, as the span covers that offset.
        return offset > position ? std::max(offset + delta, position) : offset;
    };
    for (auto start = std::upper_bound(mSceneStarts.begin(), mSceneStarts.end(), position);
         start != mSceneStarts.end(); ++start)
        *start = moved(*start);
    // Inserting 10 characters at 35 touches 35 to 45; removing them touches only 35.
    const int reach = position + std::max(delta, 0);
    if (!mSceneListEdits.IsValid()) {
        mSceneListEdits = QSGenericRange<int>(position, reach);
        return;
    }
    // The old span is first moved into the text as it is now, then joined with the new edit. A
    // span of 100 to 110 followed by 5 characters inserted at 20 becomes 20 to 115, so the
    // paragraphs between distant edits are looked at too.
    mSceneListEdits.start = std::min(moved(mSceneListEdits.start), position);
    mSceneListEdits.end = std::max(moved(mSceneListEdits.end), reach);
}

void QSScript::RepairSceneList(const QSGenericRange<int>& edited) {
    const int length = mText->GetTextLength();
    // Going back to the paragraph's start matters when an edit joins paragraphs: the heading
    // offset to be judged lies before the edit. The clamp keeps a start beyond the text within it.
    const int from = mText->GetParagraphRange(std::clamp(edited.start, 0, length)).start;
    // The headings of the paragraphs from the one that holds the span's start to the one that
    // holds its end, the paragraph that begins right at its end included.
    std::vector<int> found;
    int at = std::min(from, length);
    while (at < length && at <= edited.end) {
        if (mText->Elements().GetElementTypeInRange(QSRangeSpec(at, at)) ==
            QSElement::kSceneHeading)
            found.push_back(at);
        const int next = mText->GetParagraphRange(at).end;
        // A paragraph that does not advance would keep the loop running forever.
        if (next <= at)
            break;
        at = next;
    }
    const bool reachedEnd = at >= length;
    if (reachedEnd && EndsInEmptySceneHeading(*mText))
        found.push_back(length);
    const auto first = std::lower_bound(mSceneStarts.begin(), mSceneStarts.end(), from);
    // At the end of the text the old entries go up to the last one, including one equal to the
    // length. Searching for `at` would leave that entry in place beside the one just found.
    const auto last = reachedEnd ? mSceneStarts.end()
                                 : std::lower_bound(first, mSceneStarts.end(), at);
    // What was found lies in the same stretch as what is erased and is in ascending order, so the
    // vector stays sorted for the binary searches.
    mSceneStarts.insert(mSceneStarts.erase(first, last), found.begin(), found.end());
}

void QSScript::UpdateSceneList() {
    if (!mSceneListNeedsRebuild) {
        if (mSceneListEdits.IsValid()) {
            const QSGenericRange<int> edited = mSceneListEdits;
            mSceneListEdits = QSGenericRange<int>();
            RepairSceneList(edited);
        }
        return;
    }
    // The walk covers the whole text, so a span still pending is dropped with the old offsets.
    mSceneListEdits = QSGenericRange<int>();
    mSceneStarts.clear();
    const int length = mText->GetTextLength();
    int at = 0;
    while (at < length) {
        if (mText->Elements().GetElementTypeInRange(QSRangeSpec(at, at)) ==
            QSElement::kSceneHeading)
            mSceneStarts.push_back(at);
        const int next = mText->GetParagraphRange(at).end;
        if (next <= at)
            break;
        at = next;
    }
    if (at == length && EndsInEmptySceneHeading(*mText))
        mSceneStarts.push_back(length);
    mSceneListNeedsRebuild = false;
}

int QSScript::GetSceneCount() {
    UpdateSceneList();
    return static_cast<int>(mSceneStarts.size());
}

QSScene QSScript::GetScene(int index) {
    UpdateSceneList();
    if (index < 0 || index >= static_cast<int>(mSceneStarts.size()))
        return QSScene();
    return QSScene(mSceneStarts[static_cast<size_t>(index)], mText.get());
}

QSGenericRange<int> QSScript::GetSceneRange(int index) {
    UpdateSceneList();
    const auto count = static_cast<int>(mSceneStarts.size());
    if (index < 0 || index >= count)
        return QSGenericRange<int>();
    // With headings at 0 and 40 in a text of 90, scene 0 is 0 to 40 and scene 1 is 40 to 90. An
    // empty last scene gets an empty range at the end.
    const int next = index + 1 < count ? mSceneStarts[static_cast<size_t>(index) + 1]
                                       : mText->GetTextLength();
    return QSGenericRange<int>(mSceneStarts[static_cast<size_t>(index)], next);
}

int QSScript::FindSceneIndex(int offset) {
    UpdateSceneList();
    // Counts the headings at or before the offset, less one. With headings at 5 and 40, offset 39
    // gives 0, 40 gives 1 and 3 gives -1.
    const auto after = std::upper_bound(mSceneStarts.begin(), mSceneStarts.end(), offset);
    return static_cast<int>(after - mSceneStarts.begin()) - 1;
}

std::vector<QSScene> QSScript::GetScenesFromRange(const QSRangeSpec& range) {
    std::vector<QSScene> scenes;
    const QSGenericRange<int> resolved = mText->ResolveRange(range);
    if (!resolved.IsValid())
        return scenes;
    UpdateSceneList();
    // The scene in progress at the range's start counts, then every heading inside the range.
    int index = std::max(FindSceneIndex(resolved.start), 0);
    for (; index < static_cast<int>(mSceneStarts.size()); ++index) {
        const int start = mSceneStarts[static_cast<size_t>(index)];
        // The end is exclusive: with headings at 0, 40 and 90, the range 50 to 90 gives only the
        // scene at 40. A caret at 40 would fail the same test against its own scene, hence the
        // exception for an empty range right on a heading.
        if (start >= resolved.end && !(start == resolved.start && resolved.start == resolved.end))
            break;
        scenes.emplace_back(start, mText.get());
    }
    return scenes;
}
