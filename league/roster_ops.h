// Roster operations of the season screens: exchanging two players between
// clubs, moving a player onto a club's inactive list, and clearing a player
// out of a club's stored line-ups and rotations. They always work on the
// season-mode instance (g_SeasonMode) and tell the user what was done in a
// message box.
#pragma once

enum { ROSTER_ROTATION_SIZE = 5, ROSTER_INACTIVE_LEVEL = 6 };

// Exchanges player A (in slot a of club p) with player B (slot b of club q):
// both leave the major-league line-ups and the rotations of the club they
// leave, swap levels and slots, and become relievers (pitchers) or bench
// players. With report 1 the swap is announced. Bad clubs, slots or ids that
// no player of the season carries change nothing.
void Roster_SwapPlayers(int idA, int slotA, int clubA, int idB, int slotB, int clubB, int report);

// Moves the player in the given slot of club p onto club q's inactive list
// (level 6, first empty slot of q) and announces it; a full club q gets
// "No room left to move player." and nothing changes.
void Roster_MoveToInactive(int id, int slot, int fromClub, int toClub);

// Sets every entry of the club's four major-league and three minor-level
// line-ups that holds the id to -1.
void removePlayerInTeamsLineup_Season(int id, int club);

// Removes the id from the club's major-league rotation and from the
// rotations of minor levels 1, 2 and 3.
void removePlayerInSeasonTeamsRotation(int id, int club);

// Removes the id from the rotation of minor level 1..3 of the club.
void removePlayerInLevelRotation(int id, int club, int level);

// Removes the first entry equal to id from a five-entry rotation filled from
// the front: the later entries move down one place and the freed place at the
// end becomes -1. Nothing changes when the id is absent.
void Roster_RemoveFromRotation(int rotation[ROSTER_ROTATION_SIZE], int id);
