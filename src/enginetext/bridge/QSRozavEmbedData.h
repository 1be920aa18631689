// The data of an embedded object as the engine keeps it: the bytes of a framed stream object
// in an engine memory reference.
#pragma once

#include "engine/memory/PgEngineMemory.h"

class QSStreamObject;

// A new reference of byte records that the caller disposes.
[[nodiscard]] mem_reference NewRozavMemoryFromObject(const QSStreamObject& object);
// Reads the object back as a stream of the object's own stream version would.
void ReadEmbedData(QSStreamObject& object, mem_reference data);
// The data of an embed record that holds an object of the program (user data with bytes); null
// for any other record, and for none.
mem_reference GetProgramData(mem_reference embed);
