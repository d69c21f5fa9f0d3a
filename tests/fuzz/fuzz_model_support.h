// What the model harnesses share: a back-end that accepts every call and
// draws nothing, and a view that sees the model's neighbourhood, so that
// whatever a reader accepts is also drawn once.
#pragma once

struct ModelObject;

// Installs the silent back-end and a view looking at the origin.
void FuzzModel_Begin();
// Draws the model at detail levels 0..3 (those that are loaded), mirrored
// and not, with its shadow on.
void FuzzModel_DrawAll(ModelObject* model);
