// The figures on the field: ballplayers and umpires at their four levels of
// detail, as "BMDL" models on the kit's skeleton. Every level of a figure has
// one group per skeleton part in skeleton order (the same indexing at every
// level, so an animation poses any of them), each part's vertices in its own
// frame at its joint, model units (0.09 ft) with z up and +y forward.
// Levels thin out by fewer sides per piece and by leaving small pieces off.
//
// Materials are the picture names of the uniform sets' lists ("jersy_f.bmp",
// FigureKit_PictureName of a texture name): the placeholders the actor code
// re-dresses by skin tone ("p_arm_f", "head_f", ...) and the team textures
// ("jersy_f", "jersy_b", "cap_f", "helm_f", "bat", "pants", ...); the
// umpires' own ("ump_shirt", "ump_pants", "ump_cap"). The scene binds a
// material to the entry of its set named by the set's file name and the
// material, so the two must spell the picture alike.
#pragma once
#include <string>
#include <vector>

#include "datakit/model_kit.h"

enum FigureKind {
  FIGURE_FIELDER = 0,     // "pit": pitcher and the fielders, cap and glove
  FIGURE_CATCHER,         // "cat": helmet, mask, chest protector, shin guards, mitt
  FIGURE_BATTER,          // "bat": helmet with ear flap, batting gloves, bat
  FIGURE_PLATE_UMPIRE,    // "hump": dark suit, mask and chest protector
  FIGURE_BASE_UMPIRE,     // "ump": dark suit and cap
  FIGURE_KIND_COUNT
};

enum {
  FIGURE_LEVELS = 4,
  // Budgets of a figure's finest and coarsest level, in triangles.
  FIGURE_LEVEL0_MAX_TRIANGLES = 700,
  FIGURE_LEVEL3_MAX_TRIANGLES = 80,
};

// The figure at level 0 (finest) to 3.
KitModel FigureKit_Build(FigureKind kind, int level);
// The file name the scene load opens for a kind and level: "pit8.mdl",
// "cat5.mdl", ... (the catcher's and umpires' middle levels share a file,
// so the kit writes that file once).
const char* FigureKit_FileName(FigureKind kind, int level);
// The file name a texture's picture has in a uniform list and a figure's
// materials: the name and ".bmp".
std::string FigureKit_PictureName(const std::string& name);
// The ".tex" names every team set must hold for the players (the
// placeholders and the team textures the player models use), and the
// umpire set's.
std::vector<std::string> FigureKit_TeamTextureNames();
std::vector<std::string> FigureKit_UmpireTextureNames();
