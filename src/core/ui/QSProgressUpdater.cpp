/*
 * Counts nested Begins and thins updates before they reach the platform's display; the outer class
 * adds only the null check for a missing factory.
 */
#include "core/ui/QSProgressUpdater.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/ui/QSDialogFactory.h"

#include <algorithm>

void QSProgressUpdaterImp::Begin(const std::string& caption, bool flag1, int maximum, bool flag2) {
    // A nested Begin only deepens the count: its caption and maximum are ignored and the outer
    // range goes on.
    if (mDepth++ != 0)
        return;
    mLastValue = 0;
    mMax = maximum;
    Show(caption, flag1, maximum, flag2);
}

void QSProgressUpdaterImp::Update(int value) {
    // Steps of at most one hundredth of the maximum (and backward steps) are not worth a redraw.
    // With a maximum of 0 any forward step passes.
    const double step = static_cast<double>(value) - mLastValue;
    // With a maximum of 200 and 0 shown last, 2 is exactly one hundredth and is dropped, while 3
    // passes.
    const bool passes = mMax == 0 ? step > 0 : step / mMax > 0.01;
    if (!passes)
        return;
    // A value past the maximum is capped, so 250 of 200 shows 200.
    const int shown = std::min(value, mMax);
    SetValue(shown);
    mLastValue = shown;
}

void QSProgressUpdaterImp::End() {
    if (mDepth == 0)
        return;
    Hide();
    --mDepth;
}

QSProgressUpdater::QSProgressUpdater() {
    if (QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance())
        mImp = factory->CreateProgressUpdater();
}

QSProgressUpdater::~QSProgressUpdater() = default;

void QSProgressUpdater::Begin(const std::string& caption, bool flag1, int maximum, bool flag2) {
    if (mImp)
        mImp->Begin(caption, flag1, maximum, flag2);
}

void QSProgressUpdater::Update(int value) {
    if (mImp)
        mImp->Update(value);
}

void QSProgressUpdater::End() {
    if (mImp)
        mImp->End();
}

void QSProgressUpdater::SetMessage(const std::string& message) {
    if (mImp)
        mImp->SetMessage(message);
}
