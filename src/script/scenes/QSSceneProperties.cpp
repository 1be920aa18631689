// A scene's properties, kept in the run of its heading paragraph.
#include "script/scenes/QSScene.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "script/document/QSScript.h"
#include "script/elements/QSSceneHeading.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"

#include <cmath>
#include <string>

namespace {

// A page goal's number is moved up half an eighth before its eighths are counted.
constexpr double kEighthRounding = 0.0625;

QSNamedColor NamedColorOf(const QSColor& color) {
    return QSNamedColor(color, color.GetName());
}

} // namespace

QSSPParagraphRun* QSScene::FindParagraphRun() const {
    if (!HasHeading())
        return nullptr;
    return mText->GetParagraphDataMgr().FindRunAt(QSPositionSpec(mOffset));
}

QSSPParagraphRun* QSScene::GetParagraphRun() const {
    if (QSSPParagraphRun* run = FindParagraphRun())
        return run;
    if (!HasHeading())
        return nullptr;
    const QSGenericRange<int> paragraph = mText->GetParagraphRange(mOffset);
    QSSPParagraphRun* run =
        mText->GetParagraphDataMgr().InsertRunAt(QSPositionSpec(paragraph.start));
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

QSCastList QSScene::GetCastList() const {
    const QSSPParagraphRun* run = FindParagraphRun();
    if (run == nullptr)
        return QSCastList();
    if (!run->IsCastListBuilt()) {
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kRebuildSceneCastList,
                                                     std::to_string(mOffset), GetScript());
        // The rebuild may have moved the runs.
        run = FindParagraphRun();
        if (run == nullptr)
            return QSCastList();
    }
    return run->GetCastList();
}

QSCastList QSScene::GetNonSpeakingMembers() const {
    const QSSPParagraphRun* run = FindParagraphRun();
    return run != nullptr ? run->GetNonSpeakingMembers() : QSCastList();
}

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
    QSCastList cast = run->GetCastList();
    cast.AddMember(name, arcBeat, speaking);
    run->SetCastList(cast);
}

QSAttributedString QSScene::GetArcBeat(const std::string& name) const {
    const QSSPParagraphRun* run = FindParagraphRun();
    return run != nullptr ? run->GetArcBeat(name) : QSAttributedString();
}

QSSubordinateTo QSScene::GetSubordinateTo() const {
    const QSSPParagraphRun* run = FindParagraphRun();
    return run != nullptr ? run->GetSubordinateTo() : QSSubordinateTo();
}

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
