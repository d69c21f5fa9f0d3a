#include "datakit/tune_writer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/tuning.h"
#include "platform/fs.h"

namespace {

const char* const kSectionHeaders[4] = {"rookie", "pro", "allstar", "mvp"};
const int kPathChars = 4096;

// The shortest %g text of at least six digits (so no exponent for the
// file's magnitudes) that reads back as exactly value; nine significant
// digits always suffice for a float.
void Datakit_FormatFloat(float value, char* out, size_t size) {
  for (int digits = 6; digits <= 9; ++digits) {
    snprintf(out, size, "%.*g", digits, (double)value);
    float back = strtof(out, nullptr);
    if (memcmp(&back, &value, sizeof(float)) == 0) return;
  }
  snprintf(out, size, "%.9g", (double)value);
}

// One section: the header alone on its line (a colon behind it would make
// the reader take the next line as a value), then every keyword.
int Datakit_WriteTuningSection(FILE* file, int difficulty) {
  TuningRecord record;
  Tuning_SetDefaults(&record, difficulty);
  if (fprintf(file, "%s\n", kSectionHeaders[difficulty]) < 0) return 0;
  for (int i = 0; i < Tuning_KeywordCount(); ++i) {
    int field = Tuning_KeywordField(i);
    char text[64];
    if (Tuning_IsIntField(field)) {
      snprintf(text, sizeof(text), "%d", (int)Tuning_GetInt(&record, field));
    } else {
      Datakit_FormatFloat(Tuning_GetFloat(&record, field), text, sizeof(text));
    }
    if (fprintf(file, "%s: %s\n", Tuning_KeywordText(i), text) < 0) return 0;
  }
  return 1;
}

}  // namespace

int Datakit_WriteTuning(const char* outDir) {
  if (outDir == nullptr || outDir[0] == '\0') return 0;
  char finalPath[kPathChars];
  int n = snprintf(finalPath, sizeof(finalPath), "%s/tune.txt", outDir);
  if (n < 0 || n >= kPathChars) return 0;

  FileTemp temp;
  if (!FileTemp_Open(&temp, finalPath)) return 0;
  int ok = 1;
  for (int difficulty = TUNING_ROOKIE; ok && difficulty <= TUNING_MVP; ++difficulty) {
    ok = Datakit_WriteTuningSection(temp.file, difficulty);
  }
  if (!ok) {
    FileTemp_Abandon(&temp);
    return 0;
  }
  return FileTemp_Commit(&temp);
}
