/*
 * Fills one constant driver table with stubs that do nothing: those with a result answer 0,
 * failure or nothing waiting.
 */
#include "platform/net_driver.h"

namespace {

int NullHost(int) { return 0; }

int NullJoin(const char*, int) { return 0; }

int NullSend(const void*, int, int) { return 0; }

int NullReceive(void*, int) { return 0; }

void NullClose() {}

const NetDriver kNull = {"null", NullHost, NullJoin, NullSend, NullReceive, NullClose};

}  // namespace

const NetDriver* NetDriver_Null() { return &kNull; }
