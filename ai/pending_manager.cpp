#include "ai/pending_manager.h"

// Until built: no pickoff throw is counted.
int Runner_GetPickoffThrows(int base) {
  (void)base;
  return 0;
}
