/*
 * Walks a script one paragraph per step and builds an output line over several steps. A character
 * paragraph opens a line with title, date, scene and name, a parenthetical may fill the next
 * field, and dialogue adds the number and the speech. mDialogueWritten carries the state between
 * steps: once it is set, further dialogue opens a line of its own and looks up its speaker.
 * Paragraphs of other types write nothing.
 */
#include "formats/export/QSTabDelimitedExportObject.h"

#include "core/documents/QSDocument.h"
#include "core/files/QSFile.h"
#include "core/files/QSFileSpec.h"
#include "core/streams/QSOStream.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSTextInterface.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kTextOptions = QSTextInterface::kApplyCase | QSTextInterface::kRemovePlaceholders;
constexpr const char* kTrimmed = "\t\r ";

std::string Trim(const std::string& text) {
    const size_t start = text.find_first_not_of(kTrimmed);
    if (start == std::string::npos)
        return {};
    return text.substr(start, text.find_last_not_of(kTrimmed) - start + 1);
}

// Empty when the document has no file on disk; the tabs around the date are still written, so the
// later fields keep their columns.
std::string DateOf(const QSDocument& document) {
    const std::shared_ptr<QSFileSpec> spec = document.GetFileSpec();
    if (!spec || spec->IsEmpty() || !spec->Exists())
        return {};
    return QSFile(*spec).GetModificationDate(std::string());
}

} // namespace

QSTabDelimitedExportObject::QSTabDelimitedExportObject(QSMultiPageText* text,
                                                       std::unique_ptr<QSOStream> stream,
                                                       QSMemObject* memory, std::string name,
                                                       QSDocument& document)
    : QSExportObject(text, std::move(stream), memory, std::move(name), kFileKind),
      mScript(dynamic_cast<QSSPText*>(text)), mTitle(GetDocumentTitle(document)),
      mDate(DateOf(document)) {
    // A text that is no script leaves mScript null, and DoIncrementalAction then ends before the
    // helpers that use it without a check. A negative start here leaves the number field empty in
    // every line.
    if (mScript)
        mNumbered = mScript->GetTextData()
                        .GetSceneNumberMgr()
                        .GetParData(0, QSPositionSpec(0), true, nullptr)
                        .mStart >= 0;
}

std::string QSTabDelimitedExportObject::GetParagraphText(int position, int end) {
    std::string text = GetText()->GetText(QSRangeSpec(position, end), kTextOptions);
    // Line feeds go before trimming because kTrimmed does not hold them: in "Hi \n\r" one would
    // shield the space before it from the trim.
    std::erase(text, '\n');
    text = Trim(text);
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

// The line break is written ahead of each record but the first, which is why none follows the
// last. The scene number is left without a tab after it; the caller writes that tab with the
// character.
void QSTabDelimitedExportObject::BeginRecord(int position) {
    QSOStream& out = GetStream();
    if (mFirstRecord)
        mFirstRecord = false;
    else
        out.WriteString("\r\n");
    out.WriteString(
        mTitle + "\t" + mDate + "\t" +
        mScript->GetTextData().GetSceneNumberMgr().GetSceneNumberOfScene(QSPositionSpec(position)));
}

// Steps back a paragraph at a time: the unit before a paragraph's start belongs to the previous
// paragraph, so the position given must be a paragraph's start. With a character at 0 and dialogue
// at 5 and 20, a call for 20 looks at 5, then at 0. "JOHN (V.O.)" gives "JOHN".
std::string QSTabDelimitedExportObject::GetSpeakerAt(int position) {
    int at = position;
    while (at > 0) {
        const int previous =
            mScript->ResolveRange(QSParagraphRangeSpec(QSRangeSpec(at - 1))).start;
        const int32_t type = mScript->GetElementTypeAt(previous);
        if (type == QSElement::kCharacter) {
            const int end =
                mScript->ResolveRange(QSParagraphRangeSpec(QSRangeSpec(previous))).end;
            std::string speaker = GetParagraphText(previous, end);
            return Trim(speaker.substr(0, speaker.find('(')));
        }
        if (type != QSElement::kDialogue && type != QSElement::kParenthetical)
            return {};
        at = previous;
    }
    return {};
}

bool QSTabDelimitedExportObject::DoIncrementalAction(int& position) {
    if (!mScript)
        return false;
    const int documentEnd = mScript->GetTextLength();
    const int end = mScript->ResolveRange(QSParagraphRangeSpec(QSRangeSpec(position))).end;
    QSOStream& out = GetStream();
    switch (mScript->GetElementTypeAt(position)) {
    case QSElement::kCharacter:
        BeginRecord(position);
        mLastCharacter = GetParagraphText(position, end);
        // The tab after the name opens the parenthetical field. With no parenthetical, the
        // dialogue's own tab follows directly and the field stays empty, so the line still has six
        // tabs.
        out.WriteString("\t" + mLastCharacter + "\t");
        mDialogueWritten = false;
        break;
    case QSElement::kParenthetical: {
        const std::string text = GetParagraphText(position, end);
        if (!mDialogueWritten)
            out.WriteString(text);
        mPendingParenthetical = text;
        break;
    }
    case QSElement::kDialogue:
        // The open line already has its dialogue, so this paragraph needs a new one with the
        // character repeated. The last character paragraph seen stands in when the walk back finds
        // no speaker.
        if (mDialogueWritten) {
            BeginRecord(position);
            std::string speaker = GetSpeakerAt(position);
            out.WriteString("\t" + (speaker.empty() ? mLastCharacter : speaker) + "\t");
            if (!mPendingParenthetical.empty()) {
                out.WriteString(mPendingParenthetical);
                mPendingParenthetical.clear();
            }
        }
        out.WriteString("\t");
        if (mNumbered)
            out.WriteString(mScript->GetTextData().GetSceneNumberMgr().GetSceneNumberAtParagraph(
                0, QSPositionSpec(position)));
        out.WriteString("\t" + GetParagraphText(position, end));
        mDialogueWritten = true;
        break;
    default:
        break;
    }
    // A paragraph that does not end further on would stop the export short of the text's end.
    position = std::max(end, position + 1);
    return position < documentEnd;
}
