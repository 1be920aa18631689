// A script note: its values, the times it shows and stores, its change commands and its stream
// form.
#include "script/notes/QSScriptNote.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteUndoCodes.h"
#include "OlderNoteForm.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/core/WrittenMemory.h"
#include "support/script/ScriptTextFixture.h"

#include "core/commands/QSUndoMgr.h"
#include "script/undo/QSScriptUndoMakers.h"
#include "core/streams/QSIStream.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

// Stands for the notes area's undo steps: records the values each recording hands it.
class RecordingNoteUndo : public QSUndoObject {
public:
    // The list is held by reference, so it must outlive the step's recording, and a test can still
    // read it once the step has been handed over.
    explicit RecordingNoteUndo(std::vector<std::pair<int32_t, intptr_t>>& values)
        : mValues(values) {
        SetUndoHandler([](QSUndoObject&, QSUndoObject&) {});
    }
    void SetValue(int32_t key, intptr_t value) override { mValues.emplace_back(key, value); }

private:
    std::vector<std::pair<int32_t, intptr_t>>& mValues;
};

class QSScriptNoteTest : public qs::test::ScriptTextTest {
protected:
    // The base SetUp has to run first, since the script is used right after it. Each action code
    // then gets a maker that returns a new recording step, all of them writing into the one
    // mUndoValues. The makers capture this, so they must not be called after the fixture is gone.
    void SetUp() override {
        qs::test::ScriptTextTest::SetUp();
        mScript->SetLoaded(true);
        for (const int32_t action : QSScriptNoteUndoCodes::kActions)
            QSAbstractSingleton<QSScriptUndoMakers>::The().Install(
                action, [this](int32_t, QSScript&) {
                    return std::make_unique<RecordingNoteUndo>(mUndoValues);
                });
    }

    ScopedService<QSScriptUndoMakers> mUndoMakers;
    std::vector<std::pair<int32_t, intptr_t>> mUndoValues;

    FakePreferences mPreferences;
    ScopedService<QSWriter> mCurrentWriter;
};

// Local time is UTC for the length of a scope.
class ScopedUTC {
public:
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    // tzset then makes the C library take up the new zone.
    ScopedUTC() {
        if (const char* tz = std::getenv("TZ"))
            mSaved = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    // A TZ that was unset must be unset again, not set to an empty string, which is why the saved
    // value is optional.
    ~ScopedUTC() {
        if (mSaved)
            setenv("TZ", mSaved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> mSaved;
};

TEST_F(QSScriptNoteTest, ANewNoteHasNoNumberColourOrTimes) {
    const QSScriptNote note;
    EXPECT_EQ(note.GetId(), -1);
    EXPECT_EQ(QSScriptNote(8).GetId(), 8);
    EXPECT_EQ(note.GetNumber(), -1);
    EXPECT_FALSE(note.HasNumber());
    EXPECT_EQ(note.GetName(), "");
    EXPECT_EQ(note.GetType(), "");
    EXPECT_EQ(note.GetColor(), QSColor::Black());
    EXPECT_TRUE(note.GetCreated().is_not_a_date_time());
    EXPECT_TRUE(note.GetModified().is_not_a_date_time());
    EXPECT_EQ(note.GetCreatedText(), "");
    EXPECT_EQ(note.GetModifiedText(), "");
}

// Under UTC the shown hour is the stamp's own. The shown form uses a twelve-hour clock without a
// leading zero and drops the seconds, so 21:05 reads 9:05 PM; the stored form keeps the fraction,
// .250 becoming .250000.
TEST_F(QSScriptNoteTest, TimesShowInLocalTimeAndStoreAsISO) {
    const ScopedUTC utc;
    const struct {
        const char* stamp;
        const char* shown;
        const char* stored;
    } cases[] = {
        {"2021-03-04 21:05:00", "03/04/21, 9:05 PM", "2021-03-04T21:05:00"},
        {"2021-03-04 22:05:00", "03/04/21, 10:05 PM", "2021-03-04T22:05:00"},
        {"2021-03-04 09:05:00.250", "03/04/21, 9:05 AM", "2021-03-04T09:05:00.250000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stamp);
        const ptime stamp = time_from_string(c.stamp);
        EXPECT_EQ(QSScriptNote::FormatDisplayTime(stamp), c.shown);
        EXPECT_EQ(QSScriptNote::FormatStoredTime(stamp), c.stored);
    }
    // An unset time is stored as this word, although GetCreatedText returns an empty string for
    // it.
    EXPECT_EQ(QSScriptNote::FormatStoredTime(ptime()), "not-a-date-time");
}

TEST_F(QSScriptNoteTest, CopiesShareTheirBody) {
    QSScriptNote source(3);
    source.GetBody()->InsertText("eggs", QSRangeSpec(0, 0), false, false);
    const QSScriptNote copy(source);
    EXPECT_EQ(copy.GetBody(), source.GetBody());

    const auto fresh = mText->ScriptNotes().GetScriptNoteMgr()->CreateNote(4);
    // Unlike the copy constructor, SetBody gives the note a text of its own. The later insertion
    // lengthens the source to nine characters, while the fresh note keeps the four of "eggs".
    fresh->SetBody(*source.GetBody());
    EXPECT_NE(fresh->GetBody(), source.GetBody());
    source.GetBody()->InsertText("more ", QSRangeSpec(0, 0), false, false);
    EXPECT_EQ(fresh->GetBody()->GetTextLength(), 4);
}

TEST_F(QSScriptNoteTest, ChangingTheTitleToTheSameTitleDoesNothingForTheLocalWriter) {
    QSScriptNote note(5);
    note.SetName("Act One");
    const qs::test::NotificationRecorder updates({QSScriptNote::kDataUpdatedNotification});
    // Spaces and tabs around the title do not count in the comparison, so this one equals the
    // present title: no notification goes out and no undo step is made.
    EXPECT_FALSE(note.ChangeTitle("  Act One\t", QSWriter::GetCurrentWriter(), *mText));
    EXPECT_TRUE(updates.mSeen.empty());
    EXPECT_EQ(mScript->GetUndoMgr().GetUndoCount(), 0U);

    const QSWriter collaborator("Cal", QSColor::kBlue, "collaborator-id");
    // From a writer other than the current one the same title still counts as a change, and the
    // note takes on that writer and a modified time.
    EXPECT_TRUE(note.ChangeTitle("  Act One\t", collaborator, *mText));
    EXPECT_EQ(note.GetName(), "Act One");
    EXPECT_EQ(note.GetWriter().GetID(), "collaborator-id");
    EXPECT_FALSE(note.GetModified().is_not_a_date_time());
    EXPECT_EQ(updates.mSeen.size(), 1U);
}

TEST_F(QSScriptNoteTest, EachChangeRunsOnlyWhenSomethingChanges) {
    QSScriptNote note(6);
    const QSWriter& writer = QSWriter::GetCurrentWriter();
    EXPECT_FALSE(note.ChangeColor(writer, *mText, note.GetColor()));
    EXPECT_FALSE(note.ChangeBody(*note.GetBody(), writer, *mText));
    EXPECT_EQ(mScript->GetUndoMgr().GetUndoCount(), 0U);

    // Unlike the colour and the body, setting the type the note already has returns true and
    // records a step.
    EXPECT_TRUE(note.ChangeType(note.GetType(), false, writer, *mText));
    EXPECT_EQ(mScript->GetUndoMgr().GetUndoCount(), 1U);
    // The step of the type was told which note changed.
    EXPECT_EQ(mUndoValues, (std::vector<std::pair<int32_t, intptr_t>>{{1024, 6}}));

    EXPECT_TRUE(note.ChangeColor(writer, *mText, QSColor::kRed));
    EXPECT_EQ(note.GetColor(), QSColor::kRed);
    EXPECT_EQ(mText->ScriptNotes().GetScriptNoteMgr()->GetNextColor(), QSColor::kRed);

    EXPECT_TRUE(note.ChangeType("Props", true, writer, *mText));
    EXPECT_EQ(note.GetType(), "Props");
    EXPECT_EQ(mText->ScriptNotes().GetScriptNoteMgr()->GetNextType(), "Props");
    const auto names = mText->ScriptNotes().GetScriptNoteMgr()->GetTypeNames();
    EXPECT_EQ(names, (std::list<std::string>{"None", "Props"}));
}

class RefusingDelegate : public QSSPTextCommandDelegate {
public:
    bool AllowTokenRequest(QSSPText*) override { return false; }
};

// With the request turned down, both changes return false and leave the title, the colour and the
// undo list as they were.
TEST_F(QSScriptNoteTest, ARefusedChangeLeavesTheNote) {
    RefusingDelegate refusing;
    mText->SetCommandDelegate(&refusing);
    QSScriptNote note(7);
    EXPECT_FALSE(note.ChangeTitle("New", QSWriter::GetCurrentWriter(), *mText));
    EXPECT_FALSE(note.ChangeColor(QSWriter::GetCurrentWriter(), *mText, QSColor::kRed));
    EXPECT_EQ(note.GetName(), "");
    EXPECT_EQ(note.GetColor(), QSColor::Black());
    EXPECT_EQ(mScript->GetUndoMgr().GetUndoCount(), 0U);
    // The delegate is a local, while the text belongs to the fixture and lives on until teardown,
    // so the pointer is cleared before the local is destroyed.
    mText->SetCommandDelegate(nullptr);
}

// The id, name, type and colour all differ from those of a new note, so a value the read skipped
// would show up as a default.
TEST_F(QSScriptNoteTest, TheStreamFormKeepsTheNote) {
    QSScriptNote written(21);
    written.SetName("Title");
    written.SetType("Props");
    written.SetColor(QSColor(1, 2, 3));
    written.SetMarkerNumber(2);
    written.SetMarkerChar('?');
    written.GetBody()->InsertText("body", QSRangeSpec(0, 0), false, false);
    const auto memory = qs::test::ObjectMemory(written);

    QSScriptNote read;
    QSIStream stream(memory.get());
    stream.ReadObject(read);
    EXPECT_EQ(read.GetId(), 21);
    EXPECT_EQ(read.GetName(), "Title");
    EXPECT_EQ(read.GetType(), "Props");
    EXPECT_EQ(read.GetColor(), QSColor(1, 2, 3));
    EXPECT_EQ(read.GetMarkerNumber(), 2);
    EXPECT_EQ(read.GetMarkerChar(), '?');
    EXPECT_EQ(read.GetBody()->GetTextLength(), 4);
    EXPECT_EQ(qs::test::ObjectMemory(read)->GetLength(), memory->GetLength());
}

TEST_F(QSScriptNoteTest, AVersion11NoteKeepsItsIdentifier) {
    const auto memory = qs::test::ObjectMemory(qs::test::OlderNoteForm("Old"));
    QSScriptNote read(33);
    QSIStream stream(memory.get());
    // The version has to be set before the read, which depends on it. Reading this form leaves the
    // id alone, so 33 stays, whereas the current form above replaces -1 with 21.
    stream.SetVersion(11);
    stream.ReadObject(read);
    EXPECT_EQ(read.GetId(), 33);
    EXPECT_EQ(read.GetName(), "Old");
    EXPECT_EQ(read.GetMarkerChar(), '*');
}

} // namespace
