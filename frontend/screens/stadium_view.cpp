/*
 * Takes the front end into the view of a park and back. The caller sets g_StadiumReturnCode before
 * StadiumView_Start; afterwards Frontend_ReturnFromStadiumView consumes the code and runs the
 * screen it names.
 */
#include "frontend/screens/stadium_view.h"

#include "core/game_state.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/host.h"
#include "frontend/screens/game_settings.h"
#include "frontend/screens/home_stadiums.h"
#include "platform/debug.h"

int32_t g_StadiumReturnCode = STADIUM_RETURN_NONE;
int (*g_StadiumReturnDerbySetup)() = nullptr;

int StadiumView_Start(int park) {
  Frontend_Leave(FRONTEND_LEAVE_GAME);
  if (g_Game != nullptr) g_Game->park.stadiumIndex = park;
  Frontend_DisableMenuBar();
  if (FrontendHost_EnterStadiumView(park) == 1) return 1;
  Debug_Print("stadium view: park %d could not be shown\n", park);
  return 0;
}

int Frontend_ReturnFromStadiumView() {
  // Copied and cleared before a screen opens: that screen runs inside this call and may set the
  // code for another view, which a later clear would wipe out.
  const int code = g_StadiumReturnCode;
  g_StadiumReturnCode = STADIUM_RETURN_NONE;
  Frontend_StartMenuMusic();
  Frontend_EnableMenuBar();
  switch (code) {
    case STADIUM_RETURN_SETTINGS:
    case STADIUM_RETURN_SETTINGS_NETWORK: {
      // A network set-up's settings come back as the modal screen too: the
      // toolkit runs every screen in its own modal loop.
      Frontend_SetMode(FRONTEND_MODE_SETUP);
      CGameSettings_Dialog settings;
      // Blocks until the player closes the screen, so the 1 is returned only then.
      settings.DoModal();
      return 1;
    }
    case STADIUM_RETURN_DERBY_SETUP:
      Frontend_SetMode(FRONTEND_MODE_MAIN);
      // The mode has already changed to main at this point, even when nothing is installed to
      // reopen.
      if (g_StadiumReturnDerbySetup == nullptr) return 0;
      g_StadiumReturnDerbySetup();
      return 1;
    case STADIUM_RETURN_HOME_STADIUMS: {
      Frontend_SetMode(FRONTEND_MODE_SEASON_HUB);
      CHomeStadiums_Dialog stadiums;
      stadiums.DoModal();
      return 1;
    }
    default:
      return 0;
  }
}
