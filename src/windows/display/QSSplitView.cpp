/*
 * Holds the split view behaviour that needs no widget, built on the virtual view getters, and
 * turns command ids into commands that run on this split view.
 */
#include "windows/display/QSSplitView.h"

#include "core/commands/QSCommandUIObject.h"

#include <stdexcept>

void QSSplitView::SetSplitterPosition(int16_t, bool) {
    throw std::logic_error("not implemented");
}

QSView* QSSplitView::GetOtherView() const {
    QSView* first = GetFirstView();
    QSView* active = GetActiveView();
    // With the second view active, or none, this gives the first.
    return active != nullptr && active == first ? GetSecondView() : first;
}

void QSSplitView::CommitEditing() {
    for (QSView* view : {GetFirstView(), GetSecondView()})
        if (view != nullptr)
            view->CommitEditing();
}

bool QSSplitView::ExecuteCommand(int32_t commandID) {
    return mCommandFactory.CreateCommand(commandID, *this).Execute();
}

bool QSSplitView::UpdateCommand(QSCommandUIObject& uiObject) {
    return mCommandFactory.CreateCommand(uiObject.GetTag(), *this).Update(uiObject);
}
