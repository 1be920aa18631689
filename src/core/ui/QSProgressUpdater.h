// Drives a platform progress display through Begin, Update and End: nested Begins are counted
// and updates are thinned to steps of more than one hundredth of the maximum.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The platform's display behind one updater; the base class holds the counting logic.
class QSProgressUpdaterImp {
public:
    virtual ~QSProgressUpdaterImp() = default;

    virtual void Show(const std::string& caption, bool flag1, int maximum, bool flag2) = 0;
    virtual void Hide() = 0;
    virtual void SetMessage(const std::string& message) = 0;
    // A value between 0 and the maximum.
    virtual void SetValue(int value) = 0;

    // Only the outermost Begin shows the display.
    void Begin(const std::string& caption, bool flag1, int maximum, bool flag2);
    void Update(int value);
    // Every End while a Begin is open hides the display (the first one closes it).
    void End();

private:
    std::int32_t mMax = 0;
    std::int32_t mDepth = 0;
    std::int32_t mLastValue = 0;
};

class QSProgressUpdater {
public:
    // The display comes from the dialog factory; without one the updater shows nothing.
    QSProgressUpdater();
    QSProgressUpdater(const QSProgressUpdater&) = delete;
    QSProgressUpdater& operator=(const QSProgressUpdater&) = delete;
    ~QSProgressUpdater();

    void Begin(const std::string& caption, bool flag1, int maximum, bool flag2);
    void Update(int value);
    void End();
    void SetMessage(const std::string& message);

private:
    std::unique_ptr<QSProgressUpdaterImp> mImp;
};
