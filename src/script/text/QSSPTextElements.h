// The elements of a script text's paragraphs, as the text's Elements(): which element formats a
// paragraph, the "ApplyElement" command and the other changes of element, the replacing of the
// script's element list, and the walks over the paragraphs by element.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <cstdint>
#include <functional>
#include <string>

class QSElement;
class QSElementList;
class QSRangeSpec;
class QSSPText;
enum class QSDirection : int;
enum QSVisitorStatus : int;

class QSSPTextElements {
public:
    // Called with a paragraph (or stretch), its element's type id and the element. The range's
    // flag marks the paragraph that ends the text.
    using ElementVisitor = std::function<QSVisitorStatus(const QSGenericRange<int>& range,
                                                         int32_t type, const QSElement& element)>;

    explicit QSSPTextElements(QSSPText& text) : mText(text) {}
    QSSPTextElements(const QSSPTextElements&) = delete;
    QSSPTextElements& operator=(const QSSPTextElements&) = delete;

    // The element of an engine paragraph style id, named or derived; null when none has it.
    const QSElement* FindElementOfParagraphStyle(int64_t paragraphStyleID) const;
    // The element whose paragraph style is at the range's start; null when there is none.
    const QSElement* FindElementInRange(const QSRangeSpec& range);
    // A copy of it, or of the process-wide default element.
    QSElement GetElementInRange(const QSRangeSpec& range);
    // 0 when there is none.
    int32_t GetElementTypeInRange(const QSRangeSpec& range);

    // The "ApplyElement" command: the script gives the paragraphs of the range the element.
    // Nothing happens for a null element; false when nothing was done.
    bool ApplyElement(const QSElement* element, const QSRangeSpec& range, bool keepLineBreaks);
    // ApplyElement, unless the paragraph at the range's start has alternates: dialogue with
    // alternates cannot be reformatted.
    bool ChangeElement(const QSElement* element, const QSRangeSpec& range, bool keepLineBreaks);
    // The script's element of the type.
    void ApplyElementType(int32_t type, const QSRangeSpec& range);
    // The new list becomes the script's: paragraphs of elements it lacks move to the current
    // list's default element, and its new elements get style sheets of their own.
    void ReplaceElements(QSElementList& elements, bool redefine);
    void MoveParagraphsToElement(const QSElement& from, const QSElement& to);
    // Every macro that names the element, as its element or its transition, names the other.
    void RenameElementInMacros(const std::string& from, const std::string& to);
    // The last paragraph takes General's paragraph format alone when it is in no element: its
    // characters keep their styles and their tracked-change marks.
    void GiveTheEndAnElement();

    // --- Walks over the paragraphs by element; paragraphs whose style names no element are
    // skipped.
    // Whole paragraphs, in the direction.
    void VisitElements(QSDirection direction, const QSGenericRange<int>& range,
                       const ElementVisitor& visitor);
    // Forward only: backward raises std::domain_error.
    void VisitElementParagraphs(QSDirection direction, const QSGenericRange<int>& range,
                                const ElementVisitor& visitor);
    // Each stretch that a paragraph of the element opens, up to the paragraph that closes it
    // by its outline level; always forward.
    void VisitElementRanges(QSDirection direction, const QSElement& element,
                            const QSGenericRange<int>& range, const ElementVisitor& visitor);

    // What the text lays out after a character typed into a cue, for a caret at the position:
    // from the paragraph after its cue to the end of the parentheticals and dialogue that follow
    // it, or to the end of the text (kToTextEnd) when none does. Invalid outside a cue and after
    // the last paragraph.
    static constexpr int kToTextEnd = -1;
    QSGenericRange<int> GetSpeechAfterCue(int position);

private:
    QSSPText& mText; // owns this
};
