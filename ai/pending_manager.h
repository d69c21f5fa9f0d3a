// Calls the manager makes into modules still being written elsewhere, with
// their least behaviour until those modules provide them.
#pragma once

// The pickoff throws to base 1-3 during the current at-bat.
// Until built: 0 for every base.
int Runner_GetPickoffThrows(int base);
