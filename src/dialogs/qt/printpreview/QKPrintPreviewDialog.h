// The print preview: the document's pages as they print, one page or two facing pages at a
// time, in an application-modal window over the screen's available area, with a slider, a
// page-number field, the two-page switch and the Print and Close buttons in a strip on the
// right.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "windows/qt/dialogs/QKWindowController.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPainter;
class QPushButton;
class QSlider;
class QSPrintSessionImp;
class QSRozavDocument;

// The view that draws the pages.
class QKPrintPreviewDialogView : public QWidget {
    Q_OBJECT

public:
    // Grey around the sheets; the sheet's margin inside its half of the view.
    static constexpr int kSheetInset = 10;

    QKPrintPreviewDialogView();

    void setDocument(QSRozavDocument* document) { mDocument = document; }
    int64_t currentPageNum() const { return mCurrentPageNum; }
    void setCurrentPageNum(int64_t page) { mCurrentPageNum = page; }
    bool twoPageMode() const { return mTwoPageMode; }
    void setTwoPageMode(bool two) { mTwoPageMode = two; }
    bool pages() const { return mPages; }
    void setPages(bool pages) { mPages = pages; }

    // The sheet of the paper in the rectangle: scaled down by the smaller ratio where it does
    // not fit within the inset, centred, its offsets in whole points.
    static QRectF SheetRect(const QSGenericRect<int>& paper, const QRectF& rect);
    // The page drawn at paper size times the pixel ratio, with its punch holes; a null image
    // for a paper without a positive size.
    QImage pagePicture(int64_t page, double pixelRatio) const;
    // The three punch holes down the left of a page of the paper's size.
    static void drawPaperHoles(QPainter& painter, const QSGenericRect<int>& paper);
    // The paper of the document's print settings in points.
    static QSGenericRect<int> paperRect();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawPage(QPainter& painter, const QRectF& rect, int64_t page) const;
    double pixelRatio() const;

    QSRozavDocument* mDocument = nullptr;
    int64_t mCurrentPageNum = 0;
    bool mTwoPageMode = true;
    bool mPages = true;
};

class QKPrintPreviewDialogWindowController : public QKWindowController {
    Q_OBJECT

public:
    // Width of the strip of controls on the right of the pages.
    static constexpr int kControlStripWidth = 90;
    // Prints the document; the preview closes after it.
    using PrintAction = std::function<void()>;

    // The document is not owned and may be null: the preview then shows no page.
    QKPrintPreviewDialogWindowController(QSRozavDocument* document, QString title,
                                         PrintAction print);
    ~QKPrintPreviewDialogWindowController() override;

    // Opens the preview over the document and returns once it closed.
    static void RunPrintPreviewDialog(QSRozavDocument* document, const QString& title,
                                      PrintAction print);

    // Everything opening does short of the modal run: the print setup checked, the window
    // loaded over the screen's available area and the view placed left of the strip.
    void prepare();

    // The actions of the controls.
    void print();
    void close();
    void singleView();
    void changeSliderText();
    void textFieldTextChanged();
    // A key command typed in the page field: true when the preview handled it.
    enum class Command { kUp, kPageUp, kDown, kPageDown, kBeginning, kEnd };
    bool doCommand(Command command);
    // Stores the two-page switch and ends the document's preview; once only.
    void printPreviewWillClose();

    QKPrintPreviewDialogView& view() { return *mView; }
    QSlider& slider() const { return *mSlider; }
    QLineEdit& textField() const { return *mTextField; }
    QCheckBox& singlePageView() const { return *mSinglePageView; }
    const QString& windowTitle() const { return mWindowTitle; }

protected:
    void windowDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkPrintSetup();

    QKPrintPreviewDialogView* mView = nullptr;
    QLineEdit* mTextField = nullptr;
    QSlider* mSlider = nullptr;
    QCheckBox* mSinglePageView = nullptr;
    QPushButton* mPrintButton = nullptr;
    QPushButton* mCloseButton = nullptr;
    QSRozavDocument* mDocument;
    QString mWindowTitle;
    PrintAction mPrint;
    std::unique_ptr<QSPrintSessionImp> mSession;
    bool mPreviewing = false;
    bool mClosed = false;
};
