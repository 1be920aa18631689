// A writer who works on a document: a name, a colour and an identifier that never changes.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSMessage.h"
#include "core/prefs/QSColor.h"

#include <string>
#include <vector>

class QSIStream;
class QSOStream;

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
    void SetName(const std::string& name) { mName = name; }
    void SetColor(const QSColor& color) { mColor = color; }
    void SetID(const std::string& id) { mID = id; }

    // Writers are the same when their identifiers are; names and colours may differ.
    bool operator==(const QSWriter& other) const { return mID == other.mID; }

    // The local user, held by QSAbstractSingleton<QSWriter>: made on first use from the
    // preferences "Writer Name", "Writer Color" and "Writer ID"; a new identifier is stored the
    // first time. Without installed preferences there is none, and the holder's Instance() is
    // null.
    static QSWriter& GetCurrentWriter();
    // Replaces the local user and posts a QSWriterResetMessage, so that documents renumber their
    // entry of the old writer to the new one.
    static void ResetCurrentWriter(const QSWriter& writer);
    // The user chose a new name or colour: both are stored in the preferences, the current
    // writer is read from them again under the same identifier, and a QSWriterResetMessage
    // carries the old and the new writer.
    static void SetCurrentWriter(const std::string& name, const QSColor& color);

    // The colour of a writer who has not chosen one.
    static QSColor GetDefaultColor();

private:
    std::string mName;
    QSColor mColor;
    std::string mID;
};

// The stream form of a writer: its name, its colour and its identifier. A vector of writers is
// a count and that many writers; reading appends to the vector.
QSOStream& operator<<(QSOStream& stream, const QSWriter& writer);
QSIStream& operator>>(QSIStream& stream, QSWriter& writer);
QSOStream& operator<<(QSOStream& stream, const std::vector<QSWriter>& writers);
QSIStream& operator>>(QSIStream& stream, std::vector<QSWriter>& writers);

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
