// A script note: a title, a styled body, a colour, a type, the writer who last changed it and
// the times it was made and last changed. The note does not know where it stands in the script:
// its run, or an embedded reference, keeps that. Copies share their body text.
#pragma once

#include "core/documents/QSWriter.h"
#include "core/prefs/QSColor.h"
#include "core/streams/QSNameObject.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QSRozavText;
class QSSPText;

class QSScriptNote : public QSNameObject {
public:
    using Time = boost::posix_time::ptime;

    // The class tag the stream form starts with.
    static constexpr const char* kClassTag = "QSScriptNote";
    // The command names of the four changes.
    static constexpr const char* kChangeTitleCommand = "ChangeScriptNoteTitle";
    static constexpr const char* kChangeBodyCommand = "ChangeScriptNoteBody";
    static constexpr const char* kChangeColorCommand = "ChangeScriptNoteColor";
    static constexpr const char* kChangeTypeCommand = "ChangeScriptNoteType";
    // Posted with the note's identifier in decimal as its text and the script text as subject.
    static constexpr const char* kDataUpdatedNotification = "Script Note Data Updated";
    static constexpr std::int32_t kNoId = -1;

    explicit QSScriptNote(std::int32_t id = kNoId);
    // Copies every member; the copy shares the body text with this note.
    QSScriptNote(const QSScriptNote&) = default;
    QSScriptNote& operator=(const QSScriptNote&) = default;
    ~QSScriptNote() override;

    std::int32_t GetId() const { return mId; }
    void SetId(std::int32_t id) { mId = id; }
    std::int32_t GetNumber() const { return mNumber; }
    void SetNumber(std::int32_t number) { mNumber = number; }
    bool HasNumber() const { return mNumber != -1; }
    const std::string& GetPageText() const { return mPageText; }
    void SetPageText(const std::string& text) { mPageText = text; }
    const std::string& GetSceneText() const { return mSceneText; }
    void SetSceneText(const std::string& text) { mSceneText = text; }

    QSRozavText* GetBody() const { return mBody.get(); }
    // Stamps, then copies the text into the body.
    void SetBody(QSRozavText& text);

    const Time& GetCreated() const { return mCreated; }
    void SetCreated(const Time& time) { mCreated = time; }
    const Time& GetModified() const { return mModified; }
    // How callers put back an earlier stamp after a stamping setter.
    void SetModified(const Time& time) { mModified = time; }
    // Local time as "03/04/21, 9:05 PM"; empty for not-a-date-time.
    std::string GetCreatedText() const { return FormatDisplayTime(mCreated); }
    std::string GetModifiedText() const { return FormatDisplayTime(mModified); }

    const QSColor& GetColor() const { return mColor; }
    void SetColor(const QSColor& color);
    const std::string& GetType() const { return mType; }
    void SetType(const std::string& type);
    // The title.
    std::string GetName() const override { return mTitle; }
    void SetName(const std::string& title) override;

    std::int32_t GetMarkerNumber() const { return mMarkerNumber; }
    void SetMarkerNumber(std::int32_t number) { mMarkerNumber = number; }
    signed char GetMarkerChar() const { return static_cast<signed char>(mMarkerChar); }
    void SetMarkerChar(signed char marker) { mMarkerChar = marker; }
    const QSWriter& GetWriter() const { return mWriter; }
    void SetWriter(const QSWriter& writer) { mWriter = writer; }

    // The undoable changes: each is a command on the script text that its delegate may refuse,
    // recorded under its undo action; false when refused or when nothing would change.
    bool ChangeTitle(const std::string& title, const QSWriter& writer, QSSPText& text);
    bool ChangeBody(QSRozavText& body, const QSWriter& writer, QSSPText& text);
    bool ChangeColor(const QSWriter& writer, QSSPText& text, const QSColor& color);
    bool ChangeType(const std::string& type, bool addType, const QSWriter& writer,
                    QSSPText& text);

    // The class tag, the identifier (from stream version 12 on), the body, the colour, the type,
    // the title, the marker number and character.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // Now, in UTC, to the second; std::runtime_error when the calendar time does not convert.
    static Time Now();
    // The stored form: ISO extended, a fraction only when there is one; "not-a-date-time".
    static std::string FormatStoredTime(const Time& time);
    static std::string FormatDisplayTime(const Time& time);
    // The stored form read back; now for a text that is no time, "not-a-date-time" included.
    static Time ParseStoredTime(const std::string& text);
    // None for a text that is no time.
    static std::optional<Time> TryParseStoredTime(const std::string& text);

private:
    void Stamp() { mModified = Now(); }
    void PostDataUpdated(QSSPText& text) const;

    std::int32_t mId;
    std::int32_t mNumber = -1;
    std::string mPageText;
    std::string mSceneText;
    std::shared_ptr<QSRozavText> mBody;
    Time mCreated;
    Time mModified;
    QSColor mColor = QSColor::Black();
    std::string mType;
    std::string mTitle;
    std::int32_t mMarkerNumber = 0;
    std::int32_t mMarkerChar = 0;
    QSWriter mWriter;
};
