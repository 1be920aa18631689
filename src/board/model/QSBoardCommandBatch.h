// Two scopes over the commands a board sends to collaborators. QSBoardCommandBatch: the ones
// sent while it lives travel together, through the board's command delegate. QSCollabCommandBatch:
// the collaboration transaction of one user action, which every board edit opens first: the
// commands sent while it is open wait in the controller's outgoing queue and leave together, in
// order, when the outermost transaction closes; without a controller it does nothing.
#pragma once

#include "board/model/QSDisplayBoardCmdDelegate.h"
#include "core/collab/QSCollabFactory.h"

#include <memory>

class QSBoardCommandBatch {
public:
    // The delegate may be null: there is then nothing to batch.
    explicit QSBoardCommandBatch(QSDisplayBoardCmdDelegate* delegate) : mDelegate(delegate) {
        if (mDelegate != nullptr)
            mDelegate->BeginCommandBatch();
    }
    ~QSBoardCommandBatch() {
        if (mDelegate != nullptr)
            mDelegate->EndCommandBatch();
    }
    QSBoardCommandBatch(const QSBoardCommandBatch&) = delete;
    QSBoardCommandBatch& operator=(const QSBoardCommandBatch&) = delete;

private:
    QSDisplayBoardCmdDelegate* mDelegate;
};

class QSCollabCommandBatch {
public:
    QSCollabCommandBatch() : mController(QSCollabFactory::GetInstalledController()) {
        if (!mController)
            return;
        mDepth = mController->GetCommandQueue().Begin();
        mOpened = true;
    }
    ~QSCollabCommandBatch() { Close(); }
    QSCollabCommandBatch(const QSCollabCommandBatch&) = delete;
    QSCollabCommandBatch& operator=(const QSCollabCommandBatch&) = delete;

    // Closes once, however often it is called.
    void Close() {
        if (!mOpened)
            return;
        mOpened = false;
        mController->GetCommandQueue().End();
    }
    // The queue's depth once opened; -1 when nothing was opened.
    int GetDepth() const { return mDepth; }

private:
    // Kept alive while the transaction is open, so that its queue is.
    std::shared_ptr<QSCollabController> mController;
    bool mOpened = false;
    int mDepth = -1;
};
