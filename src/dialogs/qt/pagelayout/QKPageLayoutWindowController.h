// The page layout sheet of one document: margins and paper, page colours and the document
// options, written into the document's text only on OK. Each open sheet is its own controller,
// so two documents' sheets end apart.
#pragma once

#include <QColor>
#include <QDialog>
#include <QObject>
#include <QPointer>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QWidget;
class QSDocOptionsDataTransfer;
class QSDocumentMarginsPage;
class QSMultiPageText;
class QSPageViewSwitcher;
class QSRozavDocument;
class QSRozavText;

class QKPageLayoutWindowController : public QObject {
    Q_OBJECT

public:
    enum Margin { kTop, kBottom, kHeader, kFooter };
    static constexpr double kMarginStep = 0.125;
    static constexpr double kMostMargin = 9.0;

    // The document and its window are not owned. A text in speed view shows in page view while
    // the sheet is up.
    QKPageLayoutWindowController(QSRozavDocument& document, QWidget* window);
    ~QKPageLayoutWindowController() override;

    // Opens the sheet window-modally on the window and returns at once; the controller deletes
    // itself when the sheet ends or its window goes. Null for a document without a paged text.
    static QKPageLayoutWindowController* DoPageLayoutSheet(QSRozavDocument& document,
                                                           QWidget* window);
    // A document that is not read-only and has a paged text.
    static bool CanOpen(const QSRozavDocument& document);

    QDialog& GetDialog() const { return *mDialog; }
    // OK writes the pages into the text, marks the document changed and redraws; margins that
    // leave less than an inch of text on the paper are refused with an alert, the sheet staying.
    void ok();
    void cancel();

    // The margin field's text for a stepper value: three decimals and the inch mark.
    static QString FormatMargin(double inches);
    // The margin in points as the stepper holds it, truncated.
    int32_t PointsValue(Margin margin) const;
    void SetPointsValue(Margin margin, int64_t points);

private:
    class MarginsPage;

    QWidget* BuildMarginsPage();
    QWidget* BuildColorsPage();
    QWidget* BuildOptionsPage();
    void SaveColors();
    void SaveOptions();

    QSRozavDocument& mDocument;
    // Held so that a window closed with its document still finds the text to switch back.
    std::shared_ptr<QSRozavText> mTextHolder;
    QSMultiPageText& mText;
    std::unique_ptr<QSPageViewSwitcher> mPageViewSwitcher;
    // A child of the document's window, which may delete it first.
    QPointer<QDialog> mDialog;
    std::unique_ptr<QSDocumentMarginsPage> mMarginsPage;
    std::unique_ptr<QSDocOptionsDataTransfer> mDocumentOptions;
    std::array<QDoubleSpinBox*, 4> mSteppers{};
    std::array<QLabel*, 4> mFields{};
    QComboBox* mPaperTypePopUp = nullptr;
    std::array<QPushButton*, 3> mColorWells{};
    std::array<QColor, 3> mColors;
    QComboBox* mLineSpacingPopup = nullptr;
    QCheckBox* mSmartQuotesCheckBox = nullptr;
    QCheckBox* mDialogueBreakCheckBox = nullptr;
};
