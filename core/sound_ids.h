// The sound table numbers: the 28 tables under "Sounds/" in the order of the
// sound engine's descriptor table (audio/). The game, the presentation, the
// data kit and the tests name a table by these, so a number lives only here.
// The samples each table holds are named below their table as they are
// given names; a sample's number is its place in the table's file.
#pragma once

enum SoundTableId {
  SOUND_TABLE_MENU_SFX = 0,
  SOUND_TABLE_MENU_MUSIC = 1,
  SOUND_TABLE_SAMPLE_UMPIRE = 2,
  SOUND_TABLE_SAMPLE_SFX = 3,
  SOUND_TABLE_SAMPLE_ANNOUNCER = 4,
  SOUND_TABLE_SAMPLE_CROWD = 5,
  SOUND_TABLE_SAMPLE_VENDOR = 6,
  SOUND_TABLE_SAMPLE_STADIUM_ANNOUNCER = 7,
  SOUND_TABLE_GAME_SFX = 8,
  SOUND_TABLE_CROWD_GENERAL = 9,
  SOUND_TABLE_CROWD_AMBIENT = 10,
  SOUND_TABLE_CROWD_HECKLERS = 11,
  SOUND_TABLE_CROWD_VENDORS = 12,
  SOUND_TABLE_CROWD_ORGAN = 13,
  SOUND_TABLE_CROWD_STADIUM = 14,
  SOUND_TABLE_CROWD_FN_POSITIVE = 15,
  SOUND_TABLE_CROWD_FN_NEGATIVE = 16,
  SOUND_TABLE_UMPIRE_CALLS = 17,
  SOUND_TABLE_ANNOUNCER_GENERIC = 18,
  SOUND_TABLE_ANNOUNCER_TEAM_NAMES = 19,
  SOUND_TABLE_LONG_DEMO_NAMES = 20,
  SOUND_TABLE_SHORT_DEMO_NAMES = 21,
  SOUND_TABLE_ANNOUNCER_INTRO_STREAMS = 22,
  SOUND_TABLE_ANNOUNCER_HRC = 23,
  SOUND_TABLE_STADIUM_ANNOUNCER = 24,
  SOUND_TABLE_DEMO_NAMES = 25,
  SOUND_TABLE_NEAR_AIRPORT = 26,
  SOUND_TABLE_CREDITS_AUDIO = 27,
  SOUND_TABLE_COUNT = 28,
};

// MenuSFX: the front end's and the in-game menus' clicks.
enum {
  SOUND_MENU_MOVE = 0,    // hover or cursor move
  SOUND_MENU_BACK = 1,    // a soft step back
  SOUND_MENU_SELECT = 2,  // click or select
  SOUND_MENU_REFUSE = 3,  // refused or closed
  SOUND_MENU_SFX_COUNT = 4,
};

// MenuMusic: the front end's music, one looped piece.
enum { SOUND_MENU_MUSIC = 0, SOUND_MENU_MUSIC_COUNT = 1 };

// The preference samples (tables 2-7): each holds the one sample its slider
// plays while it moves.
enum { SOUND_PREFERENCE_SAMPLE = 0, SOUND_PREFERENCE_SAMPLE_COUNT = 1 };

// GameSfx: the ballgame's effects.
enum {
  SOUND_GAME_BAT_BELOW_50 = 0,  // bat contact by launch speed, ft/s
  SOUND_GAME_FOUL_TIP = 1,
  SOUND_GAME_BAT_BELOW_70 = 2,
  SOUND_GAME_BAT_BELOW_85 = 3,
  SOUND_GAME_BAT_BELOW_100 = 4,
  SOUND_GAME_BAT_BELOW_115 = 5,
  SOUND_GAME_BAT_BELOW_130 = 6,
  SOUND_GAME_BAT_HARDEST = 7,
  SOUND_GAME_MITT_SOFT = 8,  // the catcher's mitt: up to 80 mph, to 90, faster
  SOUND_GAME_MITT = 9,
  SOUND_GAME_MITT_HARD = 10,
  SOUND_GAME_CATCH_SOFT = 11,
  SOUND_GAME_CATCH_HARD = 12,
  SOUND_GAME_LANDING = 13,
  SOUND_GAME_WALL = 14,
  SOUND_GAME_FOOTSTEPS = 15,
  SOUND_GAME_HIT_BATTER = 16,
  SOUND_GAME_FOOTSTEPS_FAST = 17,
  SOUND_GAME_RUNNER_TURN = 18,
  SOUND_GAME_SLIDE = 19,
  SOUND_GAME_SWING = 20,
  SOUND_GAME_RELEASE = 21,
  SOUND_GAME_GRUNT = 22,
  SOUND_GAME_IDLE = 23,             // the batter taps the plate
  SOUND_GAME_HIT_BATTER_CRY = 24,   // 24..33: the batter's cries
  SOUND_GAME_HIT_BATTER_CRIES = 10,
  SOUND_GAME_GUESS_ACCEPTED = 34,
  SOUND_GAME_SFX_COUNT = 35,
};

// CrowdGeneral: the crowd's reactions to plays, 34 of them at their fixed
// playing lengths; the hit batter draws 9 or 10.
enum {
  SOUND_CROWD_GASP = 9,
  SOUND_CROWD_ROAR = 10,
  SOUND_CROWD_REACTION_COUNT = 34,
};

// CrowdAmbient: eight looping beds of crowd noise, calm to wild; the game
// opens on the pair 3 and 4.
enum {
  SOUND_CROWD_BED_CALMEST = 0,
  SOUND_CROWD_BED_OPENING_LEFT = 3,
  SOUND_CROWD_BED_OPENING_RIGHT = 4,
  SOUND_CROWD_BED_WILDEST = 7,
  SOUND_CROWD_BED_COUNT = 8,
};

// CrowdHecklers: 147 single voices from the stands, in groups by the moment
// they answer (the first sample of each group and how many it holds); the
// numbers between the groups are spare shouts. 146 is the special heckler.
enum {
  SOUND_HECKLE_LATE_LEAD_ANSWER = 0,  // a home run against, late, with the visitors ahead
  SOUND_HECKLE_STEAL_AGAIN_AGAINST = 1,  // the visitors steal again
  SOUND_HECKLE_HOME_RUN_AGAINST = 2,  // a visitors' home run
  SOUND_HECKLE_HOME_RUN_AGAINST_COUNT = 4,
  SOUND_HECKLE_DEEP_BALL = 6,  // a home batter's ball deep in the field
  SOUND_HECKLE_DEEP_BALL_COUNT = 2,
  SOUND_HECKLE_STEAL_AGAIN = 9,  // a home runner steals again
  SOUND_HECKLE_STEAL_AGAIN_COUNT = 2,
  SOUND_HECKLE_SWUNG_AT_THAT = 11,  // a visitor's swing at a bad pitch
  SOUND_HECKLE_RUNNER_ON_THIRD = 13,  // a home runner on third
  SOUND_HECKLE_RUNNER_ON_THIRD_COUNT = 2,
  SOUND_HECKLE_LUCKY_GLOVE = 15,  // a visiting fielder's catch
  SOUND_HECKLE_LUCKY_GLOVE_COUNT = 2,
  SOUND_HECKLE_INTENTIONAL_WALK = 17,  // a home batter walked on purpose
  SOUND_HECKLE_INTENTIONAL_WALK_COUNT = 3,
  SOUND_HECKLE_UMPIRE = 20,  // a close call or a close take
  SOUND_HECKLE_UMPIRE_COUNT = 7,
  SOUND_HECKLE_HOME_RALLY = 28,  // the home side's rally
  SOUND_HECKLE_HOME_RALLY_COUNT = 16,
  SOUND_HECKLE_LAST_CHANCE = 45,  // the home side's last chance, and the game's start
  SOUND_HECKLE_LAST_CHANCE_COUNT = 10,
  SOUND_HECKLE_VISITORS = 56,  // the visitors at the game's start
  SOUND_HECKLE_VISITORS_COUNT = 16,
  SOUND_HECKLE_STRIKE_HIM_OUT = 73,  // a dangerous visitor up
  SOUND_HECKLE_STRIKE_HIM_OUT_COUNT = 2,
  SOUND_HECKLE_PITCH = 75,  // a pitch to a visitor
  SOUND_HECKLE_PITCH_COUNT = 4,
  SOUND_HECKLE_STRIKEOUT = 80,  // a visitor struck out
  SOUND_HECKLE_STRIKEOUT_COUNT = 16,
  SOUND_HECKLE_SWING_THE_BAT = 97,  // a home batter taking pitches
  SOUND_HECKLE_SWING_THE_BAT_COUNT = 3,
  SOUND_HECKLE_PITCHER_DONE = 100,  // the home pitcher hit hard
  SOUND_HECKLE_PITCHER_DONE_COUNT = 10,
  SOUND_HECKLE_GAME_OVER = 111,  // the visitors' last chance
  SOUND_HECKLE_GAME_OVER_COUNT = 3,
  SOUND_HECKLE_POP_UP = 115,  // a pop-up coming down
  SOUND_HECKLE_POP_UP_COUNT = 3,
  SOUND_HECKLE_DOUBLE_PLAY = 119,  // two visitors out on a play
  SOUND_HECKLE_DOUBLE_PLAY_COUNT = 3,
  SOUND_HECKLE_BIG_CHANCE = 122,  // a big home chance
  SOUND_HECKLE_BIG_CHANCE_COUNT = 2,
  SOUND_HECKLE_HOLD_THEM = 126,  // the visitors scoring in a close game
  SOUND_HECKLE_HOLD_THEM_COUNT = 6,
  SOUND_HECKLE_NO_SWING = 133,  // a home batter's called strike without a swing
  SOUND_HECKLE_NO_SWING_COUNT = 3,
  SOUND_HECKLE_HIT_IT_OUT = 136,  // a slugger of the home side up
  SOUND_HECKLE_HIT_IT_OUT_COUNT = 2,
  SOUND_HECKLE_GO = 138,  // a home batter's ball into the far field
  SOUND_HECKLE_STEAL = 144,  // a steal worth a shout
  SOUND_HECKLE_SPECIAL = 146,
  SOUND_HECKLE_COUNT = 147,
};

// CrowdVendors: 77 calls, then 11 answers from the stands.
enum { SOUND_VENDOR_CALLS = 77, SOUND_VENDOR_ANSWER_FIRST = 77, SOUND_VENDOR_COUNT = 88 };

// CrowdOrgan: six riffs by leverage (4 also after a triple play), the
// derby's and the game's pre-game pieces.
enum {
  SOUND_ORGAN_RIFF_FIRST = 0,
  SOUND_ORGAN_RIFF_LAST = 5,
  SOUND_ORGAN_TRIPLE_PLAY = 4,
  SOUND_ORGAN_DERBY_INTRO = 6,
  SOUND_ORGAN_GAME_INTRO = 7,
  SOUND_ORGAN_GAME_INTRO_ALT = 8,
  SOUND_ORGAN_COUNT = 9,
};

// CrowdStadium: a park's own sounds; 0 plays on a home-team home run.
enum { SOUND_STADIUM_HOME_RUN = 0, SOUND_STADIUM_BELL = 1, SOUND_STADIUM_COUNT = 2 };

// CrowdFNPositive / CrowdFNNegative: the crowd chanting a first name; a jeer.
enum { SOUND_CHANT_COUNT = 22, SOUND_JEER_COUNT = 1 };

// UmpireCalls.
enum {
  SOUND_UMPIRE_PLAY_BALL = 0,
  SOUND_UMPIRE_BALL = 1,
  SOUND_UMPIRE_STRIKE = 2,
  SOUND_UMPIRE_STRIKE_EMPHATIC = 3,
  SOUND_UMPIRE_TAKE_BASE = 4,
  SOUND_UMPIRE_STRIKE_THREE = 5,
  SOUND_UMPIRE_SAFE = 6,
  SOUND_UMPIRE_SAFE_B = 7,
  SOUND_UMPIRE_SAFE_CLOSE = 8,
  SOUND_UMPIRE_OUT = 9,
  SOUND_UMPIRE_OUT_B = 10,
  SOUND_UMPIRE_OUT_EMPHATIC = 11,  // also strike three
  SOUND_UMPIRE_FOUL = 12,
  SOUND_UMPIRE_FOUL_B = 13,
  SOUND_UMPIRE_INFIELD_FLY_OUT = 14,
  SOUND_UMPIRE_TIME = 15,
  SOUND_UMPIRE_CALL_COUNT = 16,
};

// AnnouncerGeneric: the play-by-play's phrases by number; the position
// words stand in for a player without a recorded name.
enum {
  SOUND_PHRASE_FIRST_BASEMAN = 2,
  SOUND_PHRASE_SECOND_BASEMAN = 3,
  SOUND_PHRASE_THIRD_BASEMAN = 4,
  SOUND_PHRASE_CATCHER = 5,
  SOUND_PHRASE_RIGHT_FIELDER = 6,
  SOUND_PHRASE_CENTER_FIELDER = 7,
  SOUND_PHRASE_LEFT_FIELDER = 8,
  SOUND_PHRASE_SHORTSTOP = 9,
  SOUND_PHRASE_PITCHER = 10,
  SOUND_PHRASE_BATTER = 12,
  SOUND_PHRASE_RUNNER = 15,
  SOUND_PHRASE_COUNT = 1305,
};

// AnnouncerTeamNames: form k (0..4) of the club with base sample b is
// sample b + 32 k; the alternative names follow from 160.
enum {
  SOUND_TEAM_BASE_NAMES = 32,
  SOUND_TEAM_FORMS = 5,
  SOUND_TEAM_FORM_STRIDE = 32,
  SOUND_TEAM_ALT_FIRST = 160,
  SOUND_TEAM_NAME_COUNT = 187,
};

// LongDemoNames, ShortDemoNames, DemoNames: sample r says the name of row r
// of the announcer's name tables; row 0 never names anyone.
enum { SOUND_NAME_ROWS = 48 };

// AnnouncerIntroStreams: the pieces of the opening call.
enum {
  SOUND_INTRO_TEAM_FIRST = 30,         // 30..59: a club's introduction
  SOUND_INTRO_STADIUM_FIRST = 60,      // 60..100: a park's line
  SOUND_INTRO_STADIUM_LAST = 100,
  SOUND_INTRO_WELCOME = 101,           // or SOUND_INTRO_WELCOME_ALT
  SOUND_INTRO_RIVALS_GREETING = 105,   // 105, 106
  SOUND_INTRO_GREETING_FIRST = 107,    // 107..110
  SOUND_INTRO_SERIES_OF_THREE = 119,   // 119..121: games 1..3
  SOUND_INTRO_SERIES_OF_FOUR = 124,    // 124..127: games 1..4
  SOUND_INTRO_SERIES_NOTE = 128,
  SOUND_INTRO_WELCOME_ALT = 130,
  SOUND_INTRO_SERIES_CLOSE = 133,
  SOUND_INTRO_ALL_STARS = 146,         // 146, 147: the all-star teams' park line
  SOUND_INTRO_SIGN_OFF_FIRST = 148,    // 148..154
  SOUND_INTRO_OPENING_DAY = 155,       // 155..157
  SOUND_INTRO_COUNT = 158,
};

// Announcer_HRC: the derby's phrases by number.
enum { SOUND_DERBY_PHRASE_COUNT = 88 };

// StadiumAnnouncer: eleven ways to bring a batter up, then his position.
enum {
  SOUND_PA_INTRO_FIRST = 0,
  SOUND_PA_INTRO_LAST = 10,
  SOUND_PA_CATCHER = 11,
  SOUND_PA_PITCHER = 12,
  SOUND_PA_FIRST_BASE = 13,
  SOUND_PA_SECOND_BASE = 14,
  SOUND_PA_THIRD_BASE = 15,
  SOUND_PA_SHORTSTOP = 16,
  SOUND_PA_LEFT_FIELD = 17,
  SOUND_PA_CENTER_FIELD = 18,
  SOUND_PA_RIGHT_FIELD = 19,
  SOUND_PA_DESIGNATED_HITTER = 20,
  SOUND_PA_COUNT = 21,
};

// NearAirport: four airplanes passing over.
enum { SOUND_AIRPLANE_COUNT = 4 };

// CreditsAudio: the credits' music, a fanfare, and a cheer for each side
// (2 + 0 home, 2 + 1 visitors).
enum {
  SOUND_CREDITS_MUSIC = 0,
  SOUND_CREDITS_FANFARE = 1,
  SOUND_CREDITS_TEAM_CHEER = 2,
  SOUND_CREDITS_COUNT = 4,
};
