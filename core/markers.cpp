#include "core/markers.h"

void Marker_ShowLanding() {}

void Marker_HideLanding() {}

void Marker_ResetTrail() {}

void Marker_HideTrail() {}

void Marker_UpdateTrail() {}

void Marker_ToggleLanding() {}

void Marker_ToggleStrikeZone() {}
