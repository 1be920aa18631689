#include "document/QSRTDocument.h"

#include "enginetext/paragraphdata/QSParagraphDataMgr.h"
#include "enginetext/paragraphdata/QSTextParagraphRun.h"
#include "enginetext/text/QSRozavText.h"

QSRTDocument::QSRTDocument(QSPlatformDocument* platformDocument)
    : QSRozavDocument(platformDocument) {
    auto runs = std::make_shared<QSParagraphDataMgr<QSTextParagraphRun>>();
    runs->SetText(GetRozavText().get());
    GetRozavText()->SetParagraphDataMgr(std::move(runs));
}
