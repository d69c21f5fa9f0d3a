/*
 * Checks the shared frontend mode's starting value and its setter, then restores exhibition for
 * later tests.
 */
#include "frontend/frontend_mode.h"

#include <gtest/gtest.h>

namespace {

TEST(FrontendMode, DefaultsToExhibitionAndKeepsWhatIsSet) {
  EXPECT_EQ(Frontend_GetMode(), FRONTEND_MODE_EXHIBITION);
  Frontend_SetMode(FRONTEND_MODE_SEASON);
  EXPECT_EQ(Frontend_GetMode(), FRONTEND_MODE_SEASON);
  Frontend_SetMode(FRONTEND_MODE_EXHIBITION);
}

}  // namespace
