// The records of older binary script files that say how the script looks: its elements, page
// layout, document options and text colours, each turned into the current objects at once.
#pragma once

#include "core/prefs/QSColor.h"
#include "formats/legacy/Q4PackObject.h"
#include "text/formats/QSFontSpec.h"

#include <cstdint>
#include <string>

class QSSPDocument;
class QSSPText;

// The font of an element or of a setting; always read nested in another object.
class Q4FontPackObject : public Q4PackObjectOf<Q4FontPackObject> {
public:
    void Unpack(Q4Walk& walk) override;
    // Default name, size 12, no style, black on white, then the pack's name, size, style and
    // colour.
    QSFontSpec MakeFontSpec() const;
    void ApplyTo(QSFontSpec& font) const;

    std::string mFontName;
    int16_t mSize = 0;
    int64_t mStyle = 0;
    QSColor mColor;
    int16_t mAlignment = 0;
};

class Q4Element : public Q4PackObjectOf<Q4Element> {
public:
    void Unpack(Q4Walk& walk) override;

    Q4FontPackObject mFont;
    std::string mReturnName;
    int16_t mStyleID = 0;
    int16_t mParagraphStyleID = 0;
    int16_t mLeftIndent = 0;
    int16_t mRightIndent = 0;
    int16_t mSpaceBefore = 0;
    int16_t mShortcut = 0;
    int16_t mNewPage = 0;
    int16_t mSpacing = 0;
    int16_t mPaginateAs = 0;
};

class Q4PageLayout : public Q4PackObjectOf<Q4PageLayout> {
public:
    void Unpack(Q4Walk& walk) override;

    Q4FontPackObject mSceneNumberFont;
    int16_t mHeaderOnFirstPage = 0;
    int16_t mDrawHeader = 0;
    int16_t mFirstPage = 0;
    int16_t mNumbersOnLeft = 0;
    int16_t mNumbersOnRight = 0;
    int16_t mLeftLocation = 0;
    int16_t mRightLocation = 0;
    int16_t mTopMargin = 0;
    int16_t mBottomMargin = 0;
    int16_t mRevisionLocation = 0;
    int16_t mLeading = 0;
    int16_t mHeaderMargin = 0;
    int16_t mFooterMargin = 0;
};

class Q4MoreContinued : public Q4PackObjectOf<Q4MoreContinued> {
public:
    void Unpack(Q4Walk& walk) override;

    Q4FontPackObject mFont;
    bool mEnabled[4] = {};
    std::string mTexts[4];
    bool mNumbered = false;
};

// One paragraph of the title page: its font and placement are not used.
class Q4TitlePageObject : public Q4PackObjectOf<Q4TitlePageObject> {
public:
    void Unpack(Q4Walk& walk) override;

    std::string mText;
};

// The header: a whole engine document of its own, whose bytes the object owns.
class Q4HeaderText : public Q4PackObjectOf<Q4HeaderText> {
public:
    Q4HeaderText() = default;
    Q4HeaderText(const Q4HeaderText&) = delete;
    Q4HeaderText& operator=(const Q4HeaderText&) = delete;
    ~Q4HeaderText() override;
    void Unpack(Q4Walk& walk) override;

    mem_reference mDocument = nullptr;
};

// Read only inside the document options, and not used.
class Q4NavigatorPrefPack : public Q4PackObjectOf<Q4NavigatorPrefPack> {
public:
    void Unpack(Q4Walk& walk) override;
};

class Q4DocumentPref : public Q4PackObjectOf<Q4DocumentPref> {
public:
    void Unpack(Q4Walk& walk) override;

    int16_t mNotesHidden = 0;
    int16_t mRevisionMode = 0;
    int16_t mSmartQuotes = 0;
    int16_t mBreakAtSentences = 0;
};

class Q4QuillstoneData : public Q4PackObjectOf<Q4QuillstoneData> {
public:
    void Unpack(Q4Walk& walk) override;

    QSColor mForeground;
    QSColor mBackground;
};

// The converters. Element shortcuts with the letter F are function keys when the engine
// document says it was written with numbered function keys.
void Q4ConvertElements(QSSPText& text, const Q4PackObjectArray& elements, bool functionKeys);
void Q4ConvertPageLayout(QSSPText& text, const Q4PageLayout& layout);
// With more than two paragraphs, the last three fill the title page template's title, its
// writers and its contact.
void Q4ConvertTitlePage(QSSPDocument& document, const Q4PackObjectArray& paragraphs);
// The header's engine document becomes the script's header, its indents moved 36 points
// inward on each side. A header document that does not read refuses the file.
void Q4ConvertHeader(QSSPText& text, const Q4HeaderText& header);
// Through the settings' own stored form, which maps an unavailable font.
void Q4ConvertMoreContinued(QSSPText& text, const Q4MoreContinued& marks);
void Q4ConvertDocumentPref(QSSPText& text, const Q4DocumentPref& options);
void Q4ConvertColors(QSSPText& text, const Q4QuillstoneData& colors);
// "Slug line" and "Paren", exactly so, have their current names.
std::string Q4CurrentElementName(const std::string& name);
