// Keeps the automatic CONT'D marks of a script's cues up to date: within a scene a cue continues
// when the nearest cue before it has the same speaker, extensions aside and a voice-over speaking
// for no one (see QSContinuedCues).
// The answer is stored as the automatic CONT'D flag of the cue's paragraph run, from which the
// cue's mark is drawn; a cue into which the writer typed the mark gets no second one. Passes run
// at idle time over the visible scenes, or at once over the whole text before printing.
#pragma once

#include "continueds/QSContinuedCues.h"
#include "script/continueds/QSContinuedsParts.h"
#include "script/processors/QSTextProcessor.h"

#include <functional>
#include <string>

class QSScript;
class QSStyleSheetID;

class QSAutoContinuedsProcessor : public QSTextProcessor, public QSAutoContinueds {
public:
    // Registered with the text processors of the script's text; the script outlives it.
    explicit QSAutoContinuedsProcessor(QSScript& script);

    // One pass over the scenes that overlap the range; nothing while automatic continueds are
    // off or the script has no Character element. The list is not used.
    void ProcessText(const Range& range, std::vector<Range>& requeue) override;
    // The pass over the whole text under the script's current setting, as printing needs it.
    void ProcessWholeText() override;
    // Clears the automatic flags of the runs of the range's paragraphs, then queues it.
    void AddRange(const Range& range, bool priority) override;
    // Once the script is loaded: follows a change of the setting, decides the visible scenes
    // and tells the views when a flag changed.
    void Perform() override;

    // Clears the automatic CONT'D flag of every cue.
    void ClearContinueds() override;
    // Deletes the " (CONT'D)" marks writers typed, curly or straight, from the cues that continue,
    // so that the automatic mark takes their place; the other cues keep theirs. Only once the
    // script is loaded and while automatic continueds are on.
    void RemoveTypedContinueds() override;

    bool HaveContinuedsChanged() const { return mContinuedsChanged; }

private:
    // Told of each cue of the script text: its paragraph without the return, and how it was
    // decided against the speakers of the cue before it.
    using CueVisitor = std::function<void(const QSGenericRange<int>& paragraph,
                                          const QSContinuedCues::Decision& cue)>;

    // Decides the cues of the scenes that overlap the range, in text order; nothing when the
    // script has no Character element.
    void VisitCues(const Range& range, const CueVisitor& visit);
    // Decides the cues of the scene, whose paragraphs of the style are cues; the dual dialogues
    // between them are decided and their flags stored on the way.
    void VisitSceneCues(const QSGenericRange<int>& scene, const QSStyleSheetID& style,
                        const CueVisitor& visit);
    // Each dual dialogue of the range counts as one cue with both its speakers: its columns'
    // flags are decided against the speakers, which then become its two. A column whose cue
    // holds a typed mark gets no flag.
    void ProcessDualDialogues(const QSGenericRange<int>& range, const std::string& continued,
                              QSSpeakerSet& speakers);
    // The start of every Character paragraph of the script, in text order.
    std::vector<int> CollectCues();

    QSScript& mScript;
    bool mAutomaticContinueds;
    bool mContinuedsChanged = false;
};
