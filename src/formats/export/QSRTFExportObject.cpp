/*
 * Writes the whole text as RTF in a single step. The step makes a scrap of the full range, lets
 * the installed QSScrapRTFWriter turn it into one string and writes that string to the stream.
 * Both failures are raised before the write, so a failed export leaves the stream as it was.
 */
#include "formats/export/QSRTFExportObject.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/strings/QSMeasurement.h"
#include "core/streams/QSOStream.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "formats/export/QSScrapRTFWriter.h"
#include "text/ranges/QSRangeSpec.h"

#include <utility>

namespace {
// As a copy makes its scrap.
constexpr bool kRestyle = true;
} // namespace

QSRTFExportObject::QSRTFExportObject(QSMultiPageText* text, std::unique_ptr<QSOStream> stream,
                                     QSMemObject* memory, std::string name)
    : QSExportObject(text, std::move(stream), memory, std::move(name), kFileKind) {}

bool QSRTFExportObject::DoIncrementalAction(int& position) {
    QSScrapRTFWriter* writer = QSAbstractSingleton<QSScrapRTFWriter>::Instance();
    // The writer is installed from elsewhere, so a program can run without one.
    if (writer == nullptr)
        throw QSException("RTF cannot be written: this program has no RTF writer", 0);
    QSMultiPageText& text = *GetText();
    const QSGenericRange<int> whole{0, text.GetTextLength()};
    const std::unique_ptr<QSRozavScrapText> scrap =
        text.GetScrapper().MakeScrap(QSRangeSpec(whole), kRestyle);
    scrap->SetSourceRange(&text, whole, false);
    // The paper size is converted from inches to points; the margins are passed on as they are.
    const QSRTFPage page{QSInchesToPoints(text.GetPaperWidth()),
                         QSInchesToPoints(text.GetPaperHeight()), text.GetTopMargin(),
                         text.GetBottomMargin()};
    const std::string rtf = writer->MakeRTFFromScrap(*scrap, page);
    if (rtf.empty())
        throw QSException("RTF cannot be written: the RTF writer made nothing of the text", 0);
    GetStream().WriteBytes(rtf.data(), static_cast<int>(rtf.size()));
    // Matches the action count of 1, so the progress stands at its end when false stops the run.
    position = 1;
    return false;
}
