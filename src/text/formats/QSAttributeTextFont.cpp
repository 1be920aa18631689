/*
 * Builds the description in the initialiser of a local static, so it is made once even when
 * threads race, and callers share one object by reference.
 */
#include "text/formats/QSAttributeTextFont.h"

#include "core/prefs/QSColor.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSFontSpec.h"

const QSFontDesc& QSGetAttributeTextFontDesc() {
    static const QSFontDesc desc = [] {
        QSFontSpec spec;
        spec.SetName("Arial");
        spec.SetSize(12);
        spec.SetStyle(0);
        spec.SetTextColor(QSColor::Black());
        spec.SetBackgroundColor(QSColor::White());
        return QSFontDesc(spec);
    }();
    return desc;
}
