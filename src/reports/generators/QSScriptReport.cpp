/*
 * Copies a script into a report paragraph by paragraph, either as styled text or as a script with
 * its own elements. The step at position 0 prepares the output: title, header and footer, and for
 * a script also the source's element list. Each step then takes a limited number of paragraphs,
 * drops those whose element is left out by the settings, and sends the rest down one of the two
 * paths. Only the script path carries over scene numbers and writes the alternates of a dialogue,
 * labelled with the speaker found by walking back through the source. The position is a character
 * offset in the source and rests on paragraph starts between steps.
 */
#include "reports/generators/QSScriptReport.h"

#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/prefs/QSReportStrings.h"
#include "reports/prefs/QSScriptReportPrefs.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/text/QSAltManager.h"
#include "script/text/QSCharacterElement.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSTextInterface.h"

#include <memory>

namespace {

namespace range = qs::textinterface::range;
using QSReportStrings::Text;

constexpr int kSceneNumberKind = 0;
// A style bit, combined with the character element's own style for the alternates' labels.
constexpr uint64_t kItalic = 2;
// FindSpeaker knows parentheticals by this name and not by type, so an element with another name
// ends its walk back to the cue.
constexpr const char* kParentheticalName = "Parenthetical";
constexpr const char* kNoSpeaker = "CHARACTER";
constexpr const char* kEmptyAlternate = "This ALT is empty";

} // namespace

// A null mScriptPrefs is allowed: no element is then left out, alternates are written, and the
// kind of output decides the format.
QSScriptReport::QSScriptReport(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                               const std::string& documentTitle)
    : QSReportImp(source, output, prefs, documentTitle), mExpanded(source),
      mScriptPrefs(dynamic_cast<QSScriptReportPrefs*>(prefs)) {}

// Progress is measured in characters, matching the offset that DoTakeAction advances.
int QSScriptReport::GetActionCount() {
    return GetSource().GetTextLength();
}

std::string QSScriptReport::GetReportName() const {
    return Text(QSReportStrings::kScriptReportName);
}

std::string QSScriptReport::GetProgressCaption() const {
    return Text(QSReportStrings::kScriptReportProgress);
}

std::string QSScriptReport::GetTitleSuffix() const {
    return Text(QSReportStrings::kScriptReportTitleSuffix);
}

// Every stored value but the text format's makes a script; a script format without a script
// to write into is written as text.
bool QSScriptReport::IsTextFormat() const {
    if (mScriptPrefs != nullptr && mScriptPrefs->GetReportFormat() == kTextFormat)
        return true;
    // The script path casts the output to QSSPText without a check and relies on this test having
    // ruled out other kinds.
    return dynamic_cast<QSSPText*>(GetOutput()) == nullptr;
}

// The settings' element list holds the elements to leave out, so a name found there means the
// paragraph is skipped.
bool QSScriptReport::IsIncluded(const std::string& elementName) const {
    if (mScriptPrefs == nullptr)
        return true;
    return mScriptPrefs->GetElements().FindElementByName(elementName) == nullptr;
}

bool QSScriptReport::DoTakeAction(int& position) {
    QSSPText& source = GetSource();
    QSMultiPageText* output = GetOutput();
    const int length = source.GetTextLength();
    // Moving the position to the end makes the report count as finished when there is nothing to
    // write into.
    if (output == nullptr) {
        position = length;
        return false;
    }
    // A source without an element list is written as text too, because the script path
    // dereferences that list.
    const bool text = IsTextFormat() || source.GetElementList() == nullptr;
    if (position == 0) {
        if (text) {
            WriteHeaderAndFooter();
            WriteTitle();
        } else {
            QSSPText& script = static_cast<QSSPText&>(*output);
            // Done before any paragraph is copied, since WriteScriptParagraph and WriteAlternates
            // look up the source's element names in the output's list. It works on a copy, so the
            // source keeps its own.
            QSElementList elements(*source.GetElementList());
            script.Elements().ReplaceElements(elements, true);
            WriteTitle();
            // The copied paragraphs keep their own elements' formats.
            ForgetOutputStyle();
            WriteHeaderAndFooter();
        }
    }
    // Applied after the setup, so that the first paragraphs do not continue in the title's style.
    if (text)
        ApplyStyle(*output, QSReportTextStyle(GetElement(7)));
    for (int count = 0; count < kParagraphsPerStep && position < length; ++count) {
        const int end = ParagraphEnd(position);
        const QSElement element =
            source.Elements().GetElementInRange(QSRangeSpec(position, position));
        if (IsIncluded(element.GetName())) {
            if (text)
                WriteTextParagraph(position, end);
            else
                WriteScriptParagraph(position, end);
        }
        // Left-out paragraphs are passed over as well, and they count towards the step's limit.
        // Alternates are written along with their dialogue, so leaving out dialogue drops them
        // too.
        position = end;
    }
    return position < length;
}

void QSScriptReport::WriteHeaderAndFooter() {
    QSHeaderMgr& headers = GetOutput()->GetHeaderMgr();
    headers.SetDrawHeader(true);
    headers.SetDrawFooter(true);
    headers.SetHeaderOnFirstPage(false);
    headers.SetDrawFooterOnFirstPage(true);
    const QSReportTextStyle headerStyle(GetElement(8));
    // The old text is removed first, so writing again replaces the header instead of adding to it.
    // Title, tab and page number go in at the selection one after another, which makes their order
    // here the order on the page. The tab stop sits one unit inside the right indent.
    QSRozavText& header = headers.GetOrMakeHeaderText();
    header.Editing().RemoveText(range::DOCUMENT);
    ApplyStyle(header, headerStyle);
    header.Editing().InsertAttributedString(MakeStyledText(GetReportTitle()), range::SELECTION,
                                            true);
    AddRightTab(header, headerStyle.GetParagraphSpec().GetRightIndent() - 1);
    header.InsertText("\t", range::SELECTION, false, false);
    header.Embedded().InsertEmbeddedRefAtSelection(
        QSEmbeddedHeaderObject(QSHeaderDisplayObject::kPageNumberLabel));
    QSRozavText& footer = headers.GetOrMakeFooterText();
    footer.Editing().RemoveText(range::DOCUMENT);
    ApplyStyle(footer, QSReportTextStyle(GetElement(9)));
    footer.Embedded().InsertEmbeddedRefAtSelection(
        QSEmbeddedHeaderObject(QSHeaderDisplayObject::kDateLabel));
}

void QSScriptReport::WriteTextParagraph(int start, int end) {
    QSSPText& source = GetSource();
    // Space before the paragraph becomes real empty lines: a value of 2 inserts "\r\r" ahead of
    // the text, while zero or less inserts nothing.
    const int lines = source.Formats().GetSpaceBeforeInLines(QSRangeSpec(start, end));
    if (lines > 0)
        InsertText(std::string(static_cast<size_t>(lines), '\r'));
    InsertStyledText(source.GetText(QSRangeSpec(start, end), QSTextInterface::kApplyCase));
}

// Copies one paragraph to the end of the output, gives it the output's element of the same name,
// then adds its alternates and its scene number. The output must be a QSSPText with an element
// list.
void QSScriptReport::WriteScriptParagraph(int start, int end) {
    QSSPText& source = GetSource();
    QSSPText& output = static_cast<QSSPText&>(*GetOutput());
    std::string number;
    QSSceneNumberMgr& numbers = source.GetTextData().GetSceneNumberMgr();
    const bool numbered = numbers.HasParData(kSceneNumberKind);
    if (numbered)
        number = numbers.GetSceneNumberAtParagraph(kSceneNumberKind, QSPositionSpec(start));
    // Marks where the copy starts. Everything later is added behind it, so the offset still points
    // at this paragraph when the scene number is set at the end.
    const int at = output.GetTextLength();
    const std::unique_ptr<QSRozavText> copy =
        source.GetScrapper().CopyRangeToNewText(QSRangeSpec(start, end), true);
    output.GetScrapper().PasteText(*copy, QSRangeSpec(at, at), false, false, 0);
    const QSElement element = source.Elements().GetElementInRange(QSRangeSpec(start, start));
    // With no element of that name in the output, the paragraph stays as it was pasted.
    if (const QSElement* own = output.GetElementList()->FindElementByName(element.GetName()))
        output.Elements().ChangeElement(own, QSRangeSpec(at, at), false);
    // WriteAlternates sets its italic font on the selection, so the selection has to be at the end
    // before it runs.
    output.Selection().SetSelection(QSRangeSpec(output.GetTextLength(), output.GetTextLength()),
                                    false);
    const bool alternates = mScriptPrefs == nullptr || mScriptPrefs->GetAltDialogue();
    if (alternates && element.GetType() == QSElement::kDialogue)
        WriteAlternates(start, output);
    if (numbered && !number.empty())
        output.GetTextData().GetSceneNumberMgr().SetParData(kSceneNumberKind, number,
                                                            QSPositionSpec(at));
}

// Finds the cue above a dialogue in the source, so it works even when character paragraphs are
// left out of the report. It is empty for a dialogue at the very start, and kNoSpeaker when the
// paragraph reached is not a character cue.
std::string QSScriptReport::FindSpeaker(int paragraphStart) {
    QSSPText& source = GetSource();
    if (paragraphStart <= 0)
        return {};
    const auto startOf = [&source](int position) {
        return source
            .ResolveRange(QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph,
                                               QSRangeSpec(position, position)))
            .start;
    };
    // The character before a paragraph belongs to the previous one. With a cue at 100, a
    // parenthetical at 105 and a dialogue at 115, offset 114 leads to 105, then 104 leads to 100,
    // where the cue is read.
    int at = startOf(paragraphStart - 1);
    QSElement element = source.Elements().GetElementInRange(QSRangeSpec(at, at));
    // The check on at stops the walk at the first paragraph, so startOf is not asked for position
    // -1.
    while (element.GetName() == kParentheticalName && at > 0) {
        at = startOf(at - 1);
        element = source.Elements().GetElementInRange(QSRangeSpec(at, at));
    }
    if (element.GetType() != QSElement::kCharacter)
        return kNoSpeaker;
    return QSCharacterElement::ReadCueAt(source, at);
}

void QSScriptReport::WriteAlternates(int start, QSSPText& output) {
    QSSPText& source = GetSource();
    const QSSPParagraphRun* run =
        source.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(start));
    if (run == nullptr || run->GetAlts().empty())
        return;
    const std::string speaker = FindSpeaker(start);
    const QSElementList& own = *source.GetElementList();
    // The source's element names are looked up in the output's list, because the output needs its
    // own elements. If one is not found, the text is still written, without the change of element.
    const QSElement* character = output.GetElementList()->FindElementByName(
        own.GetCharacter() != nullptr ? own.GetCharacter()->GetName() : std::string());
    const QSElement* dialogue = output.GetElementList()->FindElementByName(
        own.GetDialogue() != nullptr ? own.GetDialogue()->GetName() : std::string());
    QSAltManager& alts = source.GetTextData().GetAltManager();
    // The script's last paragraph has no return of its own to end it.
    const int length = output.GetTextLength();
    if (length > 0 && output.GetText(QSRangeSpec(length - 1, length), 0) != "\r")
        InsertText("\r");
    // The first alternate found is labelled 2. The counter moves only for alternates that exist:
    // with ids 7, 9 and 12 and no alternate for 9, a cue "ANNA" gives "ANNA ALT 2" and "ANNA ALT
    // 3".
    int counter = 2;
    for (const int32_t id : run->GetAlts()) {
        QSRozavText* alternate = alts.FindAlt(id);
        if (alternate == nullptr)
            continue;
        std::string text = alternate->GetText(range::DOCUMENT, 0);
        if (text.empty())
            text = kEmptyAlternate;
        // Read again for each alternate, as the output has grown. The element is changed first and
        // the italic font set after it, so that the font applies on top of the element's format.
        const int end = output.GetTextLength();
        if (character != nullptr) {
            output.Elements().ChangeElement(character, QSRangeSpec(end, end), false);
            QSFontDesc italic;
            italic.SetStyle(character->GetFontSpec().GetStyle() | kItalic);
            // Marks all style bits as valid, so the whole combined style is set and not just the
            // italic bit.
            italic.SetValidStyleMask(~uint64_t{0});
            output.SetFontSpec(italic, range::SELECTION, true);
        }
        InsertStyledText(speaker + " ALT " + std::to_string(counter) + "\r");
        // The label's return has opened a new paragraph here, so the change to dialogue leaves the
        // label alone.
        const int next = output.GetTextLength();
        if (dialogue != nullptr)
            output.Elements().ChangeElement(dialogue, QSRangeSpec(next, next), false);
        InsertStyledText(text + "\r");
        ++counter;
    }
}
