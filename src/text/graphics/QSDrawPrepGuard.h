// Brackets one drawing scope of a text pane outside its drawing pass: the pane prepares its
// graphics on entry and releases them on exit, also when the scope is left by an exception.
#pragma once

class QSDrawPrepMgr;

class QSDrawPrepGuard {
public:
    // Does nothing with a null pane or when not active.
    QSDrawPrepGuard(QSDrawPrepMgr* mgr, bool active);
    ~QSDrawPrepGuard();

    QSDrawPrepGuard(const QSDrawPrepGuard&) = delete;
    QSDrawPrepGuard& operator=(const QSDrawPrepGuard&) = delete;

private:
    QSDrawPrepMgr* mMgr;
    bool mActive;
};
