/*
 * Fills the script-only label kinds of a page and leaves the other kinds to the base class. Scene
 * number and paragraph labels are looked up at the start of the page's range, the revision labels
 * through the text's revision manager and marks. The text creates these objects through its own
 * factory method, defined at the end.
 */
#include "script/headers/QSSPHeaderDisplayObject.h"

#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"

#include <memory>

QSSPHeaderDisplayObject::QSSPHeaderDisplayObject(int kind, QSSPText& text)
    : QSHeaderDisplayObject(kind, text), mScriptText(text) {}

std::string QSSPHeaderDisplayObject::GetLabelText(int page) {
    const QSSceneNumberMgr& scenes = mScriptText.GetTextData().GetSceneNumberMgr();
    switch (GetKind()) {
    case kSceneNumberLabel:
        return scenes.GetSceneNumberOfScene(PageStart(page));
    case kParagraphLabel:
        return scenes.FindParagraphString(QSSceneNumberMgr::kLabel, PageStart(page), false, nullptr)
            .mText;
    case kActiveRevisionLabel:
        return mScriptText.GetTextData().GetRevisionMgr().GetActiveRevision().GetName();
    case kCollatedRevisionsLabel: {
        const int index = mScriptText.RevisionMarks().GetCollatedRevisionIndex(page);
        // Held for the look-up, however the list changes meanwhile.
        const std::shared_ptr<QSRevisionMgr::Revisions> revisions =
            mScriptText.GetTextData().GetRevisionMgr().GetRevisions();
        // An index outside the list, negative ones included, gives an empty label instead of a
        // read out of bounds.
        if (index < 0 || static_cast<size_t>(index) >= revisions->size())
            return {};
        return (*revisions)[static_cast<size_t>(index)].GetName();
    }
    default:
        return QSHeaderDisplayObject::GetLabelText(page);
    }
}

QSPositionSpec QSSPHeaderDisplayObject::PageStart(int page) {
    // A label therefore tells what holds at the page's first position.
    return QSPositionSpec(mScriptText.GetPageRange(page).start);
}

std::unique_ptr<QSHeaderDisplayObject> QSSPText::NewHeaderDisplayObject(int kind) {
    return std::make_unique<QSSPHeaderDisplayObject>(kind, *this);
}
