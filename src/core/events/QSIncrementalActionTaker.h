// A long job split into steps that run one at a time from idle time.
#pragma once

class QSIncrementalActionTaker {
public:
    QSIncrementalActionTaker() = default;
    virtual ~QSIncrementalActionTaker() = default;

    // Runs one step and advances the progress counter; true while steps remain. A stopped
    // taker answers false; a call from inside a running step answers true and does nothing.
    bool TakeAction(int& progress);

    bool IsStopped() const { return mStopped; }
    // Stopping tells the taker through OnStopped.
    void SetStopped(bool stopped);

    // The total number of steps, for a progress range.
    virtual int GetActionCount() = 0;

protected:
    virtual bool DoTakeAction(int& progress) = 0;
    virtual void OnStopped() = 0;

private:
    bool mStopped = false;
    int mDepth = 0;
};
