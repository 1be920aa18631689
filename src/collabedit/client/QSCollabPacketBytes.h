// The byte form in which the client publishes a collaboration packet and reads one received: the
// type name's length (1 byte) and bytes, the destination's low byte, the payload's length (8
// bytes, most significant first) and bytes. A published packet carries one more 0 byte, which a
// reader ignores.
//
// A reader refuses, with a QSException "Corrupted packet", input shorter than the lengths it
// declares (and empty input); it allocates nothing the input does not hold.
#pragma once

#include "core/collab/QSCollabPacket.h"

#include <cstdint>
#include <string>
#include <vector>

std::vector<std::uint8_t> WritePacket(const QSCollabPacket& packet);
QSCollabPacket ReadPacket(const std::vector<std::uint8_t>& bytes);
std::string GetPacketAsString(const QSCollabPacket& packet);
QSCollabPacket ReadPacketFromString(const std::string& bytes);
