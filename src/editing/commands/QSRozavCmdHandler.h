// The command handler of an engine text: the edit, style and paragraph commands of its menus,
// each applied to the selection as one undo step.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "text/formats/QSParagraphDesc.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QSColor;
class QSCommandUIObject;
class QSRozavText;

class QSRozavCmdHandler {
public:
    // The undo actions of its steps.
    static constexpr int32_t kFontAction = 6;
    static constexpr int32_t kParagraphAction = 10;
    static constexpr int32_t kCaseAction = 18;
    static constexpr int32_t kPageBreakAction = 19;
    // Sizes beyond it are refused.
    static constexpr int32_t kMaxFontSize = 200;
    // Space before beyond it, in lines, is refused.
    static constexpr int32_t kMaxSpaceBefore = 100;
    // QSParagraphSpec's leadings, from very tight to loose.
    static constexpr int32_t kVeryTightLeading = -2;
    static constexpr int32_t kTightLeading = -1;
    static constexpr int32_t kRegularLeading = 0;
    static constexpr int32_t kLooseLeading = 1;

    // The titles of the show and hide items, as their updates set them.
    static constexpr const char* kShowInvisiblesTitle = "Show Invisibles";
    static constexpr const char* kHideInvisiblesTitle = "Hide Invisibles";
    static constexpr const char* kShowHiddenTextTitle = "Show Outline in Script";
    static constexpr const char* kHideHiddenTextTitle = "Hide Outline in Script";

    explicit QSRozavCmdHandler(std::weak_ptr<QSRozavText> text) : mText(std::move(text)) {}
    virtual ~QSRozavCmdHandler() = default;

    void Cut();
    void Copy();

    // Every operation below does nothing once the text is gone or while it is read-only.
    // Takes the style flag off when the whole selection has it, else puts it on; flag 0 makes
    // the selection plain.
    void ToggleStyle(uint64_t styleFlag);
    // Checked when the whole selection has the flag (plain: when it has no style).
    void UpdateStyle(QSCommandUIObject& element, uint64_t styleFlag);
    // The size a menu title names; a title that names no size from 1 to the maximum does
    // nothing.
    void SetSizeFromTitle(const std::string& title);
    // Checked when the item's title names the selection's size.
    void UpdateSize(QSCommandUIObject& element);
    // Asks the writer for a size, starting from the selection's; a size that is not a whole
    // number from 1 to the maximum is refused with a beep.
    void SetOtherSize();
    // Checked when the item's title is the selection's font name.
    void UpdateFontName(QSCommandUIObject& element);
    // The program's font dialog, which applies its own changes; nothing without a text or
    // without an installed dialog factory.
    void ShowFontDialog();
    // The selection's text colour, or its highlight (background colour), as one undo step.
    void SetTextColor(const QSColor& color);
    void SetHighlight(const QSColor& color);
    // Checked when the selection's text or background colour is the colour.
    void UpdateTextColor(QSCommandUIObject& element, const QSColor& color);
    void UpdateHighlight(QSCommandUIObject& element, const QSColor& color);
    // QSParagraphSpec's alignments.
    void SetAlignment(int32_t alignment);
    void UpdateAlignment(QSCommandUIObject& element, int32_t alignment);
    // QSParagraphSpec's line spacings.
    void SetSpacing(int32_t spacing);
    void UpdateSpacing(QSCommandUIObject& element, int32_t spacing);
    void SetLeading(int32_t leading);
    void UpdateLeading(QSCommandUIObject& element, int32_t leading);
    // The selection's paragraphs get that many lines before them.
    void SetSpaceBefore(int lines);
    // Checked when the selection's paragraphs have that many lines before them.
    void UpdateSpaceBefore(QSCommandUIObject& element, int lines);
    // Asks the writer for the lines, starting from the selection's; anything but a whole number
    // from 0 to the maximum is refused with a beep.
    void SetOtherSpaceBefore();
    // A page break character takes the selection's place.
    void InsertPageBreak();
    // Enabled for a writable text; every text command's update.
    void UpdateCommon(QSCommandUIObject& element);
    // The selection's letters become capitals, or small letters when they all are capitals.
    void ToggleCase();
    // The show or hide form of the titles, whichever the item would do now.
    void ToggleInvisibles();
    void UpdateInvisibles(QSCommandUIObject& element);
    void ToggleHiddenText();
    void UpdateHiddenText(QSCommandUIObject& element);

protected:
    // Null once the text is gone.
    std::shared_ptr<QSRozavText> GetText() const { return mText.lock(); }

private:
    // The text when it may be changed, else null.
    std::shared_ptr<QSRozavText> GetWritableText() const;
    // One undo step that gives the selection's paragraphs the valid parts of the format.
    void SetParagraphFormat(const QSParagraphDesc& format);
    // Enables the item as every command does, and answers the selection's paragraph format;
    // none once the text is gone.
    std::optional<QSParagraphDesc> UpdateParagraphItem(QSCommandUIObject& element);

    std::weak_ptr<QSRozavText> mText;
};
