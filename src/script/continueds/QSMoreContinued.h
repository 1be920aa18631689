// How one script marks its page breaks: which of the four MORE and CONT'D marks are printed,
// their texts and font, whether character cues get automatic CONT'D marks, and whether the
// scene mark at the top of a page carries a number.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "text/formats/QSFontSpec.h"

#include <array>
#include <string>

class QSMoreContinued : public QSStreamObject {
public:
    // The marks by break index: a dialogue break marks the foot of its page and the top of the
    // next, and so does a scene break.
    static constexpr int kDialogueMore = 0;
    static constexpr int kDialogueContinued = 1;
    static constexpr int kSceneBottom = 2;
    static constexpr int kSceneTop = 3;
    static constexpr int kBreakCount = 4;

    static const std::string kMoreText;
    static const std::string kContinuedText;
    static const std::string kSceneContinuedText;
    static const std::string kSceneTopContinuedText;

    // The application's default font at 12 points, every mark on with an empty text, automatic
    // continueds and scene numbers on.
    QSMoreContinued();
    QSMoreContinued(const QSMoreContinued&) = default;
    QSMoreContinued& operator=(const QSMoreContinued&) = default;
    ~QSMoreContinued() override = default;

    // What a script read from a document starts from, so that whatever the document leaves out
    // keeps these: "(MORE)" and "(CONT'D)" on, the two scene marks off, automatic continueds on,
    // no scene numbers, the script font at 12 points.
    static QSMoreContinued MakeDocumentDefaults();

    // The four texts and flags as a document starts them; the font and the two switches stay.
    void ResetBreaks();

    // The font name is mapped to an installed font after reading; damaged data throws and
    // leaves the settings as they were.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    QSFontSpec& GetFontSpec() { return mFontSpec; }
    const QSFontSpec& GetFontSpec() const { return mFontSpec; }
    void SetFontSpec(const QSFontSpec& font) { mFontSpec = font; }

    // An index outside 0..3 throws a QSAssert.
    bool GetBreakEnabled(int index) const;
    void SetBreakEnabled(int index, bool enabled);
    std::string GetBreakText(int index) const;
    void SetBreakText(int index, const std::string& text);
    // The text with its quotes curled, or straightened.
    std::string GetBreakTextWithQuotes(int index, bool curly) const;

    bool GetContinuedNumber() const { return mContinuedNumber; }
    void SetContinuedNumber(bool on) { mContinuedNumber = on; }

    bool GetDialogueMoreEnabled() const { return GetBreakEnabled(kDialogueMore); }
    void SetDialogueMoreEnabled(bool on) { SetBreakEnabled(kDialogueMore, on); }
    std::string GetDialogueMoreText() const { return GetBreakText(kDialogueMore); }
    void SetDialogueMoreText(const std::string& text) { SetBreakText(kDialogueMore, text); }
    bool GetDialogueContinuedEnabled() const { return GetBreakEnabled(kDialogueContinued); }
    void SetDialogueContinuedEnabled(bool on) { SetBreakEnabled(kDialogueContinued, on); }
    std::string GetDialogueContinuedText() const { return GetBreakText(kDialogueContinued); }
    void SetDialogueContinuedText(const std::string& text) {
        SetBreakText(kDialogueContinued, text);
    }
    bool GetSceneBottomEnabled() const { return GetBreakEnabled(kSceneBottom); }
    void SetSceneBottomEnabled(bool on) { SetBreakEnabled(kSceneBottom, on); }
    std::string GetSceneBottomText() const { return GetBreakText(kSceneBottom); }
    void SetSceneBottomText(const std::string& text) { SetBreakText(kSceneBottom, text); }
    bool GetSceneTopEnabled() const { return GetBreakEnabled(kSceneTop); }
    void SetSceneTopEnabled(bool on) { SetBreakEnabled(kSceneTop, on); }
    std::string GetSceneTopText() const { return GetBreakText(kSceneTop); }
    void SetSceneTopText(const std::string& text) { SetBreakText(kSceneTop, text); }

    bool operator==(const QSMoreContinued& other) const;
    bool operator!=(const QSMoreContinued& other) const { return !(*this == other); }

    // Read and written directly by the automatic CONT'D processor and the settings dialog.
    bool mAutomaticCharacterContinueds = true;

private:
    // The stored fields in stream order, for reading and for writing (Self is const to write).
    template <typename Coder, typename Self> static void CodeFields(const Coder& coder, Self& self);

    QSFontSpec mFontSpec = QSFontSpec::MakeApplicationFont();
    std::array<bool, kBreakCount> mBreakEnabled{true, true, true, true};
    std::array<std::string, kBreakCount> mBreakTexts;
    bool mContinuedNumber = true;
};
