// Makes a pane the drawing-preparation manager of a text for one handler, and gives the text
// back the manager it had when the scope ends, also by an exception.
#pragma once

class QSDrawPrepMgr;
class QSTextInterface;

class StSetDrawPrepMgr {
public:
    // Does nothing without a text.
    StSetDrawPrepMgr(QSDrawPrepMgr* manager, QSTextInterface* text);
    ~StSetDrawPrepMgr();

    StSetDrawPrepMgr(const StSetDrawPrepMgr&) = delete;
    StSetDrawPrepMgr& operator=(const StSetDrawPrepMgr&) = delete;

private:
    QSTextInterface* mText;
    QSDrawPrepMgr* mSaved = nullptr;
};
