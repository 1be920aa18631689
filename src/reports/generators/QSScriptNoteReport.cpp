/*
 * Prints a script's notes one step at a time. The first step writes the page header, footer and
 * title, then collects the notes and sorts them once; that step and each later one handles the
 * note at the current position until the position reaches the end of the list. The settings name
 * what to leave out, so without settings of the right kind all types and fields print, in script
 * order. A note's fields are written in a fixed order, because how each one starts its line
 * depends on whether the output already ends in a return.
 */
#include "reports/generators/QSScriptNoteReport.h"

#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtils.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/prefs/QSScriptNoteReportPrefs.h"
#include "script/notes/QSScriptNote.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/strings/QSQuillstoneStrings.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

using Note = QSScriptNote;
using NotePtr = std::shared_ptr<QSScriptNote>;
using Before = std::function<bool(const Note&, const Note&)>;

std::string Lowered(std::string text) {
    QSStringUtils::ToLower(text);
    return text;
}

// The text's leading integer, -1 when it starts with none.
long long LeadingInteger(const std::string& text) {
    // Reads at most 18 digits: the largest such number still fits a long long, so std::stoll
    // cannot overflow. Longer numbers compare by their first 18 digits.
    size_t end = 0;
    while (end < text.size() && end < 18 && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    return end == 0 ? -1 : std::stoll(text.substr(0, end));
}

// Page and scene numbers: "2" before "10", and "12" before "12A".
bool NumberedBefore(const std::string& a, const std::string& b) {
    // Case is ignored. Text with no leading digit, such as "A3" or an empty page text, counts as
    // -1 and so comes before the numbered ones; equal numbers are settled by comparing the whole
    // text.
    const std::string lowerA = Lowered(a);
    const std::string lowerB = Lowered(b);
    const long long numberA = LeadingInteger(lowerA);
    const long long numberB = LeadingInteger(lowerB);
    if (numberA != numberB)
        return numberA < numberB;
    return lowerA < lowerB;
}

// Picks the comparison by the exact field name. "Date Modified" has no branch of its own: it and
// any name not listed here sort by modification date, oldest first. Script order is handled by
// CollectNotes before it gets here.
Before BeforeFor(const std::string& sortBy) {
    if (sortBy == "Title")
        return [](const Note& a, const Note& b) {
            return Lowered(a.GetName()) < Lowered(b.GetName());
        };
    if (sortBy == "Type")
        return [](const Note& a, const Note& b) {
            return Lowered(a.GetType()) < Lowered(b.GetType());
        };
    if (sortBy == "Page")
        return [](const Note& a, const Note& b) {
            return NumberedBefore(a.GetPageText(), b.GetPageText());
        };
    if (sortBy == "Scene #")
        return [](const Note& a, const Note& b) {
            return NumberedBefore(a.GetSceneText(), b.GetSceneText());
        };
    if (sortBy == "Date Created")
        return [](const Note& a, const Note& b) { return a.GetCreated() < b.GetCreated(); };
    return [](const Note& a, const Note& b) { return a.GetModified() < b.GetModified(); };
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Text(const QSStringResourceID& id) {
    return QSStringResourceMgr::GetString(id);
}

// The hanging amount is taken off the left indent and also handed to the style: left 72 with
// hanging 18 gives a left indent of 54. The caller's element is copied, so it stays unchanged.
QSReportTextStyle WithIndents(const QSReportElement& element, int left, int right, int hanging) {
    QSReportElement indented = element;
    indented.MergeParagraphDesc(QSParagraphDesc::MakeLeftIndent(left - hanging));
    indented.MergeParagraphDesc(QSParagraphDesc::MakeRightIndent(right));
    return QSReportTextStyle(indented, hanging);
}

} // namespace

// These spellings are compared literally in IsPrinted and BeforeFor, so a name changed here must
// change there too.
const std::vector<std::string>& QSScriptNoteReport::GetFieldNames() {
    static const std::vector<std::string> names = {"Title",        "Type",          "Scene #",
                                                   "Page",         "Date Created", "Date Modified",
                                                   "Body",         "Writer"};
    return names;
}

QSScriptNoteReport::QSScriptNoteReport(QSSPText& source, QSMultiPageText* output,
                                       QSReportPrefs* prefs, const std::string& documentTitle)
    : QSReportImp(source, output, prefs, documentTitle), mExpanded(source),
      mSortBy(QSScriptNoteReportPrefs::kScriptOrder) {
    // Both lists hold what is to be left out. If the cast fails they stay empty and the sort stays
    // at script order.
    if (const auto* notes = dynamic_cast<QSScriptNoteReportPrefs*>(prefs)) {
        mExcludedTypes = notes->GetNoteTypes();
        mExcludedFields = notes->GetFields();
        mSortBy = notes->GetSortBy();
    }
}

// Works before the first step, as it asks the manager and not mNotes; with no manager the count is
// 1.
int QSScriptNoteReport::GetActionCount() {
    const std::shared_ptr<QSScriptNoteMgr>& manager = GetSource().ScriptNotes().GetScriptNoteMgr();
    return (manager ? manager->GetNoteCount() : 0) + 1;
}

std::string QSScriptNoteReport::GetReportName() const {
    return Text(QSQuillstoneStrings::kScriptNoteReportName);
}

std::string QSScriptNoteReport::GetProgressCaption() const {
    return Text(QSQuillstoneStrings::kScriptNoteReportProgress);
}

std::string QSScriptNoteReport::GetTitleSuffix() const {
    return Text(QSQuillstoneStrings::kScriptNoteReportTitleSuffix);
}

bool QSScriptNoteReport::DoTakeAction(int& position) {
    if (!mStarted) {
        // Set before any note is printed, so the title is written once, even for a script without
        // notes.
        mStarted = true;
        WritePageHeaderAndFooter();
        WriteTitle();
        CollectNotes();
    }
    const int count = static_cast<int>(mNotes.size());
    if (position >= 0 && position < count) {
        // The position moves on even when PrintNote leaves the note out for its type; otherwise
        // the report would stay on that note. The shared pointers in mNotes keep the notes alive
        // between steps.
        PrintNote(*mNotes[static_cast<size_t>(position)]);
        ++position;
    }
    return position < count;
}

void QSScriptNoteReport::CollectNotes() {
    const std::shared_ptr<QSScriptNoteMgr>& manager = GetSource().ScriptNotes().GetScriptNoteMgr();
    if (!manager)
        return;
    // Null entries are dropped here, which lets the sort and PrintNote dereference each element
    // without a check.
    for (std::int32_t index = 0; index < manager->GetNoteCount(); ++index)
        if (NotePtr note = manager->GetNoteAt(index))
            mNotes.push_back(std::move(note));
    // Notes equal under the order keep the manager's order.
    if (mSortBy == QSScriptNoteReportPrefs::kScriptOrder) {
        // The notes without a place first, then the placed ones by their place.
        std::stable_sort(mNotes.begin(), mNotes.end(), [](const NotePtr& a, const NotePtr& b) {
            // Two notes without a number compare as equal, as the sort requires, since GetNumber
            // is compared only when both have one.
            if (a->HasNumber() != b->HasNumber())
                return !a->HasNumber();
            return a->HasNumber() && a->GetNumber() < b->GetNumber();
        });
        return;
    }
    const Before before = BeforeFor(mSortBy);
    std::stable_sort(mNotes.begin(), mNotes.end(),
                     [&before](const NotePtr& a, const NotePtr& b) { return before(*a, *b); });
}

bool QSScriptNoteReport::IsPrinted(const std::string& field) const {
    return !Contains(mExcludedFields, field);
}

void QSScriptNoteReport::PrintNote(const QSScriptNote& note) {
    // A note without a type goes by kNoType in the exclusion list, so such notes can be left out
    // as a group. The heading still uses the empty type itself.
    const std::string typeName = note.GetType().empty() ? QSScriptNoteMgr::kNoType : note.GetType();
    if (Contains(mExcludedTypes, typeName))
        return;
    QSMultiPageText* output = GetOutput();
    if (output == nullptr)
        return;
    const QSReportElement body = GetElement(7);
    const QSReportTextStyle heading(GetElement(3));
    const QSReportTextStyle plain(body);
    // The writer and date lines hang a quarter inch out of the note's margin.
    const QSReportTextStyle dates = WithIndents(body, 72, 540, 18);
    const QSReportTextStyle bodyText = WithIndents(body, 90, 504, 0);
    // A style applies to the paragraph at the end of the report. A field that begins with a
    // break first ends the line written before it, in that line's own style, so that the
    // field's style reaches its own line only.
    const auto write = [&](const QSReportTextStyle& style, std::string text) {
        // For example, "\rModified: " after an open "Created" line first ends that line in its own
        // style, then only "Modified: " is written in the new style. If the output already ends in
        // a return, the text keeps its own and a blank line results.
        const int length = output->GetTextLength();
        if (!text.empty() && text.front() == '\r' && length > 0 &&
            output->GetText(QSRangeSpec(length - 1, length), 0) != "\r") {
            InsertText("\r");
            text.erase(0, 1);
        }
        ApplyStyle(*output, style);
        InsertText(text);
    };

    const bool title = IsPrinted("Title");
    const bool type = IsPrinted("Type");
    const bool scene = IsPrinted("Scene #");
    const bool page = IsPrinted("Page");
    const bool writer = IsPrinted("Writer");
    const bool created = IsPrinted("Date Created");
    const bool modified = IsPrinted("Date Modified");

    // After a note printed with its body the output ends in a return, so this adds a blank line;
    // after one without, it just ends the open line.
    write(heading, "\r");
    if (title) {
        std::string value = note.GetName();
        // The dash is added only when there is text on both sides of it: "Opening" and "Plot" give
        // "Opening - Plot".
        if (!value.empty() && type && !note.GetType().empty())
            value += " - ";
        write(heading, value);
    }
    if (type)
        write(heading, note.GetType());
    AddRightTab(*output, body.GetParagraphSpec().GetRightIndent() - 1);
    // The tab is written even when the note has no scene text, so a page number that follows still
    // comes after the tab. With the scene field left out there is no tab, and the page follows the
    // heading directly.
    if (scene)
        write(plain, "\t" + (note.GetSceneText().empty() ? "" : "Scene " + note.GetSceneText()));
    if (page)
        write(plain, note.GetPageText().empty() ? "" : " Pg " + note.GetPageText());
    // After an open heading line the first write ends that line. The second then finds a return at
    // the end and keeps its own, which leaves a blank line above the writer.
    if (writer) {
        write(plain, "\r");
        write(dates, "\rWriter:   " + note.GetWriter().GetName());
    }
    // Ends the open line before the dates. With a writer line, "Created" then follows directly
    // beneath it; without one, its own leading return adds a blank line first.
    if ((title || type || scene || page || writer) && (created || modified))
        write(heading, "\r");
    if (created)
        write(dates, (writer ? "" : "\r") + std::string("Created:  ") + note.GetCreatedText());
    if (modified)
        write(dates, "\rModified: " + note.GetModifiedText());
    if (IsPrinted("Body")) {
        write(plain, "\r\r");
        ApplyStyle(*output, bodyText);
        // A note may have no body text; the returns around it are still written. The style must be
        // applied before the text is inserted.
        if (QSRozavText* text = note.GetBody())
            InsertStyledText(text->GetText(QSRangeSpec(0, text->GetTextLength()), 0));
        write(bodyText, "\r");
    }
}
