// The season pool's messages between the batch and its worker processes: a
// growing buffer of bytes written and read field by field through the byte
// reader and writer (core/bytes.h), little-endian, never by copying a
// record's memory. The game record's player references travel as the place
// of the player among the two clubs' roster copies (side x 25 + slot, -1
// none, a reference outside the rosters as none) and its club references as
// the side (0 home, 1 visitors, -1 none); the line-ups and pitchers go with
// each club's own byte image (TeamGame_Write).
//
// Readers take a ByteReader over the message: a read past its end marks the
// reader failed and the record read stays as it was (the game record) or
// zero (the others), so a caller reads a whole message and checks once.
#pragma once
#include <cstdint>
#include <vector>

#include "core/bytes.h"

struct GameState;
struct RandomStreams;
struct PlayoffProgress;
struct BattingItem;
struct PitchingItem;
struct FieldingItem;
struct SimGameReport;
struct GameEvent;
struct NewsItem;

typedef std::vector<uint8_t> PoolBytes;

void PoolMsg_WriteI32(PoolBytes* b, int32_t v);
// n bytes as they are (a text, the summary).
void PoolMsg_WriteRaw(PoolBytes* b, const void* data, size_t n);
// Overwrites the 32-bit value at byte offset at (a count known only after
// the items it counts); nothing when at lies outside the buffer.
void PoolMsg_PatchI32(PoolBytes* b, size_t at, int32_t v);

// The whole game record.
void PoolMsg_WriteGame(PoolBytes* b, const GameState* g);
// 1, or 0 when the reader ran short or a club's image was refused (the
// record is then left as it was).
int PoolMsg_ReadGame(ByteReader* r, GameState* g);

void PoolMsg_WriteRandom(PoolBytes* b, const RandomStreams* s);
void PoolMsg_ReadRandom(ByteReader* r, RandomStreams* s);
void PoolMsg_WritePlayoff(PoolBytes* b, const PlayoffProgress* p);
void PoolMsg_ReadPlayoff(ByteReader* r, PlayoffProgress* p);
void PoolMsg_WriteBatting(PoolBytes* b, const BattingItem* item);
void PoolMsg_ReadBatting(ByteReader* r, BattingItem* item);
void PoolMsg_WritePitching(PoolBytes* b, const PitchingItem* item);
void PoolMsg_ReadPitching(ByteReader* r, PitchingItem* item);
void PoolMsg_WriteFielding(PoolBytes* b, const FieldingItem* item);
void PoolMsg_ReadFielding(ByteReader* r, FieldingItem* item);
// The report's text is read back NUL-terminated.
void PoolMsg_WriteReport(PoolBytes* b, const SimGameReport* report);
void PoolMsg_ReadReport(ByteReader* r, SimGameReport* report);
void PoolMsg_WriteEvent(PoolBytes* b, const GameEvent* e);
void PoolMsg_ReadEvent(ByteReader* r, GameEvent* e);
void PoolMsg_WriteNews(PoolBytes* b, const NewsItem* item);
void PoolMsg_ReadNews(ByteReader* r, NewsItem* item);
