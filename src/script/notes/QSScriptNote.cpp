/*
 * Holds a script note's content, applies edits to it as commands, streams it and converts its
 * times. The Change methods go through RunNoteCommand, which asks the text's delegate first and
 * then makes the change under an undo recording if the text has a script. Their change steps use
 * the plain setters, which stamp the note but neither ask the delegate nor post anything. Times
 * are kept in UTC and turned into local time only for display.
 */
#include "script/notes/QSScriptNote.h"

#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteUndoCodes.h"
#include "script/text/QSSPText.h"

#include <boost/date_time/c_local_time_adjustor.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <ctime>
#include <optional>
#include <stdexcept>

namespace {

std::shared_ptr<QSRozavText> NewBody() {
    return std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, false);
}

std::string TrimTitle(const std::string& title) {
    const char* const blanks = "\t\r ";
    const std::size_t first = title.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    // A character that is not blank exists by now, so the second search cannot fail. For "  Hi "
    // the first is at 2 and the last at 3, giving a length of 2. Newlines are not among the
    // blanks.
    return title.substr(first, title.find_last_not_of(blanks) - first + 1);
}

// Offers the command's token to the text's delegate and, once it may run, makes the change
// under the recording of its undo step; a text without a script records nothing.
template <typename... Params, typename Change, typename... Args>
bool RunNoteCommand(QSSPText& text, const char* name, std::int32_t action, std::int32_t id,
                    const Change& change, Args&&... args) {
    QSObjectDelegateToken<QSSPText, std::int32_t, Params...> token(&text, name, true, id,
                                                                   std::forward<Args>(args)...);
    // A refusal returns before an undo step is opened or the note is touched.
    if (!token.TryAcquire())
        return false;
    QSScript* script = text.GetScript();
    // Declared outside the branch so that the recording stays open while the change runs; inside
    // it, the recording would end too early.
    std::optional<QSUndoRecordingScope> recording;
    if (script) {
        recording.emplace(script->GetUndoable(), action);
        // Files the note's identifier under the action's code, so the undo step says which note it
        // concerns.
        script->SetUndoValue(action, id);
    }
    change();
    return true;
}

} // namespace

QSScriptNote::QSScriptNote(std::int32_t id) : QSNameObject(kClassTag), mId(id), mBody(NewBody()) {}

QSScriptNote::~QSScriptNote() = default;

void QSScriptNote::SetBody(QSRozavText& text) {
    Stamp();
    // Handing the note its own body skips the assignment but still stamps the note.
    if (&text != mBody.get())
        mBody->Assign(text);
}

void QSScriptNote::SetColor(const QSColor& color) {
    Stamp();
    mColor = color;
}

void QSScriptNote::SetType(const std::string& type) {
    Stamp();
    mType = type;
}

void QSScriptNote::SetName(const std::string& title) {
    Stamp();
    mTitle = title;
}

bool QSScriptNote::ChangeTitle(const std::string& title, const QSWriter& writer, QSSPText& text) {
    const std::string trimmed = TrimTitle(title);
    // The comparison uses the trimmed title, so adding only outer blanks is no change. An equal
    // title still runs the command when the given writer is not the current one, as the command
    // also sets the writer.
    if (trimmed == mTitle && writer.GetID() == QSWriter::GetCurrentWriter().GetID())
        return false;
    return RunNoteCommand<std::string>(
        text, kChangeTitleCommand, QSScriptNoteUndoCodes::kTitle, mId,
        [&] {
            SetName(trimmed);
            SetWriter(writer);
            Stamp();
            // Posted last, so that observers find the title and the writer already in place.
            PostDataUpdated(text);
        },
        trimmed);
}

bool QSScriptNote::ChangeBody(QSRozavText& body, const QSWriter& writer, QSSPText& text) {
    // Tests for the same object, not equal text: another body with the same words still runs the
    // command.
    if (&body == mBody.get())
        return false;
    return RunNoteCommand<QSRozavText&>(
        text, kChangeBodyCommand, QSScriptNoteUndoCodes::kBody, mId,
        [&] {
            SetBody(body);
            SetWriter(writer);
            Stamp();
            PostDataUpdated(text);
        },
        body);
}

bool QSScriptNote::ChangeColor(const QSWriter& writer, QSSPText& text, const QSColor& color) {
    if (color == mColor)
        return false;
    return RunNoteCommand<QSColor>(
        text, kChangeColorCommand, QSScriptNoteUndoCodes::kColor, mId,
        [&] {
            SetColor(color);
            // The manager also takes the colour as its next one; a text without a manager just
            // skips this.
            if (QSScriptNoteMgr* notes = text.ScriptNotes().GetScriptNoteMgr().get())
                notes->SetNextColor(color);
            SetWriter(writer);
            Stamp();
            PostDataUpdated(text);
        },
        color);
}

bool QSScriptNote::ChangeType(const std::string& type, bool addType, const QSWriter& writer,
                              QSSPText& text) {
    // There is no early return for an unchanged type, because the command may also add the type's
    // name and always sets the manager's next type when there is a manager.
    return RunNoteCommand<bool, std::string>(
        text, kChangeTypeCommand, QSScriptNoteUndoCodes::kType, mId,
        [&] {
            QSScriptNoteMgr* notes = text.ScriptNotes().GetScriptNoteMgr().get();
            if (addType && notes)
                notes->AddTypeName(type);
            SetType(type);
            if (notes)
                notes->SetNextType(type);
            SetWriter(writer);
            Stamp();
            PostDataUpdated(text);
        },
        addType, type);
}

void QSScriptNote::PostDataUpdated(QSSPText& text) const {
    // The identifier goes out as decimal text with the script text as subject, which lets
    // observers tell one note from another.
    QSNotificationCenter::The().PostNotification(kDataUpdatedNotification, std::to_string(mId),
                                                 text.AsSubject());
}

void QSScriptNote::Read(QSIStream& stream) {
    QSNameObject::Read(stream);
    // Streams before version 12 hold no identifier, so the note keeps the one it has. Write stores
    // it whatever the version.
    if (stream.GetVersion() >= 12)
        stream.ReadInt32(mId);
    // Reading goes into a new body because a copied note shares the old one, which would otherwise
    // change with it.
    mBody = NewBody();
    stream.ReadObject(*mBody);
    mColor.ReadFromStream(stream);
    stream.ReadString(mType);
    stream.ReadString(mTitle);
    stream.ReadInt32(mMarkerNumber);
    std::int32_t marker = mMarkerChar;
    stream.ReadInt32(marker);
    // The stream holds 32 bits, of which only the low 8 are kept, as a signed character.
    mMarkerChar = static_cast<signed char>(marker);
}

void QSScriptNote::Write(QSOStream& stream) const {
    QSNameObject::Write(stream);
    stream.WriteInt32(mId);
    stream.WriteObject(*mBody);
    mColor.WriteToStream(stream);
    stream.WriteString(mType);
    stream.WriteString(mTitle);
    stream.WriteInt32(mMarkerNumber);
    stream.WriteInt32(mMarkerChar);
}

QSScriptNote::Time QSScriptNote::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // Both a failed clock and a failed conversion raise an error, so no made-up time is returned.
    // The result counts whole seconds.
    if (now == static_cast<std::time_t>(-1) || !gmtime_r(&now, &utc))
        throw std::runtime_error("could not convert calendar time to UTC time");
    return boost::posix_time::ptime_from_tm(utc);
}

std::string QSScriptNote::FormatStoredTime(const Time& time) {
    return boost::posix_time::to_iso_extended_string(time);
}

std::optional<QSScriptNote::Time> QSScriptNote::TryParseStoredTime(const std::string& text) {
    try {
        const Time time = boost::posix_time::from_iso_extended_string(text);
        // Special values such as not-a-date-time parse without an exception, yet count as
        // unreadable here.
        if (!time.is_special())
            return time;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

QSScriptNote::Time QSScriptNote::ParseStoredTime(const std::string& text) {
    // Text that cannot be read as a time yields the present time instead of an error.
    return TryParseStoredTime(text).value_or(Now());
}

std::string QSScriptNote::FormatDisplayTime(const Time& time) {
    // A special value has no calendar fields to format, so it shows as empty text.
    if (time.is_special())
        return {};
    try {
        using Adjustor = boost::date_time::c_local_adjustor<Time>;
        const std::tm local = boost::posix_time::to_tm(Adjustor::utc_to_local(time));
        // Fits "03/05/24, 09:07 PM" exactly: 18 characters and the terminator. Anything longer
        // makes strftime return 0, and the result is empty.
        char buffer[19] = {};
        if (std::strftime(buffer, sizeof buffer, "%m/%d/%y, %I:%M %p", &local) == 0)
            return {};
        std::string text(buffer);
        // Index 10 is the hour's first digit, after the eight of the date, the comma and the
        // space. "03/05/24, 09:07 PM" becomes "03/05/24, 9:07 PM", while an hour of 12 stays
        // whole.
        if (text.size() > 10 && text[10] == '0')
            text.erase(10, 1);
        return text;
    } catch (const std::exception&) {
        return {};
    }
}
