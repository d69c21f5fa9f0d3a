// Field markers: the landing marker of a batted ball, the ball's trail and
// the strike-zone outline, switched by the camera scripts, the replay and
// the between-pitch hot keys.
//
// Until the markers are built, every call does nothing.
#pragma once

void Marker_ShowLanding();
void Marker_HideLanding();
void Marker_ResetTrail();
void Marker_HideTrail();
void Marker_UpdateTrail();
void Marker_ToggleLanding();
void Marker_ToggleStrikeZone();
