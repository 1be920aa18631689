// The check of a script's format that printing runs first: the Format Assistant's rules over the
// whole of the active pane, with a progress display.
#pragma once

#include "core/events/QSIncrementalActionTaker.h"
#include "formatassistant/QSProofreader.h"

class QSTextInterface;
class QSWindow;

// One violation a step, until the walk comes back to the first one or finds none.
class QSProofreaderIncrementalActionTaker : public QSIncrementalActionTaker {
public:
    explicit QSProofreaderIncrementalActionTaker(QSProofreader::DisplaySource display);

    // The progress is the end of the paragraph the walk stopped at.
    bool Step(int& progress);
    // The length of the text.
    int GetTotal();

    int GetViolationCount() const { return mViolations; }

    int GetActionCount() override { return GetTotal(); }

protected:
    bool DoTakeAction(int& progress) override { return Step(progress); }
    void OnStopped() override {}

private:
    QSProofreader mProofreader;
    int mViolations = 0;
    int mFirstViolationEnd = -1;
};

// 0 stops printing, when a problem was found: the caret then goes to the start of the script and
// the Format Assistant opens.
int RunFormatPreScan(QSTextInterface& script, QSWindow* owner,
                     QSProofreader::DisplaySource display);
