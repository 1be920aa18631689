// A scene's summary as an embedded object of kind 7: the form in which a summary rides in the
// script text through a binary document stream. It takes no room and draws nothing.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "text/textinterface/QSEmbeddedRef.h"

#include <string>

class QSSceneSummaryEmbedRef : public QSEmbeddedRef {
public:
    // The bytes written after the summary, all zero.
    static constexpr int kReservedBytes = 44;

    explicit QSSceneSummaryEmbedRef(std::string summary);
    // The summary an engine embed record holds; "Corrupted file" when its data holds none.
    explicit QSSceneSummaryEmbedRef(mem_reference embed);

    const std::string& GetSummary() const { return mSummary; }

    // The kind, two values (64-bit from version 10, 32-bit before; the second for kinds above
    // 6 only) and the summary, whose length must fit in the bytes left.
    void Read(QSIStream& stream) override;
    // The kind and two 64-bit zeros, the summary, then the reserved bytes: 68 bytes and the
    // summary's.
    void Write(QSOStream& stream) const override;

private:
    std::string mSummary;
};
