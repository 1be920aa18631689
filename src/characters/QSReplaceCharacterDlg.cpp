/*
 * Renames a character throughout a script, from notes, headers and title page to scenes, body text
 * and list items. ReplaceCharacter is the way in: it holds back notifications and drawing, runs
 * ReplaceEverywhere for the plain names and again for the possessive ones, clears the undo history
 * and then tells the views. ReplaceEverywhere handles the scenes while their cast lists can still
 * show the old name, and the body text after them. Whole texts are edited in place by
 * ReplaceInWholeText; strings go through ReplaceInString, and the caller stores the result.
 */
#include "characters/QSReplaceCharacterDlg.h"

#include "characters/QSSceneColumnRenamer.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/lists/QSList.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSNavigatorMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/search/QSTextSearch.h"
#include "script/document/QSScript.h"
#include "script/dualdialogue/QSDualDialogueReplace.h"
#include "script/embedded/QSEmbeddedOmittedScene.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/runs/QSCastList.h"
#include "script/scenes/QSScene.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSAltManager.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "text/textinterface/QSEmbeddedRef.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>

namespace {

// Whole words, the case of each match followed.
void ReplaceInWholeText(const std::string& oldName, const std::string& newName,
                        QSRozavText* text) {
    // Callers pass on pointers they have not checked, such as the title page or what FindAlt
    // returns, so null is handled here.
    if (text == nullptr)
        return;
    QSGenericRange<int> range;
    QSTextSearch::ReplaceAllInText(oldName, newName, text, range, true, true);
}

// Whole words, quotes straightened first; a match in capitals takes the new name in capitals.
std::string ReplaceInString(std::string text, const std::string& oldName,
                            const std::string& newName) {
    // The whole string is straightened, so the result can differ from the input without any match.
    // Callers that compare the two then store the text with straight quotes.
    QSStringUtils::StraightenQuotes(text);
    QSStringUtils::ReplaceAllNoCase(text, oldName, newName, true, true);
    return text;
}

// The text in the look of the model's first run.
QSAttributedString WithText(const QSAttributedString& model, const std::string& text) {
    // A model without runs has no look to give, so the first run of a new attributed string
    // supplies one. Clear leaves the appended text as all that the result holds.
    const QSAttributeRuns& runs = model.GetRuns();
    const QSFontDesc format =
        runs.empty() ? QSAttributedString().GetRuns().front().mFormat : runs.front().mFormat;
    QSAttributedString result;
    result.Clear();
    result.Append(text, format);
    return result;
}

// The model with the text: its runs kept when they still fit, else the look of the first.
QSAttributedString Retext(const QSAttributedString& model, const std::string& text) {
    // Runs fit only a text of the same length. "BOB waits" turned into "ANN waits" has 9
    // characters both times and keeps its runs; "ANNA waits" has 10, so it is all set in the look
    // of the first run.
    if (QSStringUtils::GetLength(text) != model.GetLength())
        return WithText(model, text);
    QSAttributedString result = model;
    result.SetText(text);
    return result;
}

} // namespace

QSReplaceCharacterDlg::QSReplaceCharacterDlg(QSScript& script, QSRozavText* titlePage)
    : mScript(script), mTitlePage(titlePage) {}

void QSReplaceCharacterDlg::ReplaceCharacter(const std::string& oldName,
                                             const std::string& newName, bool merge,
                                             QSRozavText* text) {
    // A text of another kind, or an empty old name, ends the rename before anything is changed or
    // announced.
    auto* script = dynamic_cast<QSSPText*>(text);
    if (script == nullptr || oldName.empty())
        return;
    // Dispatched before the quiet scope opens, since the filter would hold it back; the two
    // notices at the end wait until the scope has closed for the same reason.
    const QSSelectSceneMessage noScene(-1);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&noScene, nullptr));
    {
        // Both end with the scope, also when a step throws, so that nothing stays blocked.
        const QSNotificationFilterScope quiet;
        const StSuspendTextDrawing suspension(*script, false);
        ReplaceEverywhere(oldName, newName, merge, text);
        // A second full run, with kPossessive added to both names. Each step of ReplaceEverywhere,
        // the scene list rebuilds included, therefore happens twice in one rename.
        ReplaceEverywhere(oldName + kPossessive, newName + kPossessive, merge, text);
        // A rename cannot be undone, and the steps before it no longer fit the text. This
        // script's own history: the active document may be another.
        mScript.GetUndoMgr().Clear();
    }
    // The views and the navigator catch up once.
    QSNotificationCenter& center = QSNotificationCenter::The();
    center.PostNotification(QSNotificationNames::kCastListSortOrderChanged, &mScript);
    center.PostNotification(QSNotificationNames::kTextChanged, script);
}

// Notes, headers, dual dialogues and body are taken from the text passed in, but omitted scenes,
// alternates, scenes and list items from mScript. The two must belong to the same script, or the
// rename is split between two documents. The merge flag matters only to the scenes' arc beats.
void QSReplaceCharacterDlg::ReplaceEverywhere(const std::string& oldName,
                                              const std::string& newName, bool merge,
                                              QSRozavText* text) {
    auto* script = dynamic_cast<QSSPText*>(text);
    if (script == nullptr || oldName.empty())
        return;
    // The new name follows the document's quote style, so an apostrophe in it is curly when smart
    // quotes are on and straight otherwise. The old name is searched for as it was given.
    std::string name = newName;
    if (script->AreSmartQuotesOn())
        QSStringUtils::SmartenQuotes(name);
    else
        QSStringUtils::StraightenQuotes(name);

    if (const auto& notes = script->ScriptNotes().GetScriptNoteMgr())
        notes->ReplaceInNotes(oldName, name);
    QSRavuzArazMgr::RenameCharacter(oldName, name, script,
                                    script->GetTextData().GetRavuzArazLists().mCharacters);
    QSRavuzArazMgr::RenameInLists(oldName, name, script);
    QSHeaderMgr& headers = script->GetHeaderMgr();
    ReplaceInWholeText(oldName, name, headers.GetHeaderText());
    ReplaceInWholeText(oldName, name, headers.GetFooterText());
    // The title page of this document, whichever document is active.
    ReplaceInWholeText(oldName, name, mTitlePage);
    QSDualDialogueReplace::ReplaceInDualDialogues(oldName, name, *script, true);
    ReplaceInOmittedScenes(oldName, name);
    ReplaceInAlternates(oldName, name);
    // Goes before the replacement in the body: RenamedCastMembers finds a character by the old
    // name in a scene's cast list, and ReplaceInScenes brings those lists up to date before it
    // looks.
    ReplaceInScenes(oldName, name, merge);
    ReplaceInWholeText(oldName, name, script);
    ReplaceInListItems(oldName, name);
    // The body has changed since ReplaceInScenes built the list, so it is built once more.
    mScript.RebuildSceneList();
}

void QSReplaceCharacterDlg::ReplaceInOmittedScenes(const std::string& oldName,
                                                   const std::string& newName) {
    QSSPText& text = *mScript.GetSPText();
    std::vector<int> offsets;
    // The visitor only notes offsets. The scenes are rewritten after the walk, so no embedded
    // record is written while the walk is under way.
    text.Embedded().VisitEmbeddedRefs(QSDirection::kForward,
                                      QSGenericRange<int>(0, text.GetTextLength()),
                                      [&offsets](const QSRozavEmbeddedRef& object, int at) {
                                          if (object.GetKind() == QSEmbeddedRef::kOmittedScene)
                                              offsets.push_back(at);
                                      });
    for (const int at : offsets) {
        // The try stands inside the loop, so a scene that fails does not keep the later ones from
        // being renamed. Only a QSException is absorbed; anything else leaves the function.
        try {
            QSEmbeddedOmittedScene omitted(text.Embedded().GetEmbedRecordAt(at));
            QSRozavText& hidden = omitted.GetText();
            ReplaceInWholeText(oldName, newName, &hidden);
            omitted.SetText(hidden);
            // The replacement reaches the script's text only with this call, after SetText has
            // given the changed text back to the scene.
            omitted.WriteToEmbed();
        } catch (const QSException&) {
            // A scene whose data does not read is kept as it is.
        }
    }
}

void QSReplaceCharacterDlg::ReplaceInAlternates(const std::string& oldName,
                                                const std::string& newName) {
    QSAltManager& alternates = mScript.GetSPText()->GetTextData().GetAltManager();
    for (const int id : alternates.GetAltIds())
        ReplaceInWholeText(oldName, newName, alternates.FindAlt(id));
}

// Pairs each cast name that the rename changes with its new form. Matching is by whole words
// inside the name: with BOB becoming ROB, "YOUNG BOB" gives the pair "YOUNG BOB", "YOUNG ROB",
// while "BOBBY" is left out. A name that comes out the same gives no pair, so callers see real
// changes only.
std::vector<std::pair<std::string, std::string>>
QSReplaceCharacterDlg::RenamedCastMembers(const std::string& oldName, const std::string& newName,
                                          const QSScene& scene) {
    std::vector<std::pair<std::string, std::string>> pairs;
    const QSCastList cast = scene.GetCastList();
    for (auto member = cast.Begin(); member != cast.End(); ++member) {
        std::string renamed = member->GetName();
        QSStringUtils::ReplaceAllNoCase(renamed, oldName, newName, true, true);
        if (renamed != member->GetName())
            pairs.emplace_back(member->GetName(), renamed);
    }
    return pairs;
}

void QSReplaceCharacterDlg::ReplaceInScenes(const std::string& oldName,
                                            const std::string& newName, bool merge) {
    mScript.RebuildSceneList();
    // A scene asks for its list through a notification, which the rename holds back.
    mScript.RebuildDirtyCastLists();
    std::vector<std::pair<std::string, std::string>> pairs;
    const int count = mScript.GetSceneCount();
    for (int index = 0; index < count; ++index) {
        QSScene scene = mScript.GetScene(index);
        // The pairs are taken before ReplaceInSceneProperties, which removes the old names from
        // the scene's cast; afterwards they could no longer be found.
        const auto renamed = RenamedCastMembers(oldName, newName, scene);
        pairs.insert(pairs.end(), renamed.begin(), renamed.end());
        ReplaceInSceneProperties(oldName, newName, scene, merge);
    }
    // The navigator's Scenes table renames its columns and their records; without one that
    // shows the script, the records are renamed here.
    QSSceneColumnRenamer* const table = QSAbstractSingleton<QSSceneColumnRenamer>::Instance();
    // The choice is made for each pair: when the table declines one, that pair's records are
    // renamed by the script and the next pair is offered to the table again.
    for (const auto& [from, to] : pairs)
        if (table == nullptr || !table->RenameCharacterColumn(from, to, mScript))
            mScript.RenameCharacterColumn(from, to);
}

void QSReplaceCharacterDlg::ReplaceInSceneProperties(const std::string& oldName,
                                                     const std::string& newName, QSScene& scene,
                                                     bool merge) {
    if (const std::string title = scene.GetTitle(); !title.empty()) {
        const std::string replaced = ReplaceInString(title, oldName, newName);
        if (replaced != title)
            scene.SetTitle(replaced);
    }
    if (const QSAttributedString summary = scene.GetSummary(); !summary.GetText().empty()) {
        const std::string replaced = ReplaceInString(summary.GetText(), oldName, newName);
        if (replaced != summary.GetText())
            scene.SetSummary(Retext(summary, replaced));
    }
    // Each pair is copied, so putting the new name in capitals stays within this loop and does not
    // touch the pairs ReplaceInScenes keeps for the columns.
    for (auto [from, to] : RenamedCastMembers(oldName, newName, scene)) {
        const QSAttributedString arcFrom = scene.GetArcBeat(from);
        std::string textFrom = arcFrom.GetText();
        QSStringUtils::StraightenQuotes(textFrom);
        QSStringUtils::ToUpper(to);
        QSAttributedString beat;
        // A beat with text comes here whatever merge says. If the new name already has a beat, the
        // old one is added behind it: "arrives" and "leaves" become "arrives", kArcBeatSeparator,
        // "leaves", all in the look of the first run of "arrives". If it has none, the old beat
        // moves over with its runs, and names inside it are replaced by the last loop.
        if (!textFrom.empty() || merge) {
            textFrom = ReplaceInString(textFrom, oldName, newName);
            const QSAttributedString arcTo = scene.GetArcBeat(to);
            beat = !arcTo.GetText().empty()
                       ? WithText(arcTo, arcTo.GetText() + kArcBeatSeparator + textFrom)
                       : arcFrom;
        } else {
            beat = Retext(arcFrom, textFrom);
        }
        scene.SetArcBeat(to, beat);
        // Comes last, when the old member's beat has been read and stored under the new name.
        scene.RemoveCastMember(from);
    }
    // Asked for again, because the loop above has changed the members. This pass covers every beat
    // in the scene, since other characters' beats can mention the renamed one too.
    const QSCastList cast = scene.GetCastList();
    for (auto member = cast.Begin(); member != cast.End(); ++member) {
        const QSAttributedString& beat = member->GetArcBeat();
        if (beat.GetText().empty())
            continue;
        const std::string replaced = ReplaceInString(beat.GetText(), oldName, newName);
        if (replaced != beat.GetText())
            scene.SetArcBeat(member->GetName(), Retext(beat, replaced));
    }
}

void QSReplaceCharacterDlg::ReplaceInListItems(const std::string& oldName,
                                               const std::string& newName) {
    // The content is a scrap text and is changed in place, while the title is a string whose new
    // value has to be set, which happens only when it differs. Missing lists, items and attribute
    // values are passed over.
    for (const QSListItemType kind : mScript.GetListKinds()) {
        const std::shared_ptr<QSItemList> list = mScript.GetList(kind);
        if (!list)
            continue;
        for (const auto& [id, item] : list->GetItems()) {
            if (!item)
                continue;
            if (item->HasAttribute(QSListItemKeys::kContent))
                if (const auto* content = item->GetAttributeValue(QSListItemKeys::kContent))
                    if (const std::shared_ptr<QSSPScrapText>& scrap = content->GetValue())
                        ReplaceInWholeText(oldName, newName, scrap->GetText());
            if (item->HasAttribute(QSListItemKeys::kTitle))
                if (auto* title = item->GetAttributeValue(QSListItemKeys::kTitle)) {
                    const std::string replaced =
                        ReplaceInString(title->GetValue(), oldName, newName);
                    if (replaced != title->GetValue())
                        title->SetValue(replaced);
                }
        }
    }
}
