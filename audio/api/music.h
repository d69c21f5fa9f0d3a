// The menu-music stream of the front end. Long loads call
// Audio_ServiceMusic between records so that the music keeps playing; until
// the sound engine exists there is no stream and the call does nothing.
#pragma once

void Audio_ServiceMusic();
