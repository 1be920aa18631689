// The Narrator tab's model of the Assign Voices dialog: one row per element of the script's
// element list, read aloud or skipped, turned from the script text's set of skipped element
// names and back, and the narrator's actor. Names are compared and stored upper-cased, so a set
// written under another case still matches.
#pragma once

#include <string>
#include <vector>

class QSActor;
class QSElementList;
class QSVoicePrefs;

class QSSpeechEditNarratorPanel {
public:
    static constexpr const char* kNarratorName = "Narrator";

    // None is owned; all outlive the panel. Reports the usage event "Assign Voices".
    QSSpeechEditNarratorPanel(const QSElementList& elements, const std::vector<QSActor>& actors,
                              QSVoicePrefs& voicePrefs);
    virtual ~QSSpeechEditNarratorPanel() = default;

    // One AddElementRow per element, in list order: read unless its upper-cased name is skipped.
    void FillElementRows();
    // The skipped set becomes the upper-cased names of the rows that are skipped.
    void StoreSkippedElements();
    // OK: the narrator is "Narrator" with the actor of the row (none, or a row that is no actor:
    // an empty actor name); then the skipped rows are stored.
    void ApplyNarrator(int actorRow);

protected:
    virtual void AddElementRow(int index, bool read) = 0;
    virtual bool IsElementRowSkipped(int index) const = 0;

    const QSElementList& mElements;
    const std::vector<QSActor>& mActors;
    QSVoicePrefs& mVoicePrefs;
};
