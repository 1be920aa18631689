/*
 * Builds an empty engine text without undo manager, event target or change tracker, then gives its
 * selection the attribute font, with notification.
 */
#include "enginetext/text/QSRozavAttributeTextFactory.h"

#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSAttributeTextFont.h"
#include "text/ranges/QSRangeConstants.h"

std::shared_ptr<QSRozavText> QSRozavAttributeTextFactory::CreateText() {
    auto text = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    text->ApplyFontSpec(QSGetAttributeTextFontDesc(), qs::textinterface::range::SELECTION, true);
    return text;
}
