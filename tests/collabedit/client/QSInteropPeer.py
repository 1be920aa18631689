"""An independent WAMP peer for the interoperability test: joins realm1 over TLS RawSocket with
MessagePack, calls both service procedures, prints what it got, publishes one packet into the
room and prints the first packet another writer publishes there; then tries the rest of the
basic profile (an acknowledged publication, unsubscribing, a registration, leaving) and prints
how the router answered each. Its own lines begin with "= ".

usage: QSInteropPeer.py PORT AUTHORITY_PEM ROOM PACKET_HEX
"""
import asyncio
import ssl
import sys

from autobahn.asyncio.wamp import ApplicationRunner, ApplicationSession
from autobahn.asyncio.rawsocket import WampRawSocketClientProtocol
from autobahn.wamp.exception import ApplicationError
from autobahn.wamp.types import PublishOptions

# Debian's autobahn 22.7 reads transport details that its RawSocket client never sets.
if not hasattr(WampRawSocketClientProtocol, "transport_details"):
    WampRawSocketClientProtocol.transport_details = None

PORT, AUTHORITY, ROOM, PACKET = sys.argv[1], sys.argv[2], sys.argv[3], bytes.fromhex(sys.argv[4])
TOPIC = "com.quillstone.collab.private." + ROOM


def say(*words):
    print("=", *words, flush=True)


class Peer(ApplicationSession):
    async def onJoin(self, details):
        room = await self.call("com.quillstone.collab.get_room_id")
        alive = await self.call("com.quillstone.collab.still_there")
        say("room", len(room), "alive", alive)
        received = asyncio.get_event_loop().create_future()

        def on_event(*args, **kwargs):
            if not received.done():
                received.set_result(args[0])

        subscription = await self.subscribe(on_event, TOPIC)
        say("ready")
        # The other writer publishes once it has read "ready"; ours goes out meanwhile too.
        self.publish(TOPIC, PACKET, options=PublishOptions(exclude_me=True))
        packet = await asyncio.wait_for(received, 20)
        say("got", bytes(packet).hex())

        publication = await self.publish(TOPIC, PACKET,
                                         options=PublishOptions(acknowledge=True, exclude_me=True))
        say("published", type(publication.id).__name__)
        await subscription.unsubscribe()
        say("unsubscribed", subscription.active)
        try:
            await self.register(lambda: None, "com.example.peer.procedure")
            say("registered")
        except ApplicationError as refused:
            say("register refused", refused.error)
        self.leave()

    def onLeave(self, details):
        say("left", details.reason)
        self.disconnect()

    def onDisconnect(self):
        asyncio.get_event_loop().stop()


context = ssl.create_default_context(cafile=AUTHORITY)
ApplicationRunner("rss://localhost:" + PORT, "realm1", ssl=context,
                  serializers=None).run(Peer)
