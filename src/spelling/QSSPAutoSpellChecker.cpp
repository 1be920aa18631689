/*
 * Runs the spelling check over a script's text and over the columns of its dual dialogues, whose
 * text lives inside embedded objects and is out of the base checker's reach. A check or a clearing
 * goes first through VisitColumns, which unpacks the dual dialogues in the range, lets a visitor
 * work on their columns and packs the changed ones again, and then to the base class for the
 * script's own text. The state these steps share is mScriptText: Notify sets it to null when the
 * script is destroyed, and the range passes then return at once.
 */
#include "spelling/QSSPAutoSpellChecker.h"

#include "core/base/QSException.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/spelling/QSSpellCheckEngine.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "script/document/QSScript.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextCommandDelegate.h"
#include "spelling/QSIgnoreUncapPolicy.h"
#include "spelling/QSRozavTextSpellMgr.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/spelling/QSSpellCheckDocData.h"

#include <cctype>
#include <string>

namespace {

// Words at white space; "(" and ")" belong to no word ("MARY (V.O.)" gives "MARY" and "V.O.").
template <typename Call> void ForEachWord(const std::string& entry, Call call) {
    // The blank added to the entry closes the last word, which would otherwise be lost as no
    // separator follows it. Two separators in a row, as in "MARY (V.O.)", find the word empty and
    // call nothing.
    std::string word;
    for (const char c : entry + ' ') {
        if (std::isspace(static_cast<unsigned char>(c)) != 0 || c == '(' || c == ')') {
            if (!word.empty())
                call(word);
            word.clear();
        } else {
            word += c;
        }
    }
}

} // namespace

// The observer is tied to the script and not to the text, so without a script at this moment no
// notice of destruction is asked for.
QSSPAutoSpellChecker::QSSPAutoSpellChecker(QSSPText* text,
                                           std::shared_ptr<QSRozavTextSpellMgr> manager)
    : QSAutoSpellChecker(text, std::move(manager)), mScriptText(text) {
    if (text != nullptr && text->GetScript() != nullptr)
        QSNotificationCenter::The().AddObserver(this, QSNotificationNames::kScriptDestroyed,
                                                text->GetScript());
}

// Instance() may give null, so it is tested here, where The() is used directly elsewhere. The
// removal also runs when the constructor added no observer.
QSSPAutoSpellChecker::~QSSPAutoSpellChecker() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, QSNotificationNames::kScriptDestroyed);
}

// Does nothing until the engine has started; Notify calls it again on "Update Spelling Cache",
// which is how the words reach an engine that was not ready or lost them.
void QSSPAutoSpellChecker::IgnoreListWords(QSSPText& text, int64_t tag) {
    if (!QSSpellCheckEngine::IsEngineInitialized())
        return;
    const QSRavuzArazLists& lists = text.GetTextData().GetRavuzArazLists();
    const auto ignore = [tag](std::string word) {
        QSSpellCheckEngineImp::IgnoreWordInAllCases(word, tag);
    };
    for (const QSCharacter& entry : lists.mCharacters)
        ForEachWord(entry.GetName(), ignore);
    // These five lists share one item type and so one loop; the characters have a type of their
    // own and are walked above.
    for (const auto* list : {&lists.mLocations, &lists.mSceneIntros, &lists.mExtensions,
                             &lists.mTimesOfDay, &lists.mTransitions})
        for (const QSRavuzArazListItem& entry : *list)
            ForEachWord(entry.GetName(), ignore);
    // The mark the program draws after continuing cues is no misspelling the writer typed.
    if (const QSScript* script = text.GetScript();
        script != nullptr && script->GetMoreContinued().mAutomaticCharacterContinueds)
        ForEachWord(script->GetMoreContinued().GetDialogueContinuedText(), ignore);
}

void QSSPAutoSpellChecker::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    if (name == QSNotificationNames::kScriptDestroyed) {
        // Disabling comes first because IsEnabled() would otherwise still answer yes: with
        // mScriptText null it finds no delegate, and no delegate means allowed.
        SetEnabled(false);
        mScriptText = nullptr;
        SetText(nullptr);
        return;
    }
    if (name == kQSUpdateSpellingCacheNotification) {
        // The words go in under the manager's document tag, the one its checks pass to the engine;
        // without a manager the tag is 0.
        if (IsEnabled() && mScriptText != nullptr)
            IgnoreListWords(*mScriptText, GetManager() ? GetManager()->GetDocumentTag() : 0);
        return;
    }
    QSAutoSpellChecker::Notify(notification);
}

bool QSSPAutoSpellChecker::IsEnabled() const {
    if (!QSAutoSpellChecker::IsEnabled())
        return false;
    // The delegate is asked on each call, so a change of its answer takes effect at the next pass.
    QSSPTextCommandDelegate* delegate =
        mScriptText != nullptr ? mScriptText->GetCommandDelegate() : nullptr;
    return delegate == nullptr || delegate->MayRunAutomaticWork(mScriptText);
}

// Callers must have tested mScriptText, which is used here without a check.
void QSSPAutoSpellChecker::VisitColumns(
    const Range& range, const std::function<bool(const std::shared_ptr<QSRozavText>&)>& visitor) {
    // The offsets are gathered first, so that no dual dialogue is rewritten while the walk over
    // the embedded objects is still going on.
    std::vector<int> offsets;
    mScriptText->Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, range, [&offsets](const QSRozavEmbeddedRef& object, int at) {
            if (object.GetKind() == QSEmbeddedRef::kDualDialogue)
                offsets.push_back(at);
        });
    for (const int at : offsets) {
        // The try stands inside the loop, so one dual dialogue that throws, in reading or in the
        // visitor, does not keep the later ones from their turn.
        try {
            const QSEmbeddedDualDialogue dualDialogue(mScriptText,
                                                      mScriptText->Embedded().GetEmbedRecordAt(at));
            bool changed = false;
            dualDialogue.VisitPartitions([&](QSSPScrapText& scrap, QSRozavText&, int) {
                // The visitor stands before "|| changed" on purpose: the other way round, a change
                // in the first column would skip the call for the second.
                if (scrap.GetSharedText())
                    changed = visitor(scrap.GetSharedText()) || changed;
                return false;
            });
            // The marks are view state: written back straight into the object's data.
            if (changed)
                dualDialogue.WriteToEmbed();
        } catch (const QSException&) {
            // A dual dialogue whose data does not read is left as it is.
        }
    }
}

void QSSPAutoSpellChecker::SpellCheckRange(const Range& range, std::vector<Range>* requeue,
                                           QSSpellCheckContextType context) {
    if (mScriptText == nullptr)
        return;
    const QSSpellCheckDocData* scriptData = GetManager() ? GetManager()->GetDocData() : nullptr;
    bool redraw = false;
    VisitColumns(range, [&](const std::shared_ptr<QSRozavText>& column) {
        // Each column gets a manager of its own, as ranges and offsets count from the start of the
        // column and not of the script.
        auto manager =
            std::make_shared<QSRozavTextSpellMgr>(column, std::make_shared<QSIgnoreUncapPolicy>());
        // A word ignored in the script must pass in its columns too, so the script's list is
        // handed to the column's manager before the check.
        if (scriptData != nullptr)
            manager->LoadIgnoredWords(scriptData->mIgnoredWords);
        for (const QSGenericRange<int>& ignored :
             column->GetSpellCheckDocData().mIgnoredRanges.GetRanges())
            manager->AddIgnoredRange(ignored);
        QSSpellCheckProcessor columnChecker(column.get(), manager, false);
        columnChecker.SpellCheckRange(column->ResolveRange(qs::textinterface::range::DOCUMENT),
                                      nullptr, context);
        // Two answers are kept apart: redraw gathers over all columns for the one notification
        // below, while the returned value tells VisitColumns whether this column needs its dual
        // dialogue written back.
        redraw = redraw || columnChecker.HasChangedMarks();
        return columnChecker.HasChangedMarks();
    });
    QSAutoSpellChecker::SpellCheckRange(range, requeue, context);
    // Posted once after both passes, however many columns changed.
    if (redraw)
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kInvalidateDisplay,
                                                     mScriptText->AsSubject());
}

void QSSPAutoSpellChecker::ClearMisspelledWords(const Range& range) {
    if (mScriptText == nullptr)
        return;
    VisitColumns(range, [](const std::shared_ptr<QSRozavText>& column) {
        const QSRangeSpec whole(column->ResolveRange(qs::textinterface::range::DOCUMENT));
        const QSFontDesc current = column->GetFontSpec(whole);
        // A column already without adornment answers false, which spares its dual dialogue a
        // needless write. If the style is not valid for the whole column, it is reset like a
        // marked one.
        if (current.IsAdornmentStyleValid() &&
            current.GetAdornmentStyle() == QSStyleEntries::kNoAdornment)
            return false;
        column->ApplyFontSpec(QSFontDesc::MakeAdornmentStyle(QSStyleEntries::kNoAdornment), whole,
                              false);
        return true;
    });
    QSAutoSpellChecker::ClearMisspelledWords(range);
}
