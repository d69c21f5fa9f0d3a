#!/usr/bin/env bash
# seed_corpus.sh KIT CORPUS: copies each file of the data kit's tree KIT into
# the seed corpus CORPUS/<harness>/ of the harness that reads it.
set -euo pipefail
kit=$1
corpus=$2
seed() {  # seed HARNESS FILE...
  local harness=$1
  shift
  mkdir -p "$corpus/$harness"
  for file in "$@"; do
    cp "$file" "$corpus/$harness/$(echo "${file#"$kit"/}" | tr '/ ' '__')"
  done
}
demo=$kit/Stats/Rom/Demo
others=$kit/Stats/Rom/Default1998
seed fuzz_season_players "$demo/Players.vr" "$others/Players.vr"
seed fuzz_season_season_file "$demo/SeasonFile.vr" "$others/SeasonFile.vr"
seed fuzz_season_stats "$demo/Stats.vr" "$others/Stats.vr"
seed fuzz_season_scores "$demo/Scores.vr" "$others/Scores.vr"
seed fuzz_season_playoffs "$demo/Playoffs.vr" "$others/Playoffs.vr"
seed fuzz_season_retired "$demo/Retired.vr" "$others/Retired.vr"
seed fuzz_season_box_scores "$demo/BoxScores.txt" "$others/BoxScores.txt"
seed fuzz_season_schedule "$kit"/Stats/Rom/Sched*.vr
seed fuzz_tuning "$kit/tune.txt"
seed fuzz_actor_tasks "$kit/Art/Animations/ActorTasks.vr"
seed fuzz_anim_list "$kit/Art/Animations/RawAnimDB.vr"
seed fuzz_keyframes "$kit"/Art/Animations/*.anm
seed fuzz_rookie_models "$kit/Stats/Batter Max Ability.csv" "$kit/Stats/Pitcher Max Ability.csv"
seed fuzz_rookie_names "$kit/Stats/Names.txt"
seed fuzz_derby_best "$kit/hrbest.bin"
seed fuzz_dsc "$kit"/Art/Overlays/*.dsc
seed fuzz_lettering "$kit"/Art/Animations/Uniforms/*.bmp
seed fuzz_mdl "$kit"/Art/Animations/models/*.mdl "$kit"/Art/Misc/*.mdl "$kit"/Art/Misc/*/*.mdl
seed fuzz_std "$kit"/Art/Stadiums/*.std
seed fuzz_bmp "$kit"/Art/Misc/*.bmp
seed fuzz_tex "$kit"/Art/Stadiums/*.tex "$kit"/Art/Misc/*.tex "$kit"/Art/Misc/*/*.tex
seed fuzz_tex "$kit"/Art/Animations/Uniforms/*.tex "$kit"/Art/Animations/Uniforms/*/*.tex
seed fuzz_gfxopts "$kit/gfxopts.bin"
seed fuzz_bitmap "$kit"/Art/Frontend/*.bmp
seed fuzz_movie "$kit"/Movies/*.avi
# Files the kit does not write get a small seed of their own.
mkdir -p "$corpus/fuzz_audio_levels" "$corpus/fuzz_settings" "$corpus/fuzz_journal" "$corpus/fuzz_prefs" \
  "$corpus/fuzz_instance_message"
printf 'raise' >"$corpus/fuzz_instance_message/request"
head -c 38004 /dev/zero >"$corpus/fuzz_prefs/whole"  # every block present
head -c 35000 /dev/zero >"$corpus/fuzz_prefs/short"  # cut inside the preferences
printf '\005\000\000\000\003\000\000\000\011\000\000\000\005\000\000\000\005\000\000\000\005\000\000\000\005\000\000\000' \
  >"$corpus/fuzz_audio_levels/levels"
printf 'Path=C:\\\\Varnel\nInstallDir=run\\nnext\n# note\n' >"$corpus/fuzz_settings/settings"
printf 'Set/SeasonFile.vr.tmp\000Set/SeasonFile.vr\000Set/Players.vr.tmp\000Set/Players.vr\000' \
  >"$corpus/fuzz_journal/journal"
# The sound tables the kit writes: the small ones, since an input is read
# whole and the largest seed sets the fuzzer's input limit.
mkdir -p "$corpus/fuzz_sound_table"
for file in "$kit"/Sounds/*.[tT]able; do
  if [ -e "$file" ] && [ "$(stat -c %s "$file")" -le 100000 ]; then seed fuzz_sound_table "$file"; fi
done
