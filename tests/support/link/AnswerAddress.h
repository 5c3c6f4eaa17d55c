#pragma once
// The header of a station's answer to a request, as the stations write it.
#include <cstdint>

#include "link/Commands.h"
#include "link/Packet.h"

namespace orvane {

// Addresses `answer` as the answer to `request`: the same system, to the PC
// from the request's first hop, originated by the request's destination,
// with the request's code + 0x80. Result, flags and block are left alone.
inline void AddressAsAnswer(clsCore_Packet& answer, const clsCore_Packet& request) {
  answer.SetSystemID(request.SystemID());
  answer.SetReceiverID(kPcAddress);
  answer.SetSenderID(request.ReceiverID());
  PacketRoute route;
  route.fill(kRouteEnd);
  route[0] = static_cast<uint8_t>(request.GetDestID());
  route[1] = kPcAddress;
  answer.SetRouteID(route);
  answer.SetCommandResponse(AnswerCode(request.CommandResponse()));
}

}  // namespace orvane
