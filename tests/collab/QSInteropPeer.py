"""An independent WAMP peer for the interoperability test: joins realm1 over TLS RawSocket with
MessagePack, calls both service procedures, prints what it got, publishes one packet into the
room and prints the first packet another writer publishes there.

usage: QSInteropPeer.py PORT AUTHORITY_PEM ROOM PACKET_HEX
"""
import asyncio
import ssl
import sys

from autobahn.asyncio.wamp import ApplicationRunner, ApplicationSession
from autobahn.asyncio.rawsocket import WampRawSocketClientProtocol
from autobahn.wamp.types import PublishOptions

# Debian's autobahn 22.7 reads transport details that its RawSocket client never sets.
if not hasattr(WampRawSocketClientProtocol, "transport_details"):
    WampRawSocketClientProtocol.transport_details = None

PORT, AUTHORITY, ROOM, PACKET = sys.argv[1], sys.argv[2], sys.argv[3], bytes.fromhex(sys.argv[4])
TOPIC = "com.quillstone.collab.private." + ROOM


class Peer(ApplicationSession):
    async def onJoin(self, details):
        room = await self.call("com.quillstone.collab.get_room_id")
        alive = await self.call("com.quillstone.collab.still_there")
        print("room", len(room), "alive", alive, flush=True)
        received = asyncio.get_event_loop().create_future()

        def on_event(*args, **kwargs):
            if not received.done():
                received.set_result(args[0])

        await self.subscribe(on_event, TOPIC)
        print("ready", flush=True)
        # The other writer publishes once it has read "ready"; ours goes out meanwhile too.
        self.publish(TOPIC, PACKET, options=PublishOptions(exclude_me=True))
        packet = await asyncio.wait_for(received, 20)
        print("got", bytes(packet).hex(), flush=True)
        self.leave()

    def onDisconnect(self):
        asyncio.get_event_loop().stop()


context = ssl.create_default_context(cafile=AUTHORITY)
ApplicationRunner("rss://localhost:" + PORT, "realm1", ssl=context,
                  serializers=None).run(Peer)
