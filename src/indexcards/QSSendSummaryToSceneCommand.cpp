/*
 * Copies the summaries of the selected scenes into the script, each at the end of its scene and
 * one paragraph per non-empty line. Update and IsEnabled decide whether the command is offered;
 * Execute does the insertion and then refreshes the scene list once.
 */
#include "indexcards/QSSendSummaryToSceneCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/strings/QSStringUtils.h"
#include "indexcards/QSIndexCardPane.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The undo action of summaries sent into the script.
constexpr int32_t kSendSummaryAction = 16;

} // namespace

bool QSSendSummaryToSceneCommand::IsEnabled() {
    if (mPane == nullptr || !mPane->IsSummaryVisible())
        return false;
    const std::vector<QSScene> selected = mPane->GetSelectedScenes();
    // One selected scene with a summary is enough; Execute passes over the empty ones.
    return std::any_of(selected.begin(), selected.end(),
                       [](const QSScene& scene) { return !scene.GetSummaryText().empty(); });
}

bool QSSendSummaryToSceneCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(IsEnabled());
    return true;
}

bool QSSendSummaryToSceneCommand::Execute() {
    QSScript* script = mPane ? mPane->GetScript() : nullptr;
    if (script == nullptr)
        return false;
    QSSPText& text = *script->GetSPText();
    const QSElement* action = script->GetElementList().GetAction();
    // Opened before the first insertion and alive until the method returns, so the text and
    // element changes of all scenes fall inside one scope.
    const QSUndoRecordingScope step(text, kSendSummaryAction);
    std::vector<QSScene> selected = mPane->GetSelectedScenes();
    std::sort(selected.begin(), selected.end());
    // The last first, so that text put into a later scene never moves an earlier one.
    for (auto scene = selected.rbegin(); scene != selected.rend(); ++scene) {
        std::u16string summary = QSStringUtils::ToU16String(scene->GetSummaryText());
        if (summary.empty())
            continue;
        // Line feeds become carriage returns, so the loop below has a single separator to look
        // for.
        std::replace(summary.begin(), summary.end(), u'\n', u'\r');
        int at = scene->GetRange().end;
        size_t from = 0;
        while (from <= summary.size()) {
            // Without a further separator find returns npos, which min turns into the summary's
            // length; from then passes the length and the loop ends.
            const size_t end = std::min(summary.find(u'\r', from), summary.size());
            const std::u16string piece = summary.substr(from, end - from);
            from = end + 1;
            if (piece.empty())
                continue;
            const std::string line = QSStringUtils::FromU16String(piece);
            // Inside the text the line brings its own closing return; at the very end the return
            // goes in front, to close the paragraph already there.
            if (at < text.GetTextLength()) {
                text.InsertText(line + "\r", QSRangeSpec(at), false, false);
                if (action)
                    script->ApplyElement(*action, QSRangeSpec(at), false);
                ++at;
            } else {
                text.InsertText("\r" + line, QSRangeSpec(at), false, false);
                // Steps over the leading return so that the element is applied to the new line.
                // With at 100 and the line "Hi", the element goes to 101 and the next insertion to
                // 103.
                ++at;
                if (action)
                    script->ApplyElement(*action, QSRangeSpec(at), false);
            }
            // Counts the UTF-16 units of the piece, not the bytes of the converted line.
            at += static_cast<int>(piece.size());
        }
    }
    script->UpdateSceneList();
    return true;
}
