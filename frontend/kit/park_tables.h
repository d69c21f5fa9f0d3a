// The parks as the front end names and pictures them. The park choice
// offers exactly three parks of the ballpark table (core/park_table.h): its
// list positions 0, 1 and 2 stand for parks 28, 2 and 25, the home parks of
// Sierra Vista, Millbrook and Desert Springs.
//   ParkNameTable        the 38 park names by park index;
//   ParkListTable        the same names in a second order, alphabetical
//                        (byte order), which the park pictures follow:
//                        parks 28, 2 and 25 stand at positions 29, 23, 1;
//   ParkPictureBitmaps   the picture (PARK_PICTURE_W x PARK_PICTURE_H) of
//                        each ParkListTable position;
//   TeamParkListIndex    by alphabetical team index, the park-choice
//                        position to select when that team becomes the home
//                        team; PARK_CHOICE_NONE (3) selects nothing.
#pragma once

enum {
  PARK_NAME_CHARS = 38,
  PARK_COUNT = 38,
  PARK_CHOICES = 3,
  PARK_CHOICE_NONE = 3,
  PARK_PICTURE_W = 135,
  PARK_PICTURE_H = 92,
  STADIUM_MAP_TO_PARK = 1,  // Stadium_MapListIndex's direction: list position to park
  STADIUM_MAP_TO_LIST_POSITION = 0,  // and park to list position
};

extern const char ParkNameTable[PARK_COUNT][PARK_NAME_CHARS];
extern const char ParkListTable[PARK_COUNT][PARK_NAME_CHARS];
extern const int ParkPictureBitmaps[PARK_COUNT];
extern const int TeamParkListIndex[32];

// Direction STADIUM_MAP_TO_PARK: the park of list position 0, 1 or 2 (28, 2,
// 25; another position gives 25). Any other direction: the list position of
// a park (2 gives 1, 28 gives 0, every other park 2).
int Stadium_MapListIndex(int value, int direction);
// The park index of ParkListTable position 0-37 (the park whose name stands
// there); -1 outside.
int Park_OfListPosition(int position);
// The ParkListTable position of park-choice position 0-2: 29, 23 or 1
// (another position gives 1), the picture the park choice shows.
int Park_ChoicePicturePosition(int choice);
