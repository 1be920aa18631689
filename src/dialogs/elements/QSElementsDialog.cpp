/*
 * Edits a working copy of an element list in answer to the window's controls and hands a copy of
 * it to the document in Apply. Handlers find their element through the selected row, change it
 * and, where needed, push the result back through the virtual display calls. Adding, deleting or
 * loading elements changes the list itself, so its lookups are rebuilt before anything relies on
 * them. Apply also leaves an undo handler on the text that holds the former list; each run of that
 * handler prepares the opposite one.
 */
#include "dialogs/elements/QSElementsDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSException.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/files/QSFile.h"
#include "core/files/QSFileSpec.h"
#include "core/strings/QSMeasurement.h"
#include "core/strings/QSStringResource.h"
#include "core/strings/QSStringUtils.h"
#include "core/ui/QSDialogFactory.h"
#include "dialogs/fonts/QSFontDialogDataSource.h"
#include "document/QSSPDocument.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSChangeCurrentElementCommand.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSFontSpecDescription.h"
#include "text/formats/QSStyleSheetID.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "xml/documents/QSSPXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>

namespace {
constexpr unsigned kNewElementName = 241;
constexpr const char* kDuplicateName = "A style with that name already exists.";
constexpr const char* kDuplicateStyle = "Duplicate Style";
constexpr const char* kSpaceBeforeRange = "Enter a number between 0 and 30.";
// These are 1.5 and 2 times 0x10000. The first spacing choice is stored as plain 0, not on this
// scale.
constexpr int kSpacingOneAndHalf = 0x18000;
constexpr int kSpacingDouble = 0x20000;

// Without a dialog factory nothing is shown, so callers must report the failure through their own
// return value as well.
void ShowAlert(const std::string& message, const std::string& informative, int dialogType) {
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance()) {
        const QSDialogType kind(std::make_unique<QSDialogTypeImp>(dialogType));
        dialogs->Alert(message, informative, 0, kind, nullptr, std::string(), std::string());
    }
}

// The integer at the start of the text as "%d" reads it, leading white space skipped, long
// digit runs held at the int range; 1 when there is none.
int ReadNumberOrOne(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at])))
        return 1;
    int64_t value = 0;
    // The value is held at one past INT_MAX, which keeps the int64_t product small however many
    // digits follow and still lets a negative number reach INT_MIN. The final clamp brings a
    // positive one back to INT_MAX.
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        value = std::min<int64_t>(value * 10 + (text[at] - '0'), int64_t(INT_MAX) + 1);
    if (negative)
        return static_cast<int>(std::max<int64_t>(-value, INT_MIN));
    return static_cast<int>(std::min<int64_t>(value, INT_MAX));
}

std::string FormatInches(double inches) {
    return QSMeasurement(QSMeasurement::kInches, inches).Format(QSMeasurement::kInches);
}

double PointsToInches(int32_t points) {
    return QSMeasurement(QSMeasurement::kPoints, points).GetInches();
}

// Rounds to the nearest whole point, so an indent can come back slightly different from what was
// typed: 0.07 inches is 5.04 points and is stored as 5.
int32_t InchesToPoints(double inches) { return static_cast<int32_t>(std::lround(inches * 72)); }
} // namespace

namespace _internal {
// The font window's rows over the element settings' working list, so that unsaved names and new
// elements have rows too.
class QSElementsFontDialogDataSource : public QSFontDialogDataSource {
public:
    // Keeps a reference to the list, not a copy, so the list must outlive this object.
    QSElementsFontDialogDataSource(std::shared_ptr<QSDocument> document, uint64_t identifier,
                                   QSFontDesc* external, QSElementList& elements)
        : QSFontDialogDataSource(std::move(document), identifier, external, nullptr),
          mElements(elements) {}

protected:
    QSElementList* GetElementList() override { return &mElements; }

private:
    QSElementList& mElements;
};
} // namespace _internal

QSElementsDialog::QSElementsDialog(const QSElementList& elements) : mElements(elements) {}

// The pointer leads into the working list. Appending, erasing or replacing elements can leave it
// dangling, so fetch it again after such a change.
QSElement* QSElementsDialog::Selected() {
    const int position = GetSelectedElement();
    if (position < 0 || position >= mElements.GetCount())
        return nullptr;
    return &mElements.ElementAt(position);
}

void QSElementsDialog::Initialize() {
    TrackAnalyticsEvent(QSUsageEvents::kEventElements, std::string(), std::string());
    PopulateElementsList();
    SelectElement(0);
    ElementSelectionChanged();
    LoadPaginatePopup();
    LoadElementPopup();
    // The selection was shown before the popups had been loaded, so the behaviour controls are set
    // once more now that they have been.
    if (const QSElement* element = Selected())
        RefreshBehaviour(*element, GetSelectedElement());
}

void QSElementsDialog::ElementSelectionChanged() {
    const int position = GetSelectedElement();
    // Worked out before the null check, so that with no row selected (-1) the name field and the
    // delete button are still disabled. Row 15 is built in; row 16 is the first custom one.
    const bool custom = position > kLastBuiltInPosition;
    EnableElementName(custom);
    EnableDeleteButton(custom);
    const QSElement* element = Selected();
    if (!element)
        return;
    SetElementName(element->GetName());
    RefreshBehaviour(*element, position);
    RefreshFont(*element);
    RefreshParagraph(*element);
}

void QSElementsDialog::RefreshBehaviour(const QSElement& element, int position) {
    EnablePaginateAsPopup(position > kLastBuiltInPosition);
    SetStartNewPage(element.GetParagraphSpec().GetNewPage());
    // The element stores a type while the popup works with names, so the type is looked up in the
    // working list. A type with no element there shows an empty name.
    const QSElement* paginatesAs = mElements.FindElementByType(element.GetPaginateAsType());
    SetPaginateAs(paginatesAs ? paginatesAs->GetName() : std::string());
    SetShortcut(element.GetShortcut());
    SetNextElement(element.GetReturnKey());
}

void QSElementsDialog::RefreshFont(const QSElement& element) {
    SetFont(QSStringUtils::DescribeFontSpec(element.GetFontSpec()));
}

void QSElementsDialog::RefreshParagraph(const QSElement& element) {
    const QSParagraphSpec& paragraph = element.GetParagraphSpec();
    const double left = PointsToInches(paragraph.GetLeftIndent());
    SetLeftIndent(FormatInches(left));
    SetLeftIndentStepper(left);
    const double right = PointsToInches(paragraph.GetRightIndent());
    SetRightIndent(FormatInches(right));
    SetRightIndentStepper(right);
    SetSpaceBefore(paragraph.GetSpaceBefore());
    SetAlignment(paragraph.GetAlignment());
    const int spacing = paragraph.GetSpacing();
    // Any stored spacing other than 0 or one and a half shows as the third choice. Showing it does
    // not change the stored value; SpacingChanged does that.
    SetSpacing(spacing == 0 ? 0 : spacing == kSpacingOneAndHalf ? 1 : 2);
}

bool QSElementsDialog::ElementNameChanged() {
    QSElement* element = Selected();
    if (!element)
        return true;
    const std::string name = GetElementName();
    // The uniqueness check runs over the selected element too, so an unchanged name has to leave
    // here or it would be reported as a duplicate of itself.
    if (name == element->GetName())
        return true;
    if (!CheckNameUnique(name))
        return false;
    // An empty name that passes the check is not stored: the element keeps its old name, and the
    // result is still true.
    if (!name.empty())
        element->SetName(name);
    return true;
}

// Names are compared exactly, so two that differ only in case count as different, unlike
// shortcuts. Calling this on a taken name has the side effect of an alert.
bool QSElementsDialog::CheckNameUnique(const std::string& name) const {
    for (const QSElement& element : mElements.GetElements())
        if (element.GetName() == name) {
            ShowAlert(kDuplicateName, kDuplicateStyle, 1);
            return false;
        }
    return true;
}

bool QSElementsDialog::IsShortcutUnused(const std::string& shortcut) const {
    for (const QSElement& element : mElements.GetElements())
        if (QSStringUtils::CompareNoCase(element.GetShortcut(), shortcut) == 0)
            return false;
    return true;
}

void QSElementsDialog::ShortcutChanged(const std::string& shortcut) {
    QSElement* element = Selected();
    if (!element)
        return;
    // A refused shortcut leaves the element's stored one as it was, and the field is not reset
    // here.
    if (IsShortcutUnused(shortcut))
        element->SetShortcut(shortcut);
    else
        Beep();
}

void QSElementsDialog::NewPageChanged(bool newPage) {
    if (newPage)
        TrackAnalyticsEvent(QSUsageEvents::kEventNewPageCheckbox, std::string(), std::string());
    if (QSElement* element = Selected())
        element->GetParagraphSpec().SetNewPage(newPage);
}

void QSElementsDialog::PaginateAsChanged(const std::string& name) {
    if (QSElement* element = Selected())
        element->SetPaginateAs(name);
}

void QSElementsDialog::NextElementChanged(const std::string& name) {
    if (QSElement* element = Selected())
        element->SetReturnKey(name);
}

bool QSElementsDialog::LeftIndentChanged(double inches) {
    QSElement* element = Selected();
    if (!element)
        return true;
    QSParagraphSpec& paragraph = element->GetParagraphSpec();
    // A gap of exactly one inch is accepted. With the right indent at 6 inches, 5.0 is stored as
    // 360 points and 5.1 is refused. A refusal leaves both the field and the paragraph untouched,
    // and having no selection also counts as one. Note that true means refused here, the reverse
    // of ElementNameChanged.
    if (kLeftIndentGap > PointsToInches(paragraph.GetRightIndent()) - inches)
        return true;
    SetLeftIndent(FormatInches(inches));
    paragraph.SetLeftIndent(InchesToPoints(inches));
    return false;
}

bool QSElementsDialog::RightIndentChanged(double inches) {
    QSElement* element = Selected();
    if (!element)
        return true;
    QSParagraphSpec& paragraph = element->GetParagraphSpec();
    // Here the limit itself is refused, unlike on the left. With the left indent at 1.5 inches,
    // 2.375 leaves exactly 0.875 and is refused, while 2.5 is stored as 180 points.
    if (kRightIndentGap >= inches - PointsToInches(paragraph.GetLeftIndent()))
        return true;
    SetRightIndent(FormatInches(inches));
    paragraph.SetRightIndent(InchesToPoints(inches));
    return false;
}

void QSElementsDialog::AlignmentChanged(int index) {
    if (QSElement* element = Selected())
        element->GetParagraphSpec().SetAlignment(index);
}

// The inverse of the mapping in RefreshParagraph; the two must change together. Every index other
// than 0 and 1 stores double spacing.
void QSElementsDialog::SpacingChanged(int index) {
    if (QSElement* element = Selected())
        element->GetParagraphSpec().SetSpacing(index == 0   ? 0
                                               : index == 1 ? kSpacingOneAndHalf
                                                            : kSpacingDouble);
}

void QSElementsDialog::SpaceBeforeChanged(int value) {
    if (QSElement* element = Selected())
        element->GetParagraphSpec().SetSpaceBefore(value);
}

void QSElementsDialog::ReportSpaceBeforeRange() { ShowAlert(kSpaceBeforeRange, std::string(), 0); }

std::string QSElementsDialog::MakeNewElementName(const QSElementList& elements,
                                                 const std::string& base) {
    // Held in 64 bits so that adding one to a number read as INT_MAX cannot overflow.
    int64_t highest = 0;
    for (const QSElement& element : elements.GetElements()) {
        const std::string name = element.GetName();
        // A name that is just the base counts as 1. With base "New", a lone "New" leads to "New
        // 2", and "New" with "New 4" leads to "New 5". With no match, or with "New 0" alone, the
        // highest stays 0 and the bare base is used.
        if (name.compare(0, base.size(), base) == 0)
            highest = std::max<int64_t>(highest, ReadNumberOrOne(name.substr(base.size())));
    }
    return highest == 0 ? base : base + " " + std::to_string(highest + 1);
}

std::string QSElementsDialog::FirstUnusedShortcut() const {
    // Tries the printable ASCII characters from '0' to '~' in code order, so digits come first.
    // The comparison ignores case, so a used "A" also rules out "a". When all are taken the result
    // is empty.
    for (int code = '0'; code < 0x7f; ++code) {
        const std::string candidate(1, static_cast<char>(code));
        if (IsShortcutUnused(candidate))
            return candidate;
    }
    return std::string();
}

void QSElementsDialog::NewElement() {
    TrackAnalyticsEvent(QSUsageEvents::kEventNewCustomElement, std::string(), std::string());
    const QSElement* action = mElements.GetAction();
    // Copied by value, because the append below may move the list's storage and with it the Action
    // element pointed to. Without an Action element the new one starts from the defaults.
    QSElement element = action ? *action : QSElement();
    element.SetName(MakeNewElementName(mElements, QSStringResource(kNewElementName).GetString()));
    element.SetShortcut(FirstUnusedShortcut());
    element.SetPaginateAs("Action");
    // The copy must not keep the Action element's style sheet, or both elements would name the
    // same style.
    element.GetParagraphSpec().SetStyleSheetID(QSStyleSheetID());
    mElements.AppendElement(element);
    mElements.RebuildLookups();
    PopulateElementsList();
    // The new element was appended, so its row is the last one. It has to be selected before
    // ElementSelectionChanged, which reads the selected row to fill the controls.
    SelectElement(mElements.GetCount() - 1);
    LoadElementPopup();
    ElementSelectionChanged();
    FocusElementName();
}

void QSElementsDialog::DeleteElement() {
    const int position = GetSelectedElement();
    if (position < 0 || position >= mElements.GetCount())
        return;
    // A copy of the name, since the element it comes from is erased below. Return keys refer to
    // elements by name, so those that named this one are turned to "Action" first.
    const std::string name = mElements.ElementAt(position).GetName();
    for (QSElement& element : mElements.GetElements())
        if (element.GetReturnKey() == name)
            element.SetReturnKey("Action");
    mElements.GetElements().erase(std::next(mElements.GetElements().begin(), position));
    mElements.RebuildLookups();
    PopulateElementsList();
    LoadElementPopup();
    // Deleting the last row moves the selection up: with 18 elements, removing row 17 selects row
    // 16. Removing row 16 keeps the position, where the former row 17 now stands.
    if (position >= mElements.GetCount())
        SelectElement(mElements.GetCount() - 1);
    ElementSelectionChanged();
}

void QSElementsDialog::EditFont(const std::shared_ptr<QSDocument>& document) {
    TrackAnalyticsEvent(QSUsageEvents::kEventDialogsSetFont, std::string(), std::string());
    QSElement* element = Selected();
    if (!element)
        return;
    // The font window works on this separate description, so a cancelled edit leaves the element
    // as it was. It lives on the stack and is passed by address, so the rows must not use it after
    // this call.
    QSFontDesc desc(element->GetFontSpec());
    desc.SetAllValid(true);
    // The cast to unsigned is sound because Selected has already ruled out a row of -1.
    const auto rows = std::make_shared<_internal::QSElementsFontDialogDataSource>(
        document, QSFontDialogDataSource::kFirstElement + uint64_t(GetSelectedElement()), &desc,
        mElements);
    if (RunFontDialog(rows))
        element->GetFontSpec() = static_cast<const QSFontSpec&>(desc);
    // Runs after a cancel as well, and then shows the unchanged font again.
    RefreshFont(*element);
}

void QSElementsDialog::ApplyFontToAll() {
    TrackAnalyticsEvent(QSUsageEvents::kEventApplyFontSizeAll, std::string(), std::string());
    const QSElement* selected = Selected();
    if (!selected)
        return;
    // Name and size are copied out first, as the loop also writes to the selected element. The
    // other font settings of each element stay its own.
    const std::string name = selected->GetFontSpec().GetName();
    const int32_t size = selected->GetFontSpec().GetSize();
    for (QSElement& element : mElements.GetElements()) {
        element.GetFontSpec().SetName(name);
        element.GetFontSpec().SetSize(size);
    }
}

bool QSElementsDialog::ApplyElementsFromFile(const QSFileSpec& file) {
    TrackAnalyticsEvent(QSUsageEvents::kEventApplyATemplate, std::string(), std::string());
    if (!file.Exists())
        return false;
    QSElementList read;
    std::string why;
    try {
        // The file's elements are read over the default ones in a separate list. The working list
        // is not assigned until reading has succeeded, so a failure part way leaves it whole.
        QSScriptUtils::MakeDefaultElements(read);
        const std::unique_ptr<QSXMLDocument> document =
            QSXMLDocumentFactory::The().CreateFromFile(QSFile(file), &why);
        auto* script = dynamic_cast<QSSPXMLDocument*>(document.get());
        // Covers a file that opened as another kind of document. When no document came back, the
        // reason is whatever the factory put there.
        if (document && !script)
            why = "it is not a script or template";
        if (script)
            script->ReadElementsInto(read);
        else {
            ShowAlert("The elements of \"" + file.GetPath() + "\" cannot be applied.", why, 0);
            return false;
        }
    } catch (const std::exception& error) {
        ShowAlert("The elements of \"" + file.GetPath() + "\" cannot be applied.", error.what(), 0);
        return false;
    }
    // Elements are matched by name, and must be matched before the working list is overwritten,
    // since that is where the present style sheets come from. An element with no match keeps what
    // was read.
    for (QSElement& element : read.GetElements())
        if (const QSElement* same = mElements.FindElementByName(element.GetName()))
            element.GetParagraphSpec().SetStyleSheetID(same->GetParagraphSpec().GetStyleSheetID());
    read.RebuildLookups();
    // The controls are not refreshed here, so the caller has to do that when the result is true.
    mElements = read;
    return true;
}

namespace {

// The undo of a new element list: what the text recorded of the paragraphs it moved is put back,
// then the list the script had, each element with the style its paragraphs still name; the redo
// does the same the other way round.
QSUndoObject::Handler ElementsUndoHandler(std::weak_ptr<QSRozavText> weak, QSElementList before) {
    // The text is held weakly, so the handler does not keep it alive; once it is gone, or has no
    // element list or script, undoing does nothing.
    return [weak = std::move(weak), before = std::move(before)](QSUndoObject& undo,
                                                                QSUndoObject& redo) {
        const std::shared_ptr<QSRozavText> engine = weak.lock();
        auto* text = dynamic_cast<QSSPText*>(engine.get());
        QSElementList* list = text != nullptr ? text->GetElementList() : nullptr;
        if (list == nullptr || text->GetScript() == nullptr)
            return;
        // Taken before the list is overwritten, because the redo needs it. If list A was replaced
        // by B, the undo puts A back and gives the redo a handler holding B, and so on in turn.
        QSElementList after = *list;
        {
            const StSuspendTextDrawing suspend(*text, false);
            if (auto* recorded = dynamic_cast<QSRozavUndo*>(&undo))
                recorded->Restore(redo);
            else
                undo.PerformUndo(redo);
            *list = before;
            // Must follow the assignment, so that the styles are redefined from the restored list
            // and not from the one being undone.
            text->GetScript()->RedefineElementStyles(true);
        }
        // Outside the block, so the repaint is requested after the drawing suspension has ended.
        text->InvalidatePaintSurface();
        redo.SetUndoHandler(ElementsUndoHandler(weak, std::move(after)));
    };
}

} // namespace

void QSElementsDialog::Apply(QSSPDocument& document) {
    QSSPText& text = *document.GetSPText();
    {
        // Declared before the recording scope and so destroyed after it: the undo step is closed
        // while drawing is still suspended.
        const StSuspendTextDrawing suspend(text, false);
        // One step, so that an older redo cannot bring back a change made under the old list.
        const QSUndoRecordingScope step(text, QSChangeCurrentElementCommand::kUndoAction);
        // The handler copies the present list, so it must be set before ReplaceElements puts the
        // new one in place.
        if (const QSElementList* before = text.GetElementList())
            text.SetUndoHandler(ElementsUndoHandler(text.weak_from_this(), *before));
        QSElementList elements = mElements;
        document.ReplaceElements(elements);
        text.InvalidatePaintSurface();
    }
    document.SetModified(true);
}
