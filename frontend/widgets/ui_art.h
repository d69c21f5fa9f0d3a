// The toolkit's pictures by resource id ("Art/Frontend/<id>.bmp", as the
// data kit writes them), read once and kept until Ui_ReleaseArt, and the
// one-message rule for what is missing: a missing or damaged picture or
// template is reported once per name on standard error, and the screen goes
// on without it (Ui_GetBitmap answers null and painters draw nothing).
#pragma once

#include "core/bitmap.h"

// The picture of a resource id, or null when it is missing or damaged
// (reported once). Ids of 0 or less are "none" and report nothing.
const Bitmap* Ui_GetBitmap(int id);
// Frees every picture kept (and forgets which were reported).
void Ui_ReleaseArt();
// Reports a missing or damaged piece once: "<what>: <why>; <consequence>"
// on standard error the first time that what is reported; 1 when this call
// wrote the line.
int Ui_ReportOnce(const char* what, const char* why, const char* consequence);
// How many lines Ui_ReportOnce wrote since Ui_ReleaseArt (tests).
int Ui_ReportCount();
