// A writer who works on a document: a name, a colour and an identifier that never changes.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSMessage.h"
#include "core/prefs/QSColor.h"

#include <string>

class QSWriter {
public:
    QSWriter() = default;
    QSWriter(std::string name, const QSColor& color, std::string id)
        : mName(std::move(name)), mColor(color), mID(std::move(id)) {}
    QSWriter(const QSWriter&) = default;
    QSWriter& operator=(const QSWriter&) = default;
    virtual ~QSWriter() = default;

    const std::string& GetName() const { return mName; }
    const QSColor& GetColor() const { return mColor; }
    std::string GetID() const { return mID; }

    // Writers are the same when their identifiers are; names and colours may differ.
    bool operator==(const QSWriter& other) const { return mID == other.mID; }

    // The local user, held by QSAbstractSingleton<QSWriter>: made on first use from the
    // preferences "Writer Name", "Writer Color" and "Writer ID"; a new identifier is stored the
    // first time.
    static QSWriter& GetCurrentWriter();
    // Replaces the local user and posts a QSWriterResetMessage, so that documents renumber their
    // entry of the old writer to the new one.
    static void ResetCurrentWriter(const QSWriter& writer);

    // The colour of a writer who has not chosen one.
    static QSColor GetDefaultColor();

private:
    std::string mName;
    QSColor mColor;
    std::string mID;
};

// The default current writer is the one the preferences describe.
template <> struct QSSingletonCreator<QSWriter> { static std::unique_ptr<QSWriter> Create(); };

inline constexpr const char* kQSWriterResetNotification = "QSWriter-currentWriterReset";

// Posted when the current writer is replaced.
class QSWriterResetMessage : public QSMessage {
public:
    QSWriterResetMessage(QSWriter oldWriter, QSWriter newWriter)
        : mOldWriter(std::move(oldWriter)), mNewWriter(std::move(newWriter)) {}

    std::string GetName() const override { return kQSWriterResetNotification; }

    const QSWriter& GetOldWriter() const { return mOldWriter; }
    const QSWriter& GetNewWriter() const { return mNewWriter; }

private:
    QSWriter mOldWriter;
    QSWriter mNewWriter;
};
