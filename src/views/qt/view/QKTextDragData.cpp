/*
 * Answers a drop target's questions about which formats a drag offers and hands over the content
 * for the one it picks. The results are kept in mutable optionals because Qt asks through const
 * methods: an unset one has not been asked for yet, and an empty one was asked for and gave
 * nothing. The builders read the view's text at the moment of the first request, not when the drag
 * starts.
 */
#include "views/qt/view/QKTextDragData.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "core/textstreams/QSLogStream.h"
#include "core/ui/QSClipboardImp.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/tags/QSTagManager.h"
#include "script/tags/QSTagsDataStream.h"
#include "script/text/QSSPText.h"
#include "text/qt/QKClipboardFormats.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/view/QKRozavTextView.h"

namespace {
// A dragged scrap is cleared of its adornment style, as a copied one is.
constexpr bool kRestyle = true;

QSFourCharCode TagsType() {
    return QSFourCharCode(std::string(QSTagsDataStream::kClipboardType));
}
} // namespace

QKTextDragData::QKTextDragData(QKRozavTextView* source, const QSGenericRange<int>& dragSelection)
    : mSource(source), mDragSelection(dragSelection) {}

QStringList QKTextDragData::formats() const {
    QStringList formats = {QKClipboardFormatOf(kQSRozavScrapClipboardType),
                           QKClipboardFormatOf(kQSPlainTextClipboardType)};
    // The tags cannot wait for retrieveData, because their format is listed only when there are
    // bytes to give.
    if (!mTags)
        mTags = MakeTagsBytes();
    if (!mTags->isEmpty())
        formats.push_back(QKClipboardFormatOf(TagsType()));
    return formats;
}

// Goes through formats(), so even a question about plain text builds the tags the first time.
bool QKTextDragData::hasFormat(const QString& format) const {
    return formats().contains(format);
}

QByteArray QKTextDragData::MakeScrapBytes() const {
    const std::shared_ptr<QSRozavText> text = mSource ? mSource->rozavText() : nullptr;
    if (!text)
        return {};
    // Asked for by the desktop's drag machinery: a scrap that cannot be made is no scrap.
    try {
        const std::unique_ptr<QSRozavScrapText> scrap =
            text->GetScrapper().MakeScrap(QSRangeSpec(mDragSelection), kRestyle);
        QSMemObject data(0, 256);
        {
            // The inner scope destroys the stream before the bytes are read, so nothing it might
            // still hold is missed.
            QSOStream stream(&data);
            stream.WriteObject(*scrap);
        }
        return QByteArray(data.GetData(), data.GetLength());
    } catch (const std::exception& failure) {
        QSLog(std::string("The dragged text's scrap could not be made: ") + failure.what());
        // The empty result is cached like any other, so a failed scrap is not tried again during
        // this drag.
        return {};
    }
}

QString QKTextDragData::MakePlainText() const {
    const std::shared_ptr<QSRozavText> text = mSource ? mSource->rozavText() : nullptr;
    return text ? QString::fromStdString(text->GetText(qs::textinterface::range::SELECTION, 0))
                : QString();
}

QByteArray QKTextDragData::MakeTagsBytes() const {
    const std::shared_ptr<QSRozavText> text = mSource ? mSource->rozavText() : nullptr;
    auto* script = dynamic_cast<QSSPText*>(text.get());
    if (script == nullptr || script->GetScript() == nullptr)
        return {};
    try {
        QSTagsDataStream tags(script->GetScript()->GetTagManager());
        tags.AddRange(*script, mDragSelection);
        if (tags.IsEmpty())
            return {};
        QSMemObject data(0, 256);
        {
            QSOStream stream(&data);
            stream.WriteObject(tags);
        }
        // QByteArray copies the bytes, so they outlive the local memory object.
        return QByteArray(data.GetData(), data.GetLength());
    } catch (const std::exception& failure) {
        QSLog(std::string("The dragged text's tags could not be written: ") + failure.what());
        return {};
    }
}

QVariant QKTextDragData::retrieveData(const QString& format, QMetaType type) const {
    if (format == QKClipboardFormatOf(TagsType())) {
        // A target may ask for the tags without having called formats() first.
        if (!mTags)
            mTags = MakeTagsBytes();
        return *mTags;
    }
    if (format == QKClipboardFormatOf(kQSRozavScrapClipboardType)) {
        if (!mScrap)
            mScrap = MakeScrapBytes();
        return *mScrap;
    }
    if (format != QKClipboardFormatOf(kQSPlainTextClipboardType))
        return QMimeData::retrieveData(format, type);
    if (!mPlainText)
        mPlainText = MakePlainText();
    // Plain text goes out as UTF-8 when bytes are wanted, so "é" becomes two bytes; other requests
    // get the string itself.
    if (type.id() == QMetaType::QByteArray)
        return mPlainText->toUtf8();
    return *mPlainText;
}
