/*
 * Draws a document's pages as sheets of paper in a modal window and lets the user step through
 * them. The window controller owns the flow: prepare() sets up the print session, then the window
 * and its controls, and slider, text field and key commands all end by setting the view's
 * zero-based page number and asking for a repaint. The view keeps no pictures, so each paint looks
 * up the paper and draws the visible pages afresh. BeginPrintPreview and EndPrintPreview on the
 * document must pair up, which mPreviewing and mClosed ensure whichever way the window goes away.
 */
#include "dialogs/qt/printpreview/QKPrintPreviewDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSPrintAreaInfo.h"
#include "core/documents/QSPrintFactory.h"
#include "core/documents/QSPrintSessionImp.h"
#include "core/prefs/QSPreference.h"
#include "core/textstreams/QSLogStream.h"
#include "core/ui/QSPrintSpec.h"
#include "core/ui/QSUserLiason.h"
#include "document/QSRozavDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "printing/QSPrintPreviewContext.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPrintContext.h"
#include "text/qt/QKGraphicsImp.h"

#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace {
// The same key is read in windowDidLoad and written in printPreviewWillClose; changing it makes a
// stored choice go unread.
const std::string kShowTwoPagesPreview = "Show Two Pages Preview";

// US Letter, for a print setup that answers no paper.
constexpr QSGenericRect<int> kLetterPaper{0, 0, 612, 792};

// The punch holes, in points: a quarter inch wide, a quarter inch in from the left edge.
constexpr int kHoleSize = 18;
// On a sheet 792 points high the hole tops fall at 72, 792 / 2 - 9 = 387 and 792 - 90 = 702. The
// middle hole is thus centred at 396, and the outer two each stand 72 points from their edge.
constexpr int kHoleLeft = 18;
constexpr int kFirstHoleTop = 72;
constexpr int kMiddleHoleAbove = 9;
constexpr int kLastHoleAboveBottom = 90;
const QColor kHoleOutline(0x40, 0x40, 0x40);
// The named grey of the colour menus, 49344 of 65535.
const QColor kHoleGrey(0xC0, 0xC0, 0xC0);

// The sheet's shadow: offset left and up, blurred, black at 30 percent.
constexpr double kShadowDX = -1.9;
constexpr double kShadowDY = -0.5;
constexpr double kShadowBlur = 3.5;
constexpr double kShadowOpacity = 0.3;

// The four rings are filled rectangles grown by 3.5, 2.625, 1.75 and 0.875, each with alpha 19 of
// 255. They overlap, so the shadow is faintest at its rim and reaches about 27 percent under the
// sheet. The white sheet must come last to cover the middle.
void DrawSheet(QPainter& painter, const QRectF& sheet) {
    painter.save();
    painter.setPen(Qt::NoPen);
    // The blur as rings of falling opacity around the offset sheet.
    const QRectF shadow = sheet.translated(kShadowDX, kShadowDY);
    constexpr int kRings = 4;
    for (int ring = kRings; ring >= 1; --ring) {
        const double grow = kShadowBlur * ring / kRings;
        painter.setBrush(QColor(0, 0, 0, static_cast<int>(255 * kShadowOpacity / kRings)));
        painter.drawRect(shadow.adjusted(-grow, -grow, grow, grow));
    }
    painter.setBrush(Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(sheet);
    painter.restore();
}
} // namespace

QKPrintPreviewDialogView::QKPrintPreviewDialogView() {
    setObjectName(QStringLiteral("printPreviewView"));
}

// Paper that already fits keeps its own size; it is never enlarged. For 612 by 792 paper in a 500
// by 800 rectangle the room is 490 by 790, the width gives the smaller ratio (about 0.80), and the
// sheet becomes 490 by 634.1 at offset 5, 82.
QRectF QKPrintPreviewDialogView::SheetRect(const QSGenericRect<int>& paper, const QRectF& rect) {
    double width = paper.width;
    double height = paper.height;
    const double roomX = rect.width() - kSheetInset;
    const double roomY = rect.height() - kSheetInset;
    if (width > 0 && height > 0 && (width > roomX || height > roomY)) {
        // A rectangle narrower than the inset makes the room negative; the lower bound of 0 then
        // yields an empty sheet instead of a mirrored one.
        const double scale = std::max(std::min(roomX / width, roomY / height), 0.0);
        width *= scale;
        height *= scale;
    }
    const double left = rect.x() + std::trunc((rect.width() - width) / 2);
    const double top = rect.y() + std::trunc((rect.height() - height) / 2);
    return {left, top, width, height};
}

// Asked anew for every drawing, so the view holds no paper size that could go stale. A failure is
// logged and answered with a usable size, which keeps exceptions out of the paint event.
QSGenericRect<int> QKPrintPreviewDialogView::paperRect() {
    try {
        return QSPrintAreaInfo().GetPaperRect();
    } catch (const std::exception& failure) {
        QSLog(std::string("The print preview shows US Letter: ") + failure.what());
        return kLetterPaper;
    }
}

// Follows the window that has the focus, then the primary screen, and ends at 1.0 where there is
// neither, so pagePicture gets a usable factor from here.
double QKPrintPreviewDialogView::pixelRatio() const {
    if (QWindow* key = QGuiApplication::focusWindow())
        return key->devicePixelRatio();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// Each hole is a black disc with a grey one laid over it, one point to the right and one up, which
// leaves a dark crescent at the lower left as if the hole had depth.
void QKPrintPreviewDialogView::drawPaperHoles(QPainter& painter, const QSGenericRect<int>& paper) {
    painter.save();
    const int tops[] = {kFirstHoleTop, paper.height / 2 - kMiddleHoleAbove,
                        paper.height - kLastHoleAboveBottom};
    for (const int top : tops) {
        const QRect hole(kHoleLeft, top, kHoleSize, kHoleSize);
        painter.setBrush(Qt::black);
        painter.setPen(kHoleOutline);
        painter.drawEllipse(hole);
        painter.setBrush(kHoleGrey);
        painter.setPen(kHoleGrey);
        painter.drawEllipse(hole.translated(1, -1));
    }
    painter.restore();
}

QImage QKPrintPreviewDialogView::pagePicture(int64_t page, double pixelRatio) const {
    const QSGenericRect<int> paper = paperRect();
    if (paper.width <= 0 || paper.height <= 0 || pixelRatio <= 0)
        return {};
    // Rounded up so that a fractional ratio cuts nothing off: 612 points at 1.1 are 673.2 pixels,
    // and the image gets 674.
    QImage picture(static_cast<int>(std::ceil(paper.width * pixelRatio)),
                   static_cast<int>(std::ceil(paper.height * pixelRatio)),
                   QImage::Format_ARGB32_Premultiplied);
    // An image that could not be allocated is null, and a painter cannot draw on it.
    if (picture.isNull())
        return {};
    // Set before the painter is created, so all drawing below works in points. Without it, a page
    // at ratio 2 would fill only the top left quarter of the image.
    picture.setDevicePixelRatio(pixelRatio);
    // A new QImage has undefined contents. Transparent rather than white lets the sheet painted by
    // DrawSheet show through.
    picture.fill(Qt::transparent);
    const QSGenericRect<int> bounds{0, 0, paper.width, paper.height};
    {
        // The block ends the painter before the picture is returned; a QImage should not be handed
        // on while a painter is still active on it.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The upper bound protects the narrowing to int at the DrawPage call, as page numbers are
        // 64 bits wide in the view.
        if (mDocument && page >= 0 && page <= INT32_MAX) {
            QSGraphics graphics(
                std::make_shared<QKGraphicsImp>(&painter, QRectF(0, 0, paper.width, paper.height)));
            QSPrintContext context(std::make_unique<QSPrintPreviewContext>(graphics, bounds));
            // An exception must not escape through Qt's event handling. What was drawn before the
            // failure stays, and the holes are still added.
            try {
                mDocument->DrawPage(context, static_cast<int>(page));
            } catch (const std::exception& failure) {
                QSLog(std::string("A page of the print preview could not be drawn: ") +
                      failure.what());
            }
        }
        // Drawn after the page, so that the holes cut through anything printed in the left margin.
        drawPaperHoles(painter, bounds);
    }
    return picture;
}

// The sheet is drawn even when there is no page for it. In two-page mode with the last page on the
// left, the right half therefore shows a blank sheet without holes.
void QKPrintPreviewDialogView::drawPage(QPainter& painter, const QRectF& rect, int64_t page) const {
    const QSGenericRect<int> paper = paperRect();
    const QRectF sheet = SheetRect(paper, rect);
    DrawSheet(painter, sheet);
    if (!mDocument || page < 0 || page >= mDocument->GetPageCount())
        return;
    // The picture is made at full paper size and scaled into the sheet by drawImage, so the
    // document's layout does not depend on the size of the window.
    const QImage picture = pagePicture(page, pixelRatio());
    if (!picture.isNull())
        painter.drawImage(sheet, picture);
}

void QKPrintPreviewDialogView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::gray);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds(rect());
    // The right half simply shows the next index; any page can stand on the left, as no pairing of
    // odd and even pages is enforced.
    if (mTwoPageMode) {
        const double half = bounds.width() / 2;
        drawPage(painter, QRectF(bounds.x(), bounds.y(), half, bounds.height()), mCurrentPageNum);
        drawPage(painter, QRectF(bounds.x() + half, bounds.y(), half, bounds.height()),
                 mCurrentPageNum + 1);
    } else {
        drawPage(painter, bounds, mCurrentPageNum);
    }
}

// No widget exists yet: mView stays null until windowDidLoad, and printPreviewWillClose and
// eventFilter test for that.
QKPrintPreviewDialogWindowController::QKPrintPreviewDialogWindowController(
    QSRozavDocument* document, QString title, PrintAction print)
    : QKWindowController(QStringLiteral("PrintPreviewDialog")), mDocument(document),
      mWindowTitle(std::move(title)), mPrint(std::move(print)) {}

// Covers a controller that was prepared but never closed. After a normal close the call does
// nothing, because mClosed is set.
QKPrintPreviewDialogWindowController::~QKPrintPreviewDialogWindowController() {
    printPreviewWillClose();
}

void QKPrintPreviewDialogWindowController::RunPrintPreviewDialog(QSRozavDocument* document,
                                                                 const QString& title,
                                                                 PrintAction print) {
    QKPrintPreviewDialogWindowController controller(document, title, std::move(print));
    controller.prepare();
    controller.runModal();
    // However the modal run ended, the preview is over before the caller gets control back.
    controller.printPreviewWillClose();
}

// With a document its own print spec is used, otherwise a new one from the factory. Failure is
// only logged, as the drawing code does not use mSession.
void QKPrintPreviewDialogWindowController::checkPrintSetup() {
    // A computer without a printer still previews, on the paper of the print settings.
    try {
        const QSPrintSpec spec =
            mDocument ? mDocument->GetPrintSpec()
                      : QSPrintSpec(QSAbstractSingleton<QSPrintFactory>::The().NewPrintSpec());
        QSPrintSessionImp::Create(mSession, spec);
    } catch (const std::exception& failure) {
        QSLog(std::string("The print preview opens without a print session: ") + failure.what());
    }
}

// window() must have run windowDidLoad by the time it returns, because mView is used further down.
void QKPrintPreviewDialogWindowController::prepare() {
    checkPrintSetup();
    QDialog& dialog = *window();
    // The whole available area, its frame included where a window manager adds one.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.setGeometry(screen->availableGeometry());
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    const QRect content = dialog.contentsRect();
    // Gives the view its size before the layout has placed it: a content width of 1000 leaves 910
    // beside the strip of 90.
    mView->setGeometry(0, 0, std::max(content.width() - kControlStripWidth, 0), content.height());
}

void QKPrintPreviewDialogWindowController::windowDidLoad() {
    QDialog& dialog = *window();
    dialog.setWindowTitle(mWindowTitle);
    dialog.setSizeGripEnabled(false);

    // The strip of controls on the right; the view takes the rest.
    mView = new QKPrintPreviewDialogView;
    mView->setParent(&dialog);
    auto* strip = new QWidget(&dialog);
    strip->setObjectName(QStringLiteral("controlStrip"));
    strip->setFixedWidth(kControlStripWidth);
    mTextField = new QLineEdit;
    mTextField->setObjectName(QStringLiteral("textField"));
    mTextField->setAlignment(Qt::AlignCenter);
    // Lets eventFilter turn arrow, page, Home and End keys typed in the field into page moves.
    mTextField->installEventFilter(this);
    mSlider = new QSlider(Qt::Vertical);
    mSlider->setObjectName(QStringLiteral("slider"));
    // The first page at the top.
    mSlider->setInvertedAppearance(true);
    // Reverses keys and wheel along with the appearance, so that Page Up on the slider goes to a
    // lower page number.
    mSlider->setInvertedControls(true);
    mSinglePageView = new QCheckBox(tr("2 Pages"));
    mSinglePageView->setObjectName(QStringLiteral("singlePageView"));
    mPrintButton = new QPushButton(tr("Print…"));
    mPrintButton->setObjectName(QStringLiteral("printButton"));
    mCloseButton = new QPushButton(tr("Close"));
    mCloseButton->setObjectName(QStringLiteral("closeButton"));
    // Return in the page field also reaches the dialog, which would press an auto-default button;
    // with these off, it only jumps to the page.
    mCloseButton->setDefault(false);
    mCloseButton->setAutoDefault(false);
    mPrintButton->setAutoDefault(false);
    auto* layout = new QVBoxLayout(strip);
    layout->addWidget(mTextField);
    layout->addWidget(mSlider, 1, Qt::AlignHCenter);
    layout->addWidget(mSinglePageView);
    layout->addWidget(mPrintButton);
    layout->addWidget(mCloseButton);
    auto* row = new QHBoxLayout(&dialog);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(mView, 1);
    row->addWidget(strip);

    connect(mSlider, &QSlider::valueChanged, this, [this] { changeSliderText(); });
    connect(mTextField, &QLineEdit::returnPressed, this, [this] { textFieldTextChanged(); });
    connect(mSinglePageView, &QCheckBox::toggled, this, [this] { singleView(); });
    connect(mPrintButton, &QPushButton::clicked, this, [this] { print(); });
    connect(mCloseButton, &QPushButton::clicked, this, [this] { close(); });
    // Provisional values until the page count is known below. The slider's change already runs
    // changeSliderText, so the view and the field have to exist by now.
    mSlider->setValue(1);
    mTextField->setText(QStringLiteral("1"));

    mView->setDocument(mDocument);
    if (mDocument) {
        mDocument->BeginPrintPreview();
        // Set only once BeginPrintPreview has returned, so that an exception from it leaves no
        // EndPrintPreview owed.
        mPreviewing = true;
        QSMultiPageText* text = mDocument->GetText();
        // Recorded before SetPageView is called, so pages() tells how the text stood when the
        // preview opened.
        mView->setPages(text && text->IsPaginated());
        if (text && !text->IsPaginated())
            text->SetPageView();
    }
    bool twoPages = true;
    QSPreference().GetBool(kShowTwoPagesPreview, twoPages);
    mView->setTwoPageMode(twoPages);
    // Keeps setChecked from running singleView during loading.
    const QSignalBlocker blockBox(mSinglePageView);
    mSinglePageView->setChecked(twoPages);

    // Counted after the page view is set, since the slider's range depends on it. Twelve pages
    // give a range of 0 to 11; without a document the range is 0 to 0 and the field reads 1.
    const int count = mDocument ? mDocument->GetPageCount() : 0;
    const int current = mDocument ? mDocument->ClampPageIndex(mDocument->GetSelectionPage()) : 0;
    mView->setCurrentPageNum(current);
    // In a one-page document setRange moves the slider from 1 to 0, which would run
    // changeSliderText in the middle of this setup.
    const QSignalBlocker blockSlider(mSlider);
    mSlider->setRange(0, std::max(count - 1, 0));
    mSlider->setValue(current);
    mTextField->setText(QString::number(current + 1));
}

// The slider is the source here: its value is the page index, and the field shows it plus one.
void QKPrintPreviewDialogWindowController::changeSliderText() {
    mView->setCurrentPageNum(mSlider->value());
    mTextField->setText(QString::number(mSlider->value() + 1));
    mView->update();
}

// QSlider clamps to its range, so a step of 2 from index 1 upwards lands on 0. Signals are blocked
// and changeSliderText is called once by hand, which also puts the right number back in the field
// when the page did not change.
bool QKPrintPreviewDialogWindowController::doCommand(Command command) {
    const int step = mView->twoPageMode() ? 2 : 1;
    const QSignalBlocker block(mSlider);
    switch (command) {
    case Command::kUp:
    case Command::kPageUp:
        mSlider->setValue(mSlider->value() - step);
        break;
    case Command::kDown:
    case Command::kPageDown:
        mSlider->setValue(mSlider->value() + step);
        break;
    case Command::kBeginning:
        mSlider->setValue(mSlider->minimum());
        break;
    case Command::kEnd:
        mSlider->setValue(mSlider->maximum());
        break;
    }
    changeSliderText();
    return true;
}

// Runs on Return. An empty field is left alone; a number the document does not accept, or any
// number without a document, beeps and leaves the page as it was.
void QKPrintPreviewDialogWindowController::textFieldTextChanged() {
    const std::string text = mTextField->text().toStdString();
    if (text.empty())
        return;
    const int page = mDocument ? mDocument->ParsePageNumber(text) : -1;
    if (page == -1) {
        QSBeep();
        return;
    }
    mView->setCurrentPageNum(page);
    // Blocked so that changeSliderText does not replace what the user typed with the index plus
    // one.
    const QSignalBlocker block(mSlider);
    mSlider->setValue(page);
    mView->update();
}

// Despite the method's name, a checked box means two pages.
void QKPrintPreviewDialogWindowController::singleView() {
    mView->setTwoPageMode(mSinglePageView->isChecked());
    mView->update();
}

// Reached from close(), from RunPrintPreviewDialog and from the destructor; the first call does
// the work. A null mView means the window never loaded, so no preview was begun.
void QKPrintPreviewDialogWindowController::printPreviewWillClose() {
    if (!mView || mClosed)
        return;
    mClosed = true;
    // A preference that cannot be stored must neither skip EndPrintPreview nor throw out of the
    // destructor.
    try {
        QSPreference().SetBool(kShowTwoPagesPreview, mView->twoPageMode());
    } catch (const std::exception& failure) {
        QSLog(std::string("The print preview's page mode could not be stored: ") +
              failure.what());
    }
    // mPreviewing is only true with a document, so no null test is needed, but the document has to
    // outlive this controller.
    if (mPreviewing) {
        mPreviewing = false;
        mDocument->EndPrintPreview();
    }
}

void QKPrintPreviewDialogWindowController::close() {
    printPreviewWillClose();
    window()->hide();
    endWindow(0);
}

// The action runs while the document is still in its preview and the window still open; closing
// comes after. With no action set, the button just closes.
void QKPrintPreviewDialogWindowController::print() {
    if (mPrint)
        mPrint();
    close();
}

// Answering true keeps the key from the line edit, so Home and End turn pages instead of moving
// the text cursor. Other keys go on to the base class.
bool QKPrintPreviewDialogWindowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mTextField && event->type() == QEvent::KeyPress && mView && !mClosed) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
            return doCommand(Command::kUp);
        case Qt::Key_PageUp:
            return doCommand(Command::kPageUp);
        case Qt::Key_Down:
            return doCommand(Command::kDown);
        case Qt::Key_PageDown:
            return doCommand(Command::kPageDown);
        case Qt::Key_Home:
            return doCommand(Command::kBeginning);
        case Qt::Key_End:
            return doCommand(Command::kEnd);
        default:
            break;
        }
    }
    return QKWindowController::eventFilter(watched, event);
}
