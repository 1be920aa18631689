// What the PDF reader module hands the program: the functions of the PDF layer that need the PDF
// library, behind one C entry point. The program opens the module when it first reads a PDF, so
// that every other run loads neither the PDF library nor the network, crypto and image
// libraries it brings.
#pragma once

#include "formats/pdf/QSPdf.h"

// Raised whenever the table changes, so that a module left from another build is refused.
constexpr int kQSPdfReaderVersion = 1;

// The name of the entry point, and of the module file that exports it.
constexpr const char* kQSPdfReaderEntry = "QSPdfReaderGetFunctions";
constexpr const char* kQSPdfReaderFile = "qs_pdf_reader.so";

struct QSPdfReaderFunctions {
    int mVersion;
    // sizeof(QSPdfReaderFunctions) as the module was built.
    int mSize;

    decltype(&QSPdfInitialize) Initialize;
    decltype(&QSPdfShutdown) Shutdown;
    decltype(&QSPdfGetVersion) GetVersion;
    decltype(&QSPdfSetConfigLine) SetConfigLine;
    decltype(&QSPdfSetTextEncoding) SetTextEncoding;
    decltype(&QSPdfSetErrorCallback) SetErrorCallback;
    decltype(&QSPdfSetTextPageBreaks) SetTextPageBreaks;

    decltype(&QSPdfSetReadingOrder) SetReadingOrder;
    decltype(&QSPdfSetPhysicalLayout) SetPhysicalLayout;
    decltype(&QSPdfSetSimpleLayout) SetSimpleLayout;
    decltype(&QSPdfSetTableLayout) SetTableLayout;
    decltype(&QSPdfSetLinePrinter) SetLinePrinter;
    decltype(&QSPdfSetRawOrder) SetRawOrder;
    decltype(&QSPdfSetFixedPitch) SetFixedPitch;
    decltype(&QSPdfSetFixedLineSpacing) SetFixedLineSpacing;
    decltype(&QSPdfSetDiscardDiagonalText) SetDiscardDiagonalText;

    decltype(&QSPdfOpenFileWithPassword) OpenFileWithPassword;
    decltype(&QSPdfOpenMemoryWithPassword) OpenMemoryWithPassword;
    decltype(&QSPdfClose) Close;
    decltype(&QSPdfGetPageCount) GetPageCount;

    decltype(&QSPdfGetPageBoxX1) GetPageBoxX1;
    decltype(&QSPdfGetPageBoxY1) GetPageBoxY1;
    decltype(&QSPdfGetPageBoxX2) GetPageBoxX2;
    decltype(&QSPdfGetPageBoxY2) GetPageBoxY2;
    decltype(&QSPdfGetPageCropWidth) GetPageCropWidth;
    decltype(&QSPdfGetPageCropHeight) GetPageCropHeight;
    decltype(&QSPdfGetPageRotation) GetPageRotation;
    decltype(&QSPdfGetPageUserUnit) GetPageUserUnit;

    decltype(&QSPdfOkToCopy) OkToCopy;
    decltype(&QSPdfOkToPrint) OkToPrint;
    decltype(&QSPdfOkToChange) OkToChange;
    decltype(&QSPdfOkToAddNotes) OkToAddNotes;

    decltype(&QSPdfGetPageText) GetPageText;
    decltype(&QSPdfGetRegionText) GetRegionText;
    decltype(&QSPdfGetRegionTextUser) GetRegionTextUser;

    decltype(&QSPdfMakeWordList) MakeWordList;
    decltype(&QSPdfMakeWordListForRect) MakeWordListForRect;
    decltype(&QSPdfGetWordListDirection) GetWordListDirection;
    decltype(&QSPdfGetWordCount) GetWordCount;
    decltype(&QSPdfGetWord) GetWord;
    decltype(&QSPdfGetWordText) GetWordText;
    decltype(&QSPdfGetWordBBox) GetWordBBox;
    decltype(&QSPdfGetWordBBoxUser) GetWordBBoxUser;
    decltype(&QSPdfGetCharBBox) GetCharBBox;
    decltype(&QSPdfGetCharBBoxUser) GetCharBBoxUser;
    decltype(&QSPdfGetWordLength) GetWordLength;
    decltype(&QSPdfGetWordFontSize) GetWordFontSize;
    decltype(&QSPdfGetWordFontName) GetWordFontName;
    decltype(&QSPdfGetWordRotation) GetWordRotation;
    decltype(&QSPdfGetWordSpaceAfter) GetWordSpaceAfter;

    decltype(&QSPdfGetEmbeddedFileCount) GetEmbeddedFileCount;
    decltype(&QSPdfGetEmbeddedFileName) GetEmbeddedFileName;
    decltype(&QSPdfGetEmbeddedFileData) GetEmbeddedFileData;

    decltype(&QSPdfFree) Free;
};

// The module's entry point: its table, made once.
using QSPdfReaderEntry = const QSPdfReaderFunctions* (*)();
