// The switch that turns change tracking of a document on and off, behind the menu item and the
// toolbar item of tracking. Turning tracking off asks first whether to accept or reject the
// changes that remain, because a document that no longer tracks cannot keep them.
#pragma once

#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommand.h"

#include <cstdint>

class QSDocument;

class QSTrackChangesCommand : public QSCommandImp {
public:
    // The item's title while tracking is off, and while it is on; empty while suspended.
    static constexpr const char* kTurnOnTitle = "Tur&n On Tracking";
    static constexpr const char* kTurnOffTitle = "Tur&n Off Tracking";
    // The question asked when tracked changes remain.
    static constexpr const char* kAlertMessage = "Turn Off Change Tracking";
    static constexpr const char* kAlertText =
        "To turn off change tracking, you must accept or reject all changes.";
    static constexpr const char* kAcceptAllButton = "Accept All Changes";
    static constexpr const char* kRejectAllButton = "Reject All Changes";
    static constexpr const char* kCancelButton = "Cancel";
    // The question's answers.
    static constexpr int kAcceptAllAnswer = 222;
    static constexpr int kRejectAllAnswer = 111;
    static constexpr int kCancelAnswer = 333;
    // The usage event of turning tracking on.
    static inline const std::string& kTurnedOnEvent = QSUsageEvents::kEventTrackChangesON;

    // The document is not owned and may be null. With setTitle, Update titles the item by the
    // state, and with alsoChecked it checks it too; without setTitle it only checks it.
    QSTrackChangesCommand(QSDocument* document, bool setTitle, bool alsoChecked)
        : mDocument(document), mSetTitle(setTitle), mAlsoChecked(alsoChecked) {}

    // On at once; off at once when no tracked change is left, else after the question, which
    // may be answered later. Nothing while tracking is suspended. True in every case.
    bool Execute() override;
    // Titled and checked by the state; enabled while a script text is active and the
    // application allows the item's command.
    bool Update(QSCommandUIObject& element) override;

private:
    // Turns tracking off after the question, accepting or rejecting every change, unless the
    // writer cancelled.
    static void Answer(QSDocument& document, int answer);

    QSDocument* mDocument;
    bool mSetTitle;
    bool mAlsoChecked;
};
