/*
 * Saves and restores how a text was being viewed. The file holds the zoom as a percentage and the
 * text holds it as a scale, where 1000 is 100 %, so QSZoomUtils converts in both directions. Read
 * sets zoom, selection and invisibles on both of its paths, from the element or from fixed
 * defaults.
 */
#include "xml/nodes/QSXMLTextStateNode.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "core/ui/QSZoomUtils.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/QSTextInterface.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"

#include <string>

namespace {

constexpr const char* kElement = "TextState";
constexpr int kFullScale = 1000;

} // namespace

void QSXMLTextStateNode::Write() {
    QSXMLNewNode element(mXML, kElement);
    element.SetIntAttribute("Scaling", QSZoomUtils::ScaleToPercent(mText.GetScaling()));
    // The symbolic selection is resolved to positions first, since the file needs plain numbers.
    const QSGenericRange<int> selection = mText.ResolveRange(qs::textinterface::range::SELECTION);
    element.SetAttribute("Selection", QSXMLUtils::PairToText({selection.start, selection.end}));
    element.SetAttribute("ShowInvisibles", QSXMLUtils::BoolToText(mText.AreInvisiblesShown()));
}

void QSXMLTextStateNode::Read() {
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid()) {
        mText.SetScaling(kFullScale);
        mText.SetSelectionRange(qs::textinterface::range::START_OF_DOCUMENT, false);
        mText.SetShowInvisibles(false);
        return;
    }
    const int percent = QSStringUtils::ToInt(element.GetAttribute("Scaling"));
    // ToInt gives -1 for a text without a number, so an unreadable "Scaling" means full scale and
    // -1 is not converted.
    mText.SetScaling(percent == -1 ? kFullScale : QSZoomUtils::PercentToScale(percent));
    // The text cuts a selection beyond its end to the end.
    const std::pair<int, int> selection =
        QSXMLUtils::PairFromText(element.GetAttribute("Selection"));
    mText.SetSelectionRange(QSRangeSpec(selection.first, selection.second), false);
    // Posted once the selection is set, so that an observer asking the text finds the new one.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kSelectionChanged,
                                                      &mText);
    // Older files wrote the word in other cases.
    mText.SetShowInvisibles(
        QSStringUtils::EqualsNoCase(element.GetAttribute("ShowInvisibles"), "Yes"));
}
