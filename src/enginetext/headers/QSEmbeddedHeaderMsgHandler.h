// How a header or footer text being edited answers the engine about its dynamic labels: each
// label takes the room of its name in the font it stands in, and is drawn as that name in a
// light frame, so the writer sees where the page number, date or file name will go. Other
// objects keep the plain text's answers. The page's own drawing puts the values in their place.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "enginetext/text/QSEmbeddedRefMsgHandler.h"
#include "text/formats/QSFontSpec.h"

#include <map>

class QSEmbeddedHeaderMsgHandler : public QSEmbeddedRefMsgHandler {
protected:
    void Measure(QSRozavText& text, const QSRozavEmbeddedRef& object,
                 const QSEmbedMessage& message) override;
    void Draw(QSRozavText& text, const QSRozavEmbeddedRef& object, const QSGenericRect<int>& frame,
              const QSEmbedMessage& message) override;

private:
    // The font each label was last measured in, so that it is drawn in the same one.
    std::map<mem_reference, QSFontSpec> mFonts;
};
