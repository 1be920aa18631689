// A scene's properties, kept in the run of its heading paragraph.
#include "script/scenes/QSScene.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "script/document/QSCastListUtils.h"
#include "script/document/QSScript.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneHeading.h"
#include "text/ranges/QSPositionSpec.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A page goal's number is moved up half an eighth before its eighths are counted.
constexpr double kEighthRounding = 0.0625;

QSNamedColor NamedColorOf(const QSColor& color) {
    return QSNamedColor(color, color.GetName());
}

} // namespace

// Looks the run up without making one; null when the scene has no heading or the heading no run.
// The getters go through here, so that merely asking for a property leaves the document as it was.
QSSPParagraphRun* QSScene::FindParagraphRun() const {
    if (!HasHeading())
        return nullptr;
    return mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(mOffset));
}

// Finds the heading's run or makes one, and is null only without a heading. Although const, it can
// add a run to the text's data, so it is meant for setters that have something to store.
QSSPParagraphRun* QSScene::GetParagraphRun() const {
    if (QSSPParagraphRun* run = FindParagraphRun())
        return run;
    if (!HasHeading())
        return nullptr;
    const QSGenericRange<int> paragraph = mText->GetParagraphRange(mOffset);
    QSSPParagraphRun* run =
        mText->GetTextData().GetParagraphDataMgr().InsertRunAt(QSPositionSpec(paragraph.start));
    // The new run is stretched over the whole heading paragraph, so that it is not tied to the
    // start position alone.
    run->SetRange(QSGenericRange<int>(paragraph.start, paragraph.end));
    return run;
}

QSAttributedString QSScene::GetSummary() const {
    const QSSPParagraphRun* run = FindParagraphRun();
    return run != nullptr ? run->GetSummary() : QSAttributedString();
}

std::string QSScene::GetSummaryText() const {
    const QSSPParagraphRun* run = FindParagraphRun();
    return run != nullptr ? run->GetSummaryText() : std::string();
}

// Makes the run if need be; without a heading the summary is dropped silently. The other setters
// that go through GetParagraphRun do the same.
void QSScene::SetSummary(const QSAttributedString& summary) {
    if (QSSPParagraphRun* run = GetParagraphRun())
        run->SetSummary(summary);
}

void QSScene::SetSummaryText(const std::string& text) {
    if (QSSPParagraphRun* run = GetParagraphRun())
        run->SetSummaryText(text);
}

std::string QSScene::GetTitle() const {
    const QSSPParagraphRun* run = FindParagraphRun();
    return run != nullptr ? run->GetTitle() : std::string();
}

void QSScene::SetTitle(const std::string& title) {
    if (QSSPParagraphRun* run = GetParagraphRun())
        run->SetTitle(title);
}

// Prefers the script's own name for the run's color: the first named color with an equal value
// wins. A color the script does not list, or a scene without a script, falls back on the color's
// own name.
QSNamedColor QSScene::GetColor() const {
    // A constant value, made once.
    static const QSNamedColor sNoColor = NamedColorOf(QSColor::kNone);
    const QSSPParagraphRun* run = FindParagraphRun();
    if (run == nullptr)
        return sNoColor;
    const QSColor& color = run->GetColor();
    if (const QSScript* script = GetScript()) {
        for (const QSNamedColor& named : script->GetNamedColors())
            if (named.GetColor() == color)
                return named;
    }
    return NamedColorOf(color);
}

void QSScene::SetColor(const QSColor& color) {
    if (QSSPParagraphRun* run = GetParagraphRun())
        run->SetColor(color);
}

namespace {

// The scene's list sorted in its script's order.
QSCastList SortedCastList(const QSScene& scene, const QSScript& script) {
    QSCastList cast = QSCastListUtils(const_cast<QSScript*>(&script)).BuildSceneCastList(scene);
    if (script.GetCastListSortType() == QSCastList::kSortByUserOrder)
        cast.SortByOrder(script.GetCastListOrder());
    else
        cast.Sort(script.GetCastListSortType());
    return cast;
}

} // namespace

// Returns the list stored in the run when it is up to date. Otherwise it posts a rebuild request
// that carries the heading's offset as text and the script, and then reads the run again; the
// fresh list is there only if the rebuild took place during the post.
QSCastList QSScene::GetCastList() const {
    const QSSPParagraphRun* run = FindParagraphRun();
    QSScript* script = GetScript();
    if (run == nullptr) {
        // Built for the question only: a heading without a run keeps nothing.
        return script != nullptr && HasHeading() ? SortedCastList(*this, *script) : QSCastList();
    }
    // The scene's range is walked only when some edit may have reached it.
    if (!run->IsCastListBuilt() || (script != nullptr && script->HasCastListEdits() &&
                                    script->HasCastListEdits(GetRange()))) {
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kRebuildSceneCastList,
                                                     std::to_string(mOffset), script);
        // The rebuild may have moved the runs.
        run = FindParagraphRun();
        if (run == nullptr)
            return QSCastList();
    }
    return run->GetCastList();
}

// Stores a freshly sorted list and sets the flag that GetCastList tests. A heading without a run
// is left without one, as GetCastList builds its answer on the spot in that case.
void QSScene::RebuildCastList() const {
    QSSPParagraphRun* run = FindParagraphRun();
    const QSScript* script = GetScript();
    if (run == nullptr || script == nullptr)
        return;
    const QSCastList cast = SortedCastList(*this, *script);
    // Building reads the text only, but the run is looked up again for safety.
    run = FindParagraphRun();
    if (run == nullptr)
        return;
    run->SetCastList(cast);
    run->SetCastListBuilt(true);
}

QSCastList QSScene::GetNonSpeakingMembers() const {
    QSCastList silent;
    if (const QSSPParagraphRun* run = FindParagraphRun()) {
        // The list is held in a local so that Begin and End belong to the same list for the whole
        // loop.
        const QSCastList stored = run->GetNonSpeakingMembers();
        for (auto member = stored.Begin(); member != stored.End(); ++member)
            silent.AddMember(member->GetName(), member->GetArcBeat(), false);
    }
    return silent;
}

// Returns the list as the run holds it after storing, or an empty one when there is no heading to
// store it in.
QSCastList QSScene::SetCastList(const QSCastList& castList) {
    QSSPParagraphRun* run = GetParagraphRun();
    if (run == nullptr)
        return QSCastList();
    run->SetCastList(castList);
    return run->GetCastList();
}

void QSScene::AddCastMember(const std::string& name, const QSAttributedString& arcBeat,
                            bool speaking) {
    QSSPParagraphRun* run = GetParagraphRun();
    if (run == nullptr)
        return;
    // The change is made on a copy, so it counts only once SetCastList writes it back. The other
    // cast edits below follow the same steps.
    QSCastList cast = run->GetCastList();
    cast.AddMember(name, arcBeat, speaking);
    run->SetCastList(cast);
}

// Looks the run up without making one, since a heading without a run has no member to remove. Only
// a non-speaking entry is asked to go.
void QSScene::RemoveCastMember(const std::string& name) {
    QSSPParagraphRun* run = FindParagraphRun();
    if (run == nullptr)
        return;
    QSCastList cast = run->GetCastList();
    cast.RemoveNonSpeaking(name);
    run->SetCastList(cast);
}

void QSScene::ReplaceCastMember(const std::string& oldName, const std::string& newName) {
    QSSPParagraphRun* run = FindParagraphRun();
    if (run == nullptr)
        return;
    QSCastList cast = run->GetCastList();
    const auto member = std::find(cast.Begin(), cast.End(), oldName);
    if (member == cast.End())
        return;
    // Copied out of the list first, because the rename changes the very list the iterator points
    // into.
    const QSCastMember old = *member;
    cast.RenameMember(old, newName);
    run->SetCastList(cast);
}

QSAttributedString QSScene::GetArcBeat(const std::string& name) const {
    const QSSPParagraphRun* run = FindParagraphRun();
    return run != nullptr ? run->GetArcBeat(name) : QSAttributedString();
}

void QSScene::SetArcBeat(const std::string& name, const QSAttributedString& arcBeat) {
    QSSPParagraphRun* run = GetParagraphRun();
    if (run == nullptr)
        return;
    QSCastList cast = run->GetCastList();
    cast.SetArcBeat(name, arcBeat);
    run->SetCastList(cast);
}

QSSubordinateTo QSScene::GetSubordinateTo() const {
    const QSSPParagraphRun* run = FindParagraphRun();
    return run != nullptr ? run->GetSubordinateTo() : QSSubordinateTo();
}

// Relations of kind kNone and kScene are refused, and the empty relation returned then tells the
// caller that nothing was stored.
QSSubordinateTo QSScene::SetSubordinateTo(const QSSubordinateTo& relation) {
    QSSPParagraphRun* run = GetParagraphRun();
    if (run == nullptr || relation.GetKind() == QSSubordinateTo::kNone ||
        relation.GetKind() == QSSubordinateTo::kScene)
        return QSSubordinateTo();
    return run->SetSubordinateTo(relation);
}

std::string QSScene::GetSubordinateText() const {
    const QSSPParagraphRun* run = FindParagraphRun();
    if (run == nullptr)
        return {};
    const QSSubordinateTo relation = run->GetSubordinateTo();
    // A number that is no number, or no finite one, names no page.
    const double number = relation.GetNumber();
    if (relation.GetKind() != QSSubordinateTo::kPageGoal || !std::isfinite(number) || number < 0)
        return {};
    // Counted in doubles, so that no number a file gives overflows an integer.
    const double eighths = std::floor(8 * (number + kEighthRounding));
    const double page = std::floor(eighths / 8);
    const int rest = static_cast<int>(eighths - page * 8);
    const std::string text = "[g." + QSStringUtils::Format("%.0f", page + 1);
    if (rest == 0)
        return text + "]";
    return text + " " + std::to_string(rest) + "/8]";
}

QSSceneHeading QSScene::GetHeadingElement() const {
    return QSSceneHeading(mText, QSStringUtils::ToUTF16(GetSceneHeading()));
}
