// The messages of edit panes and their owners: watermark, Tab key, sprint progress and the
// request to drop buffered messages.
#pragma once

#include "core/notify/QSMessage.h"

#include <string>
#include <vector>

class QSSubject;

class QSWatermarkChangedMessage : public QSMessage {
public:
    // The dispatcher uses this string as its map key and handlers list it to register, so a change
    // of even one letter's case makes it a different message.
    static constexpr const char* kName = "Watermark Changed";
    explicit QSWatermarkChangedMessage(std::string text) : mText(std::move(text)) {}
    std::string GetName() const override { return kName; }
    // GetParam stays at the base's empty string for this kind, so receivers get the text only
    // through the concrete type.
    std::string GetText() const { return mText; }

private:
    std::string mText;
};

class QSTabKeyMessage : public QSMessage {
public:
    static constexpr const char* kName = "Tab Key Received";
    explicit QSTabKeyMessage(bool shiftDown) : mShiftDown(shiftDown) {}
    std::string GetName() const override { return kName; }
    bool GetShiftDown() const { return mShiftDown; }

private:
    bool mShiftDown;
};

class QSSprintProgressMessage : public QSMessage {
public:
    static constexpr const char* kName = "Sprint Progress Updated Message";
    QSSprintProgressMessage(std::string text, bool flag) : mText(std::move(text)), mFlag(flag) {}
    std::string GetName() const override { return kName; }
    std::string GetText() const { return mText; }
    bool GetFlag() const { return mFlag; }

private:
    std::string mText;
    bool mFlag;
};

// Asks whoever buffers messages for the subject to drop those of the listed names.
class QSClearBufferedMessages : public QSMessage {
public:
    static constexpr const char* kName = "Clear the Messages Specified in This Message";
    QSClearBufferedMessages(QSSubject* subject, std::vector<std::string> names)
        : mNames(std::move(names)), mSubject(subject) {}
    std::string GetName() const override { return kName; }
    // The reference lives no longer than the message, and a later AddName may invalidate iterators
    // and element references taken from it.
    const std::vector<std::string>& GetNames() const { return mNames; }
    QSSubject* GetSubject() const { return mSubject; }
    // Appends without looking for duplicates, so a name added twice is listed twice.
    void AddName(std::string name) { mNames.push_back(std::move(name)); }

private:
    std::vector<std::string> mNames;
    // No lifetime watch goes with this pointer, so the subject must outlive any use a receiver
    // makes of it.
    QSSubject* mSubject; // not owned
};
