// The kit's 28 sound tables under "Sounds/", each in the sound table file
// format (datakit/sound_file_writer.h) at one PCM format: mono 16-bit,
// 11025 Hz for the tables of speech, 22050 Hz for effects, crowd and
// music. Every sample is made here from the seed: effects, crowd and
// music synthesised, speech said by espeak-ng (hums of the same length
// when it is missing). The samples of all tables are made side by side,
// one thread per processor; said texts are kept in the cache folder, so a
// second build says nothing again. Sample numbers: core/sound_ids.h.
#pragma once

// The table's file name as the sound engine opens it ("Sounds/MenuSFX.table").
const char* SoundKit_TablePath(int table);
// Its samples per second (11025 or 22050), and how many samples the kit writes.
int SoundKit_TableRate(int table);
int SoundKit_TableSamples(int table);

// Where said texts are kept (null or "" for no cache); the writer below uses it.
void SoundKit_SetCacheFolder(const char* folder);
// Writes the given tables (all 28 when tables is null) into outDir/Sounds:
// 1, or 0 when one could not be made or written.
int SoundKit_WriteTables(const char* outDir, const int* tables, int count);
// The kit's writer: all 28 tables, with a line of what it took.
int Datakit_WriteSoundTables(const char* outDir);
