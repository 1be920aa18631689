// What the PDF layer keeps: the process-wide settings, and behind each handle the library's
// document and the page-text state that region text and word lists share.
#pragma once

#include "formats/pdf/QSPdf.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <memory>
#include <string>
#include <vector>

// The layout modes of the text control.
enum class QSPdfLayoutMode { kReadingOrder, kPhysical, kSimple, kTable, kLinePrinter, kRaw };

struct QSPdfTextControl {
    QSPdfLayoutMode mMode = QSPdfLayoutMode::kReadingOrder;
    double mFixedPitch = 0;
    double mFixedLineSpacing = 0;
    bool mDiscardDiagonal = false;
};

struct QSPdfSettings {
    bool mInitialized = false;
    std::string mEol = "\n";
    bool mLatin1 = false;
    bool mPageBreaks = true;
    QSPdfTextControl mControl;
    QSPdfErrorCallback mErrorCallback = nullptr;
    void* mErrorData = nullptr;
};

// The settings, set up with the library's messages silenced when they were not yet.
QSPdfSettings& QSPdfTheSettings();

struct QSPdfWord {
    poppler::ustring mText;
    poppler::rectf mBox;
    std::vector<poppler::rectf> mCharBoxes;
    double mFontSize = 0;
    int mRotation = 0;
    bool mSpaceAfter = false;
    std::string mFontName;
    // The crop box's left edge and top, in the page's own coordinates: where text coordinates
    // start.
    double mCropLeft = 0;
    double mCropTop = 0;
};

// Made by the first region text or word list, and made again when the control's mode or
// fixed pitch changed since; its control is the one it was made with.
struct QSPdfPageTextState {
    QSPdfTextControl mControl;
    int mRenderedPage = 0;
    std::vector<poppler::text_box> mBoxes;
    std::unique_ptr<std::vector<QSPdfWord>> mWords;
};

struct QSPdfDocument {
    std::unique_ptr<poppler::document> mDocument;
    std::unique_ptr<QSPdfPageTextState> mState;
};

// The page of a document, or null outside it.
std::unique_ptr<poppler::page> QSPdfPage(const QSPdfDocument* document, int page);
// A buffer of the text, closed by a zero byte, and its length; none for a text longer than an
// int can count.
char* QSPdfBuffer(const std::string& text, int* length);
// The text in the layer's encoding.
std::string QSPdfEncode(const poppler::ustring& text);
