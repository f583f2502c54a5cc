/*
 * Feeds one input to two lobby readers in two pieces, a third and then the rest, so a message can
 * arrive broken.
 */
#include "fuzz/fuzz.h"
#include "game/net/lobby/lobby_requests.h"

namespace skerry::game {

void fuzz(ByteSpan input) {
    Log::printFrom(LogKind::Error);
    TCPRequestGetRoomsList list;
    TCPRequestWaitingForServer waiter;
    for (const ByteSpan piece : {input.first(input.size() / 3), input.subspan(input.size() / 3)}) {
        list.onDataReceived(piece);
        waiter.onDataReceived(piece);
    }
}

}  // namespace skerry::game
