/*
 * Carries the read or skip choice of each script element between the voice preferences and the
 * rows a derived class holds. Rows and elements are matched by position alone, so FillElementRows
 * has to run before StoreSkippedElements, with the element list unchanged in between.
 * ApplyNarrator stores the narrator and then the skipped elements.
 */
#include "dialogs/voices/QSSpeechEditNarratorPanel.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/strings/QSStringUtils.h"
#include "script/elements/QSElementList.h"
#include "script/speech/QSActor.h"
#include "script/speech/QSCharacter.h"
#include "script/speech/QSVoicePrefs.h"

#include <set>

namespace {
// Used for both lookup and storing, so a change in an element's capitals does not lose its
// setting.
std::string UpperName(const QSElement& element) {
    std::string name = element.GetName();
    QSStringUtils::ToUpper(name);
    return name;
}
} // namespace

QSSpeechEditNarratorPanel::QSSpeechEditNarratorPanel(const QSElementList& elements,
                                                     const std::vector<QSActor>& actors,
                                                     QSVoicePrefs& voicePrefs)
    : mElements(elements), mActors(actors), mVoicePrefs(voicePrefs) {
    TrackAnalyticsEvent(QSUsageEvents::kEventAssignVoices, "", "");
}

void QSSpeechEditNarratorPanel::FillElementRows() {
    // The preferences list what is skipped, so an element they do not mention is shown as read.
    const std::set<std::string> skipped = mVoicePrefs.GetSkippedElements();
    int index = 0;
    for (const QSElement& element : mElements.GetElements())
        AddElementRow(index++, skipped.count(UpperName(element)) == 0);
}

void QSSpeechEditNarratorPanel::StoreSkippedElements() {
    // Built afresh from the present elements: a stored name that no element bears any more drops
    // out.
    std::set<std::string> skipped;
    int index = 0;
    for (const QSElement& element : mElements.GetElements())
        if (IsElementRowSkipped(index++))
            skipped.insert(UpperName(element));
    mVoicePrefs.SetSkippedElements(skipped);
}

void QSSpeechEditNarratorPanel::ApplyNarrator(int actorRow) {
    // A row outside the list, such as -1 for no selection, stores the narrator with a default
    // actor's name.
    const bool chosen = actorRow >= 0 && actorRow < static_cast<int>(mActors.size());
    const QSActor actor = chosen ? mActors[static_cast<size_t>(actorRow)] : QSActor();
    mVoicePrefs.SetNarrator(QSCharacter(kNarratorName, actor.GetName()));
    StoreSkippedElements();
}
