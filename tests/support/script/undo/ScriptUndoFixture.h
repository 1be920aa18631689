// The ten-paragraph script with its copy helpers and its undo manager emptied, runs on three
// paragraphs (the first with a user data mark inside its paragraph) and one place of a tracked
// deletion, and the state an undo must give back exactly.
#pragma once

#include "core/commands/QSUndoMgr.h"
#include "script/deletions/QSDeletionMgr.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/scrap/ScriptScrapFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/ranges/QSRangeConstants.h"
#include "xmltree/QSXMLUserDataCollection.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace qs::test {

// The characters, each paragraph's element and format, the character styles, the selection, the
// paragraph runs with their alternates and the offsets of their user data marks, and the places
// of tracked deletions.
struct ScriptState {
    std::string text;
    std::vector<int32_t> types;
    // Each paragraph's style sheet and the format it shows.
    struct Format {
        int32_t styleSheet;
        int32_t alignment;
        int32_t leftIndent;
        int32_t firstIndent;
        bool operator==(const Format&) const = default;
    };
    std::vector<Format> formats;
    // The start of each stretch of characters with one style and size, and those.
    struct Style {
        int start;
        uint64_t style;
        int32_t size;
        bool operator==(const Style&) const = default;
    };
    std::vector<Style> styles;
    QSGenericRange<int> selection;
    struct Run {
        std::string label;
        QSGenericRange<int> range;
        std::vector<int32_t> alts;
        int32_t currentAlt;
        std::vector<std::string> marks;
        bool operator==(const Run&) const = default;
    };
    std::vector<Run> runs;
    std::vector<int> deletions;

    bool operator==(const ScriptState&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ScriptState& state) {
    out << '"' << state.text << "\" sel " << state.selection.start << '-' << state.selection.end
        << " types";
    for (int32_t type : state.types)
        out << ' ' << type;
    out << " formats";
    for (const ScriptState::Format& format : state.formats)
        out << ' ' << format.styleSheet << '/' << format.alignment << '/' << format.leftIndent
            << '/' << format.firstIndent;
    out << " styles";
    for (const ScriptState::Style& style : state.styles)
        out << ' ' << style.start << ':' << style.style << '/' << style.size;
    for (const ScriptState::Run& run : state.runs) {
        out << " run " << run.label << '@' << run.range.start << '-' << run.range.end << " alts";
        for (int32_t alt : run.alts)
            out << ' ' << alt;
        out << " at " << run.currentAlt << " marks";
        for (const std::string& mark : run.marks)
            out << ' ' << mark;
    }
    for (int at : state.deletions)
        out << " del@" << at;
    return out;
}

class ScriptUndoTest : public ScriptScrapTest {
protected:
    void SetUp() override {
        ScriptScrapTest::SetUp();
        mUndo = &mScript->GetUndoMgr();
        mUndo->Clear();
        // Runs on the first action, the first cue and the second heading.
        for (int paragraph : {1, 2, 8}) {
            QSSPParagraphRun run;
            run.SetLabel("p" + std::to_string(paragraph));
            if (paragraph == 1)
                AddMark(run, 6);
            mText->GetTextData().GetParagraphDataMgr().InsertRunCopy(run,
                                                                     mStarts[size_t(paragraph)]);
        }
        mScript->GetDeletionMgr().SetRuns({QSDeletionRun(mStarts[9] + 2, 1)});
    }

    ScriptState State() {
        ScriptState state;
        state.text = mText->GetText(qs::textinterface::range::DOCUMENT, 0);
        const int length = mText->GetTextLength();
        for (int at = 0; at < length;) {
            state.types.push_back(mText->Elements().GetElementTypeInRange(QSRangeSpec(at, at)));
            const QSParagraphDesc format = mText->GetParagraphSpec(QSRangeSpec(at, at));
            state.formats.push_back(
                {mText->GetStyleSheetId(QSRangeSpec(at, at)).GetParagraphStyleID(),
                 format.GetAlignment(), format.GetLeftIndent(), format.GetFirstIndent()});
            const int next = mText->GetParagraphRange(at).end;
            if (next <= at)
                break;
            at = next;
        }
        for (int at = 0; at < length; ++at) {
            const QSFontDesc font = mText->GetFontSpec(QSRangeSpec(at, at + 1));
            const ScriptState::Style style{at, font.GetStyle(), font.GetSize()};
            if (state.styles.empty() || state.styles.back().style != style.style ||
                state.styles.back().size != style.size)
                state.styles.push_back(style);
        }
        state.selection = mText->GetSelection();
        for (const QSSPParagraphRun& run : mText->GetTextData().GetParagraphDataMgr().GetRuns())
            state.runs.push_back({run.GetLabel(), run.GetRange(), run.GetAlts(),
                                  run.GetCurrentAlt(), MarkOffsets(run)});
        for (const QSDeletionRun& deletion : mScript->GetDeletionMgr().GetRuns())
            state.deletions.push_back(deletion.GetLocation());
        return state;
    }
    // The state with another selection: for an undo that puts the caret where it chooses (an
    // alternate's), or a step whose caret was moved before it began.
    static ScriptState WithSelection(ScriptState state, const QSGenericRange<int>& selection) {
        state.selection = selection;
        return state;
    }

    void Caret(int at) { mText->Selection().SetSelection(QSRangeSpec(at, at), false); }

    // A user data element "Mark" at the offset within the run's paragraph.
    static void AddMark(QSSPParagraphRun& run, int offset) {
        std::unique_ptr<QSXML> mark = NewTree();
        mark->CreateDocument("Mark");
        mark->SetAttribute("Offset", offset);
        run.GetUserData()->Add(QSXMLUserDataCollection::MakeItem(*mark));
    }
    // The offset of each mark of the run, empty where an edit took it away.
    static std::vector<std::string> MarkOffsets(const QSSPParagraphRun& run) {
        std::vector<std::string> offsets;
        const QSXMLUserDataCollection& userData = *run.GetUserData();
        for (auto item = userData.Begin(); item != userData.End(); ++item) {
            if (!(*item)->MoveToChild("Mark")) {
                offsets.push_back("no mark");
                continue;
            }
            offsets.push_back((*item)->GetAttribute("Offset"));
            (*item)->MoveToParent();
        }
        return offsets;
    }

    ScopedStringTables mStrings;
    QSUndoMgr* mUndo = nullptr;
};

} // namespace qs::test
