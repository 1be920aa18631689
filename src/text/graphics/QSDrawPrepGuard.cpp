/*
 * Calls the pane's PrepareDraw on construction and FinishDraw on destruction, both under the same
 * condition fixed at construction.
 */
#include "text/graphics/QSDrawPrepGuard.h"

#include "text/graphics/QSDrawPrepMgr.h"

QSDrawPrepGuard::QSDrawPrepGuard(QSDrawPrepMgr* mgr, bool active) : mMgr(mgr), mActive(active) {
    if (mMgr != nullptr && mActive)
        mMgr->PrepareDraw();
}

QSDrawPrepGuard::~QSDrawPrepGuard() {
    if (mMgr != nullptr && mActive)
        mMgr->FinishDraw();
}
