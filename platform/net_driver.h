// The network transport between the two machines of a network game. One
// machine hosts and the other joins it; messages then go either way, each
// sent guaranteed (delivered once, in order) or unguaranteed (may be lost,
// for what the next message makes stale anyway).
//
// The null driver has no peer: hosting and joining fail, nothing is sent and
// nothing arrives.
#pragma once

enum { NET_DRIVER_UNGUARANTEED = 0, NET_DRIVER_GUARANTEED = 1 };

struct NetDriver {
  const char* name;
  // Waits for a peer on the port: 1 once one is there, else 0.
  int (*Host)(int port);
  // Joins the host at address ("name" or "a.b.c.d") and port: 1, or 0.
  int (*Join)(const char* address, int port);
  // Sends size bytes, NET_DRIVER_GUARANTEED or not: 1 when on its way, else 0.
  int (*Send)(const void* data, int size, int guaranteed);
  // The next message that arrived into out (capacity bytes): its size, 0
  // when none waits, -1 when it does not fit (it is dropped).
  int (*Receive)(void* out, int capacity);
  // Leaves the game; harmless when there is none.
  void (*Close)();
};

// The null driver: "null".
const NetDriver* NetDriver_Null();
