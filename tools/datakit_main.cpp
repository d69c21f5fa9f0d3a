// vrnl-datakit OUTDIR [SOUNDCACHE]: writes the default data tree into OUTDIR;
// spoken samples are kept in SOUNDCACHE (none without it) for the next run.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "datakit/anim_kit.h"
#include "datakit/engine_art_kit.h"
#include "datakit/font_kit.h"
#include "datakit/field_art_kit.h"
#include "datakit/frontend_art_kit.h"
#include "datakit/logo_kit.h"
#include "datakit/overlay_art_kit.h"
#include "datakit/rookie_kit.h"
#include "datakit/roster_kit.h"
#include "datakit/schedule_kit.h"
#include "datakit/sound_kit.h"
#include "datakit/sound_kit.h"
#include "datakit/stadium_kit.h"
#include "datakit/task_kit.h"
#include "datakit/tune_writer.h"
#include "datakit/uniform_kit.h"
#include "platform/path.h"

namespace {

// Each row pairs a label with the function that does the work. The label is only ever printed, in
// the failure message and the closing report, so it has to be kept in step with its writer by
// hand. A writer returns nonzero for success, since main stops on a zero.
struct DatakitWriter {
  const char* what;  // what the writer leaves in OUTDIR, for the report line
  int (*write)(const char* outDir);
};

// Every writer of the kit, in the order they run; a new one is one line here.
const DatakitWriter kWriters[] = {
    {"tune.txt", Datakit_WriteTuning},
    {"Stats/Rom/Sched16.vr Sched81.vr Sched162.vr", Datakit_WriteSchedules},
    {"Stats/Rom/Demo Stats/Rom/Default1998", Datakit_WriteRosterSets},
    {"STATS/Batter Max Ability.csv Pitcher Max Ability.csv Names.txt", Datakit_WriteRookieModels},
    {"Art/Animations/RawAnimDB.vr and its keyframe files", Datakit_WriteAnimations},
    {"Art/Animations/ActorTasks.vr", Datakit_WriteActorTasks},
    {"Art/Frontend/<id>.bmp", Datakit_WriteFrontendArt},
    {"Art/Misc/dust1.bmp .. dust4.bmp Art/Frontend/105.bmp gfxopts.bin", Datakit_WriteEngineArt},
    {"Art/Overlays/ingamefont.dsc umpirefont.dsc Art/Animations/Uniforms/number_font.bmp name_font.bmp",
     Datakit_WriteFonts},
    {"Art/Overlays/<overlay>.bmp (bars, panels, radar, arrows, MousePtr, Replay)", Datakit_WriteOverlayArt},
    {"Art/Overlays/teamlogos/<name>64.bmp <name>16.bmp", Datakit_WriteLogos},
    {"Art/Animations/models/*.mdl Art/Misc/ball m1-m4 and the skies", Datakit_WriteFieldArt},
    {"Art/Stadiums/<NAME>.std and .tex", Datakit_WriteStadiums},
    {"Art/Animations/Uniforms (team sets, helmets, skins, umpire.tex) Art/Misc/loading.bmp", Datakit_WriteUniforms},
    {"Sounds/<table>.table and .Table (the 28 sound tables)", Datakit_WriteSoundTables},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || argv[1][0] == '\0') {
    fprintf(stderr, "usage: vrnl-datakit OUTDIR [SOUNDCACHE]\n");
    return 1;
  }
  // This has to precede the loop below, because the cache folder is not passed to the writers,
  // which get OUTDIR alone. The argc test also keeps argv[2] from being read when it was not
  // given.
  SoundKit_SetCacheFolder(argc == 3 ? argv[2] : nullptr);
  const char* outDir = argv[1];
  if (!Path_MakeDirs(outDir)) {
    fprintf(stderr, "vrnl-datakit: cannot create %s: %s\n", outDir, strerror(errno));
    return 1;
  }
  // The count comes from the array's size, so a new row is both run and reported without a change
  // here.
  const int count = (int)(sizeof(kWriters) / sizeof(kWriters[0]));
  // Rows run strictly in order and the first failure ends the program with status 1. Later writers
  // are then not called, while whatever the earlier ones wrote stays in OUTDIR, as nothing is
  // rolled back.
  for (int i = 0; i < count; ++i) {
    if (!kWriters[i].write(outDir)) {
      fprintf(stderr, "vrnl-datakit: failed to write %s into %s\n", kWriters[i].what, outDir);
      return 1;
    }
  }
  // Reached only when every writer has succeeded, so the full list of labels can be printed.
  printf("vrnl-datakit: wrote");
  for (int i = 0; i < count; ++i) printf(" %s", kWriters[i].what);
  printf(" into %s\n", outDir);
  return 0;
}
