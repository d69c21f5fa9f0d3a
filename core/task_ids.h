// The actor task numbers: the rows of the task table that
// "Art/Animations/ActorTasks.vr" holds (core/actor_task_file.h), by what
// each task is. The game orders and tests tasks by these names, and the
// data kit writes its table with them, so a number lives only here.
//
// A block of tasks that differ by one index (the batter's stance kind, a
// delivery style) has a name for its first task only; the block's size
// follows in ActorTaskBlock.
#pragma once

enum ActorTaskId {
  TASK_NONE = 0,
  // The batter (actor 9). Blocks of five go by stance kind 0-4.
  TASK_ENTER_BOX = 1,     // stepping into the box
  TASK_BAT_READY = 6,     // the ready pose the batter waits for
  TASK_BAT_TAKE = 11,     // taking a pitch
  TASK_SWING_N = 16,      // swings of stances 0, 1 and 3, by swing kind
  TASK_SWING_C = 25,      // swings of stance 2
  TASK_SWING_X = 34,      // swings of stance 4
  TASK_AVOID_CLOSE = 43,  // leaning away from a close pitch
  TASK_AVOID_AT_HIM = 46, // getting out of the way of a pitch at him
  TASK_SQUARE = 49,       // squaring around to bunt
  TASK_BUNT = 54,         // bunts: 3 x direction + height row
  TASK_RITUAL_A = 63,
  TASK_RITUAL_B = 68,
  TASK_STEP_OUT = 73,
  TASK_TAP_PLATE = 78,
  TASK_LOOK_COACH = 83,
  TASK_STRETCH_BAT = 84,
  TASK_KNOCK_SPIKES = 85,
  TASK_STRIKEOUT_HEAD_DOWN = 86,
  TASK_STRIKEOUT_SHAKE = 87,
  TASK_STRIKEOUT_ARGUE = 88,
  TASK_STRIKEOUT_SHRUG = 89,
  TASK_STRIKEOUT_STARE = 90,
  TASK_STRIKEOUT_HIPS = 91,
  TASK_STRIKEOUT_SPIT = 92,
  TASK_WALK_OFF = 93,     // leaving the box for first after a walk
  TASK_HIT_BY_PITCH = 98,
  TASK_WATCH_HIT = 99,
  TASK_ADMIRE = 100,
  TASK_HURT_BATTER = 101,
  // Fielders (actors 0-8).
  // The ready stand: the fielders' default stance, also the stand of the
  // pitcher in a brawl and of the plate umpire in the scenes.
  TASK_READY = 102,
  TASK_CROUCH = 103,      // the crouch a throw or a catch ends in
  TASK_READY_BALL = 104,  // the ready stance holding the ball
  TASK_RELAXED = 105,
  TASK_HANDS_KNEES = 106,
  TASK_ARMS_CROSSED = 107,
  TASK_INFIELD_CROUCH = 108,
  TASK_INFIELD_SETTLE = 109,
  TASK_INFIELD_FIDGET = 110,
  TASK_FIELDER_RUN = 111,
  TASK_PREP_LOW = 112,
  TASK_CATCH_LOW = 113,
  TASK_PREP_CHEST = 114,
  TASK_CATCH_CHEST = 115,
  TASK_PREP_HIGH = 116,
  TASK_CATCH_HIGH = 117,
  TASK_PREP_BASE = 118,
  TASK_CATCH_BASE = 119,
  TASK_DIVE_FORWARD = 120,
  TASK_DIVE_FORWARD_UP = 121,
  TASK_THROW_STANDARD = 122,  // the first of the throws
  TASK_THROW_LONG = 123,
  TASK_THROW_TOSS = 124,
  TASK_THROW_SHORT = 125,
  TASK_THROW_EASY = 126,
  TASK_THROW_SPIN = 127,
  TASK_THROW_DIVE_BEHIND = 128,  // the first of the throws from a dive
  TASK_THROW_DIVE_FRONT = 129,
  TASK_THROW_DIVE_GLOVE_SIDE = 130,
  TASK_THROW_DIVE_ARM_SIDE = 131,  // the last of the throws from a dive
  TASK_THROW_INFIELD_FRONT = 132,
  TASK_THROW_INFIELD_GLOVE = 133,
  TASK_THROW_PIVOT = 134,  // the last of the throws
  TASK_HURT_FIELDER = 135,
  TASK_DIVE = 136,  // the sideways dive
  TASK_DIVE_UP = 137,
  TASK_STAY_DOWN = 138,
  TASK_JUMP = 139,  // the only task with vertical root motion
  TASK_TAG_OPEN = 140,
  TASK_TAG_BASE = 141,
  TASK_PICK_UP = 142,
  // The catcher (actor 1).
  TASK_CATCHER_STAND = 143,
  TASK_CATCHER_REST = 144,
  TASK_CATCHER_SQUAT = 145,
  TASK_CATCHER_SIGNS = 146,
  TASK_CATCHER_TARGET = 147,
  TASK_CATCHER_LEFT = 148,
  TASK_CATCHER_RIGHT = 149,
  TASK_CATCHER_RECEIVE = 150,
  TASK_PITCHOUT = 151,
  TASK_INTENTIONAL_BALL = 152,
  TASK_TAG_HOME = 153,
  // The pitcher (actor 0).
  TASK_PITCHER_IDLE = 154,
  TASK_WINDUP_OVER = 155,  // deliveries: + from the stretch + 2 x style
  TASK_STRETCH_OVER = 156,
  TASK_WINDUP_THREE_QUARTER = 157,
  TASK_STRETCH_THREE_QUARTER = 158,
  TASK_WINDUP_SIDE = 159,
  TASK_STRETCH_SIDE = 160,
  TASK_WINDUP_UNDER = 161,
  TASK_STRETCH_UNDER = 162,
  TASK_MOUND_WALK = 163,  // + from the stretch
  TASK_MOUND_WALK_STRETCH = 164,
  TASK_PITCHER_SIGN = 165,
  TASK_PITCHER_STRETCH_SIGN = 166,
  TASK_SHAKE_OFF = 167,
  TASK_SHAKE_OFF_STRETCH = 168,
  TASK_SET_WINDUP = 169,  // + from the stretch
  TASK_SET_STRETCH = 170,
  TASK_LOOK_FIRST = 171,
  TASK_LOOK_SECOND = 172,
  TASK_LOOK_THIRD = 173,
  TASK_PICKOFF_FIRST = 174,
  TASK_PICKOFF_SECOND = 175,
  TASK_PICKOFF_THIRD = 176,
  TASK_AFTER_PITCH = 177,
  TASK_AFTER_PITCH_BALL = 178,
  TASK_PITCHER_FIDGET = 179,
  // Base runners (actors 9-12).
  TASK_ON_BASE = 189,
  TASK_LEAD = 190,
  TASK_TURN_STRAIGHT = 191,  // the first of the turns into the run
  TASK_TURN_BACK = 192,
  TASK_TURN_LEFT = 193,
  TASK_TURN_RIGHT = 194,  // the last of the turns
  TASK_RUNNER_RUN = 195,
  TASK_ROUND_BASE = 196,
  TASK_STOP_TURN_BACK = 197,
  TASK_SHUFFLE = 198,
  TASK_DIVE_BACK = 199,
  TASK_UP_FROM_DIVE = 200,
  TASK_SLIDE_FEET = 201,
  TASK_SLIDE_HEAD = 202,
  TASK_UP_FROM_HEAD_SLIDE = 203,
  TASK_UP_FROM_FEET_SLIDE = 204,
  TASK_BASE_FIDGET = 205,
  TASK_DUST_OFF = 206,
  TASK_LEAD_FIDGET_A = 207,
  TASK_LEAD_FIDGET_B = 208,
  TASK_TAGGED_HOME = 209,
  TASK_CHEER_FIST = 210,  // the first of the cheers
  TASK_CHEER_HIGH_FIVE = 211,
  TASK_CHEER_HANDSHAKE = 212,
  TASK_CHEER_POINT_SKY = 213,
  TASK_CHEER_JUMP = 214,
  TASK_CREDITS_BOW = 215,
  TASK_WALK = 216,  // 6 ft/s
  TASK_JOG = 217,   // 12 ft/s
  TASK_CIRCLE_CHEER = 218,
  // Umpires (actors 13-16).
  TASK_UMP_BASE = 219,
  TASK_UMP_SAFE = 220,
  TASK_UMP_SAFE_EMPHATIC = 221,
  TASK_UMP_OUT = 222,
  TASK_UMP_OUT_EMPHATIC = 223,
  TASK_UMP_FAIR_FOUL = 224,
  TASK_UMP_WALL_BALL = 225,
  TASK_UMP_PLATE = 226,
  TASK_UMP_PLATE_READY = 227,
  TASK_UMP_POINT = 228,
  TASK_UMP_APPEAL = 229,
  TASK_UMP_STRIKE = 230,
  TASK_UMP_STRIKE_CALLED = 231,
  TASK_UMP_STRIKE_THREE = 232,
  TASK_UMP_STRIKE_THREE_CALLED = 233,
  TASK_UMP_STRETCH = 234,
  TASK_UMP_PITCH_CALL = 235,
};

// The sizes of the blocks named by their first task.
constexpr int TASK_STANCE_KINDS = 5;     // each block that goes by stance kind
constexpr int TASK_SWING_KINDS = 9;      // each swing block; also the bunts
constexpr int TASK_AVOID_KINDS = 3;      // each avoid block
constexpr int TASK_PITCHER_FIDGETS = 10;
