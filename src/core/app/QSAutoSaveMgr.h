// Saves every document with unsaved changes once the chosen number of minutes has passed,
// optionally after asking, while staying out of the way of a user who is busy.
#pragma once

#include "core/events/QSPeriodicAction.h"
#include "core/streams/QSStreamObject.h"

#include <cstdint>
#include <memory>
#include <string>

class QSDocument;
class QSPeriodicActionInvoker;

// The application owns the one manager while its services run. Its settings are kept in the
// preferences under "AutO": enabled (bool), interval in minutes (int32), ask before (bool).
class QSAutoSaveMgr : public QSPeriodicAction, public QSStreamObject {
public:
    static constexpr const char* kSettingsKey = "AutO";
    static constexpr int32_t kDefaultIntervalMinutes = 15;

    // Loads the settings and starts a timer that calls Perform once a second. Without a
    // preferences store the defaults apply; without a periodic-action factory there is no
    // timer.
    QSAutoSaveMgr();
    // Stores the settings and stops the timer.
    ~QSAutoSaveMgr() override;
    QSAutoSaveMgr(const QSAutoSaveMgr&) = delete;
    QSAutoSaveMgr& operator=(const QSAutoSaveMgr&) = delete;

    // One second has passed: saves once the interval is reached and the user is not busy;
    // a refused attempt is tried again on the next tick.
    void Perform() override;
    bool HasWork() const override { return false; }

    // The defaults, then the stored settings over them.
    virtual void LoadSettings();
    // Writes the settings to the preferences store, when there is one: the preferences dialog
    // does it as the writer chooses them, and the manager again when it ends. Raises the
    // store's QSException when the settings cannot be written.
    void StoreSettings() const;
    // Fields missing at the end keep their values; an interval that is not offered is ignored.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // Not while the user typed within 6 seconds (when asking), a save is under way, a modal
    // window is open or a mouse button is down.
    virtual bool CanAutoSave();
    // True when the attempt is over (saved, declined or nothing to save), false to try again.
    bool AutoSave();
    virtual bool AskBeforeSavingDocument(QSDocument& document);
    virtual bool AskBeforeSavingDocuments(int count);

    // A change restarts the count of seconds.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return mEnabled; }
    // One of 3, 5, 10, 15, 30 or 60; any other value is ignored. A shorter interval that has
    // already passed makes the next tick save.
    void SetIntervalMinutes(int32_t minutes);
    int32_t GetIntervalMinutes() const { return mIntervalMinutes; }
    void SetAskBefore(bool askBefore) { mAskBefore = askBefore; }
    bool GetAskBefore() const { return mAskBefore; }
    void SetBlocked(bool blocked) { mBlocked = blocked; }
    bool IsBlocked() const { return mBlocked; }

    static bool IsOfferedInterval(int32_t minutes);

private:
    // Runs the question; true when the user chose to save. Applies the two check boxes.
    bool AskBeforeSaving(const std::string& title, const std::string& saveButtonTitle);

    int32_t mElapsedSeconds = 0;
    std::unique_ptr<QSPeriodicActionInvoker> mPeriodicAction;
    bool mEnabled = true;
    int32_t mIntervalMinutes = kDefaultIntervalMinutes;
    bool mAskBefore = true;
    bool mBlocked = false;
};

// Keeps the application's auto-save from starting while it lives; suspenders nest, and the
// outermost one sets and clears the block.
class QSAutoSaveSuspender {
public:
    QSAutoSaveSuspender();
    ~QSAutoSaveSuspender();
    QSAutoSaveSuspender(const QSAutoSaveSuspender&) = delete;
    QSAutoSaveSuspender& operator=(const QSAutoSaveSuspender&) = delete;
};
