#include "script/embedded/QSDualDialogueColumnText.h"

#include "engine/blocks/PgEnginePointStart.h"
#include "script/text/QSCharacterHighlightHook.h"
#include "script/text/QSSPText.h"

#include <typeinfo>

QSDualDialogueColumnText::QSDualDialogueColumnText(QSSPText& script, const QSRozavText& source)
    : QSRozavText(source, false), mScript(script) {}

QSDualDialogueColumnText* QSDualDialogueColumnText::Of(const rozav_rec* rec) {
    // Every drawn line of every text asks: the class is final, so comparing the owner's type
    // answers as a cast would, without the cast's walk of the script text's many bases.
    QSRozavText* owner = OwnerOf(rec);
    if (owner == nullptr || typeid(*owner) != typeid(QSDualDialogueColumnText))
        return nullptr;
    return static_cast<QSDualDialogueColumnText*>(owner);
}

void QSDualDialogueColumnText::BeginDrawing(int objectOffset) {
    mObjectOffset = objectOffset;
    mMarks.clear();
}

std::vector<QSDualDialogueColumnText::LineMark> QSDualDialogueColumnText::EndDrawing() {
    mObjectOffset = -1;
    std::vector<LineMark> marks;
    marks.swap(mMarks);
    return marks;
}

void QSDualDialogueColumnText::DidDrawLine(const point_start* firstRun) {
    if (mObjectOffset < 0)
        return;
    // The line's runs noted their sets in the script's cache, as the script's own lines do.
    const int id = mScript.RevisionMarks().EndColumnLine();
    if (id >= 0 && firstRun)
        mMarks.push_back({firstRun->bounds.bottom - firstRun->baseline, id});
}

void QSDualDialogueColumnText::AdjustDrawnRun(style_info& style, int64_t) {
    // The column's own offsets lie in no page of the script: the dual dialogue's does.
    if (mObjectOffset >= 0) {
        mScript.AdjustDrawnRun(style, mObjectOffset);
        HighlightDrawnColumnRun(mScript, *this, style);
    }
}

bool QSDualDialogueColumnText::ShowsMisspellings() {
    return mScript.ShowsMisspellings();
}
