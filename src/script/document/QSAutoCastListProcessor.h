// Keeps the "Cast List" paragraphs of a script current: each holds the characters of its scene,
// for example (JOHN, MARY), in the script's cast-list order. Edits queue the scenes they touch;
// passes of at most 20000 characters, twice a second while the writer is not typing, rewrite
// the paragraphs whose text no longer matches, as part of the writer's last undo step.
#pragma once

#include "core/notify/QSObserver.h"
#include "script/processors/QSTextProcessor.h"

#include <string>

class QSScript;
class QSStyleSheetID;

class QSAutoCastListProcessor : public QSTextProcessor, public QSObserver {
public:
    static constexpr const char* kCastListElement = "Cast List";
    static constexpr int kCastListBudget = 20000;
    // The undo step the rewrites join.
    static constexpr int kUndoAction = 16;

    // Registered with the text processors of the script's text and with the script's scene
    // notifications; the script outlives it.
    explicit QSAutoCastListProcessor(QSScript& script);
    ~QSAutoCastListProcessor() override;

    // Until the script is loaded nothing is queued. Once its scene list is current, the range
    // widens to the scenes it touches and is queued only when a cast-list paragraph starts in
    // them; while an edit has left the list to be made again, the range is queued as it is, and
    // the pass finds its scene.
    void AddRange(const Range& range, bool priority) override;
    // False without scenes or without a cast-list paragraph in the script.
    bool HasWork() const override;
    // Only with work queued and while the script text is active; the scene list is brought up
    // to date first.
    void Process(int budget) override;
    // "scene properties changed" and "Element Changed" queue the scene at the selection,
    // "castlist sort order changed" the whole script.
    void Notify(const QSNotification& notification) override;

    // The text of the cast-list paragraph of the scene that holds the offset.
    std::string GetCastListText(int offset);

protected:
    // Rewrites the cast-list paragraph of the scene at the range's start, wherever it lies in
    // the scene, and every cast-list paragraph that starts before the range's last paragraph
    // ends.
    void ProcessText(const Range& range, std::vector<Range>& requeue) override;

private:
    // The start of the cast-list paragraph that holds the offset, else of the next one; -1 when
    // there is none.
    int FindCastList(const QSStyleSheetID& style, int offset) const;
    // FindCastList within a pass, which rewrites the text only where it finds a cast list: a
    // search that found none after an offset answers for every later offset until then.
    int FindCastListInPass(const QSStyleSheetID& style, int offset);
    // The first cast-list paragraph that starts in the range; -1 for none.
    int FindCastListIn(const Range& range) const;
    // Answers the change of the paragraph's length.
    int UpdateCastList(int paragraphStart, const std::string& castText);

    QSScript& mScript;
    // A paragraph was rewritten in this pass: the scene list is made again after it.
    bool mSceneListDirty = false;
    // In a pass, the offset from which no paragraph of the style starts; -1 while unknown.
    int mNoCastListFrom = -1;
    int mNoCastListStyle = 0;
};
