// The script-note report prints each note's chosen fields in the chosen order, leaving out the
// chosen note types.
#include "reports/generators/QSScriptNoteReport.h"

#include "core/prefs/QSColor.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/prefs/QSScriptNoteReportPrefs.h"
#include "script/notes/QSScriptNote.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/ScopedStringTables.h"
#include "support/reports/ReportListing.h"
#include "support/script/ScriptTextFixture.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qs::test::ExpectListing;
using qs::test::ReportListing;

// One note as a test writes it down. A note without scene and page has the number -1 in the data
// below, and the sort orders put it ahead of the placed ones.
struct NoteData {
    const char* title;
    const char* type;
    int number;
    const char* scene;
    const char* page;
    const char* body;
    // Minutes after midnight, created and modified.
    int created;
    int modified;
};

class QSScriptNoteReportTest : public qs::test::ScriptTextTest {
protected:
    void AddNotes(const std::vector<NoteData>& notes) {
        QSScriptNoteMgr& manager = *mText->ScriptNotes().GetScriptNoteMgr();
        // The notes are anchored one character apart in the order given. The script order in the
        // tests follows their numbers instead, so the two can differ.
        int at = 0;
        for (const NoteData& data : notes) {
            const auto note = manager.CreateNote(manager.DrawNewId());
            // Times differ by their minutes alone, on one fixed day, so 30 is later than 10 and
            // nothing depends on the clock.
            const auto time = [](int minutes) {
                return boost::posix_time::ptime(boost::gregorian::date(2026, 3, 4),
                                                boost::posix_time::minutes(minutes));
            };
            manager.InsertNote(note, {at, at}, data.title, data.type, QSColor::kRed,
                               QSWriter("Ann", QSColor::kRed, "ann"), time(data.created),
                               time(data.modified), false);
            // Number, scene and page are set on the note after it has been inserted, so the values
            // of the test data are the last ones written.
            note->SetNumber(data.number);
            note->SetSceneText(data.scene);
            note->SetPageText(data.page);
            note->GetBody()->InsertText(data.body, QSRangeSpec(0, 0), false, false);
            ++at;
        }
    }
    // Runs the report; its listing, and the titles in print order.
    std::string Report(const std::string& sortBy, const std::vector<std::string>& types = {},
                       const std::vector<std::string>& fields = {},
                       std::vector<std::string>* titles = nullptr) {
        QSScriptNoteReportPrefs prefs;
        prefs.SetSortBy(sortBy);
        // The types given here are left out of the report; with the empty default every note is
        // printed.
        prefs.SetNoteTypes(types);
        prefs.SetFields(fields);
        QSMultiPageText output(nullptr, nullptr);
        {
            QSScriptNoteReport report(*mText, &output, &prefs, "Pilot.qsx");
            int position = 0;
            while (report.TakeAction(position)) {
            }
            // The notes are asked for before the block ends, because they are reached through the
            // report, which is gone after it.
            if (titles != nullptr)
                for (const auto& note : report.GetNotes())
                    titles->push_back(note->GetName());
        }
        return ReportListing(output);
    }
    std::vector<std::string> Order(const std::string& sortBy) {
        std::vector<std::string> titles;
        Report(sortBy, {}, {}, &titles);
        return titles;
    }

    ScopedStringTables mTables;
    FakePrefsDataStore mStore;
};

// Times of not-a-date-time print empty, whatever the machine's zone.
class QSScriptNoteReportListingTest : public QSScriptNoteReportTest {
protected:
    // The base sets up the script first, since AddNotes works on its text.
    void SetUp() override {
        QSScriptNoteReportTest::SetUp();
        AddNotes({{"Call agent", "Research", 1, "4", "2", "Ask about the rights.", 0, 0},
                  {"apple", "", -1, "", "", "Unplaced.", 0, 0}});
        // The times given at creation are taken away again in both fields, as a real time would be
        // printed in the zone of the machine and the stored listings would differ from place to
        // place.
        for (const auto& note : mText->ScriptNotes().GetScriptNoteMgr()->GetAllNotes()) {
            note->SetCreated(boost::posix_time::not_a_date_time);
            note->SetModified(boost::posix_time::not_a_date_time);
        }
    }
};

TEST_F(QSScriptNoteReportListingTest, EveryFieldOfEveryNote) {
    ExpectListing(Report("Script Order"), "notes-all-fields.txt");
}

TEST_F(QSScriptNoteReportListingTest, TheWriterAndTheDatesKeepTheirOwnLines) {
    ExpectListing(Report("Script Order", {}, {"Title", "Type", "Scene #", "Page"}),
                  "notes-writer-and-dates.txt");
    ExpectListing(Report("Script Order", {}, {"Writer", "Body"}), "notes-without-writer.txt");
}

TEST_F(QSScriptNoteReportListingTest, ANoteWithoutTypeCountsAsNone) {
    // The second note was made with an empty type, yet the exclusion of None takes it out, which
    // leaves the agent's note.
    ExpectListing(Report("Script Order", {"None"}, {"Body"}), "notes-without-none.txt");
}

TEST_F(QSScriptNoteReportTest, AScriptWithoutNotesGetsItsTitleOnly) {
    ExpectListing(Report("Title"), "notes-none.txt");
}

TEST_F(QSScriptNoteReportTest, EachSortChoiceOrdersByItsField) {
    // The data pull the orders apart: titles and types mix large and small letters, and scenes and
    // pages mix plain numbers with lettered ones.
    AddNotes({{"Banana", "Idea", 3, "10", "12A", "", 30, 10},
              {"apple", "research", 1, "2", "12", "", 10, 40},
              {"cherry", "", -1, "", "", "", 20, 20},
              {"Date", "Idea", 2, "2A", "2", "", 40, 30}});
    struct Case {
        const char* sortBy;
        std::vector<std::string> titles;
    } cases[] = {
        {"Script Order", {"cherry", "apple", "Date", "Banana"}},
        {"Title", {"apple", "Banana", "cherry", "Date"}},
        // Equal types keep the manager's order.
        {"Type", {"cherry", "Banana", "Date", "apple"}},
        {"Page", {"cherry", "Date", "apple", "Banana"}},
        {"Scene #", {"cherry", "apple", "Date", "Banana"}},
        {"Date Created", {"apple", "cherry", "Banana", "Date"}},
        {"Date Modified", {"Banana", "cherry", "Date", "apple"}},
        {"Something Else", {"Banana", "cherry", "Date", "apple"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sortBy);
        EXPECT_EQ(Order(c.sortBy), c.titles);
    }
}

} // namespace
