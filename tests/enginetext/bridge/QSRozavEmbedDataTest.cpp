/*
 * Copies a font spec with mostly distinct field values into engine memory and back; the copy is
 * compared after that memory is disposed.
 */
#include "enginetext/bridge/QSRozavEmbedData.h"

#include "text/formats/QSFontSpec.h"

#include <gtest/gtest.h>

TEST(QSRozavEmbedData, AnObjectRoundTripsThroughEngineMemory) {
    const QSFontSpec written("Courier Quillstone", 14, int(QSFontSpec::kBold), QSColor(1, 2, 3),
                             QSColor::White(), 4, 5, 6, 7, 8, 9, 10);
    mem_reference data = NewRozavMemoryFromObject(written);
    QSFontSpec read;
    ReadEmbedData(read, data);
    PgEngineDisposeMemory(data);
    EXPECT_EQ(read, written);
}
