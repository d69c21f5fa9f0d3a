#include "datakit/figure_kit.h"

#include <cmath>
#include <cstring>

#include "datakit/skeleton_kit.h"

namespace {

struct V {
  float x, y, z;
};
V Add(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V Sub(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V Scale(V a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V Cross(V a, V b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V Unit(V a) {
  float l = std::sqrt(Dot(a, a));
  return l > 0 ? Scale(a, 1.0f / l) : V{0, 0, 1};
}
// Feet to model units.
V Ft(float x, float y, float z) {
  return {x / SKELETON_FEET_PER_UNIT, y / SKELETON_FEET_PER_UNIT, z / SKELETON_FEET_PER_UNIT};
}
float FtU(float feet) { return feet / SKELETON_FEET_PER_UNIT; }

// A piece's materials by the way a triangle faces: forward (+y), backward,
// to the figure's left (-x) and right. Many pieces use one for all.
struct Faces {
  int front, back, left, right;
};

// Builds one figure: the pieces go into the model with their part as the
// vertex group; every triangle gets the material of its facing and a flat
// projection of its piece onto that face for its texture coordinates.
struct Builder {
  KitModel* m;
  int part = 0;
  // When set, the heights (model units, the part's frame) a tube's picture
  // spans instead of the tube's own: the pieces of one garment share one
  // picture rather than each repeating it whole.
  bool spanSet = false;
  float spanLo = 0, spanHi = 0;

  // A material is named by its picture's file name, as the uniform lists
  // name their pictures: the scene binds the two by that name exactly.
  int Material(const char* name) {
    const std::string picture = FigureKit_PictureName(name);
    for (size_t i = 0; i < m->materials.size(); ++i)
      if (m->materials[i] == picture) return static_cast<int>(i);
    m->materials.push_back(picture);
    return static_cast<int>(m->materials.size()) - 1;
  }
  // Heights in feet in the current part's frame.
  void SpanHeights(float loFeet, float hiFeet) {
    spanSet = true;
    spanLo = FtU(loFeet);
    spanHi = FtU(hiFeet);
  }
  Faces All(const char* name) {
    int k = Material(name);
    return {k, k, k, k};
  }
  Faces FrontBack(const char* front, const char* back) {
    int f = Material(front), b = Material(back);
    return {f, b, b, b};
  }

  // Triangle (a, b, c) of vertices with their normals; texture coordinates
  // by projection over the piece's box lo..hi.
  void Tri(int a, int b, int c, const V* n, const Faces& faces, V lo, V hi) {
    const KitVertex* vs[3] = {&m->vertices[a], &m->vertices[b], &m->vertices[c]};
    V centre{0, 0, 0};
    for (int k = 0; k < 3; ++k) centre = Add(centre, Add(n[k], V{0, 0, 0}));
    V facing = Unit(centre);
    int material = facing.y > 0.35f ? faces.front : facing.y < -0.35f ? faces.back
                                                  : facing.x < 0 ? faces.left : faces.right;
    KitPolygon p{};
    p.index[0] = a, p.index[1] = b, p.index[2] = c;
    const bool sideways = material != faces.front && material != faces.back && faces.left != faces.back;
    for (int k = 0; k < 3; ++k) {
      p.normal[k][0] = n[k].x, p.normal[k][1] = n[k].y, p.normal[k][2] = n[k].z;
      p.colour[k] = 0xFFFFFFFFu;
      float w = sideways ? (vs[k]->y - lo.y) / (hi.y - lo.y + 1e-3f) : (vs[k]->x - lo.x) / (hi.x - lo.x + 1e-3f);
      // Seen from behind the picture reads the other way round.
      if (material == faces.back && faces.back != faces.front) w = 1.0f - w;
      p.uv[k][0] = w;
      p.uv[k][1] = 1.0f - (vs[k]->z - lo.z) / (hi.z - lo.z + 1e-3f);
    }
    p.texture = material;
    p.flags = 0;
    m->polygons.push_back(p);
  }

  int Vertex(V p) {
    m->vertices.push_back(KitVertex{p.x, p.y, p.z, part});
    return static_cast<int>(m->vertices.size()) - 1;
  }

  // A tube from a to b (model units) through the stations t (0 at a, 1 at
  // b) of elliptical rings (rx across x, ry across y, feet), capped at the
  // ends asked for.
  void Tube(V a, V b, const std::vector<std::array<float, 3>>& stations, int sides, const Faces& faces, bool capA,
            bool capB) {
    V axis = Unit(Sub(b, a));
    V helper = std::fabs(axis.x) > 0.8f ? V{0, 0, 1} : V{1, 0, 0};
    V u = Unit(Sub(helper, Scale(axis, Dot(helper, axis))));
    V w = Cross(axis, u);
    if (std::fabs(axis.x) > 0.8f) std::swap(u, w);  // keep ry along y for limbs across the body
    std::vector<int> ring;
    std::vector<V> normal;
    V lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const auto& st : stations)
      for (int s = 0; s < sides; ++s) {
        float ang = 6.2831855f * (static_cast<float>(s) + 0.5f) / static_cast<float>(sides);
        float c = std::cos(ang), sn = std::sin(ang);
        V p = Add(Add(a, Scale(Sub(b, a), st[0])), Add(Scale(u, c * FtU(st[1])), Scale(w, sn * FtU(st[2]))));
        ring.push_back(Vertex(p));
        normal.push_back(Unit(Add(Scale(u, c / st[1]), Scale(w, sn / st[2]))));
        lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y), std::fmin(lo.z, p.z)};
        hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y), std::fmax(hi.z, p.z)};
      }
    if (spanSet) lo.z = spanLo, hi.z = spanHi;
    for (size_t j = 0; j + 1 < stations.size(); ++j)
      for (int s = 0; s < sides; ++s) {
        int n = (s + 1) % sides;
        int i0 = static_cast<int>(j) * sides + s, i1 = static_cast<int>(j) * sides + n;
        int k0 = i0 + sides, k1 = i1 + sides;
        V n0[3] = {normal[i0], normal[k0], normal[i1]};
        V n1[3] = {normal[i1], normal[k0], normal[k1]};
        Tri(ring[i0], ring[k0], ring[i1], n0, faces, lo, hi);
        Tri(ring[i1], ring[k0], ring[k1], n1, faces, lo, hi);
      }
    V capN[3];
    if (capA) {
      for (V& n : capN) n = Scale(axis, -1);
      for (int s = 1; s + 1 < sides; ++s) Tri(ring[0], ring[s + 1], ring[s], capN, faces, lo, hi);
    }
    if (capB) {
      int base = static_cast<int>(stations.size() - 1) * sides;
      for (V& n : capN) n = axis;
      for (int s = 1; s + 1 < sides; ++s) Tri(ring[base], ring[base + s], ring[base + s + 1], capN, faces, lo, hi);
    }
  }

  // An ellipsoid about centre (radii in feet) from latitude lat0 to lat1
  // (radians, -pi/2 the bottom pole, pi/2 the top), sides round and bands
  // up; a pole in the range closes it, an open edge stays open.
  void Blob(V centre, float rx, float ry, float rz, int sides, int bands, const Faces& faces, float lat0 = -1.5707964f,
            float lat1 = 1.5707964f) {
    const float rxU = FtU(rx), ryU = FtU(ry), rzU = FtU(rz);
    std::vector<V> normal;
    V lo = Sub(centre, V{rxU, ryU, rzU}), hi = Add(centre, V{rxU, ryU, rzU});
    const bool bottomPole = lat0 < -1.57f, topPole = lat1 > 1.57f;
    auto at = [&](float lat, float lon) {
      V d{std::cos(lat) * std::sin(lon), std::cos(lat) * std::cos(lon), std::sin(lat)};
      normal.push_back(Unit(V{d.x / rxU, d.y / ryU, d.z / rzU}));
      return Vertex(Add(centre, V{d.x * rxU, d.y * ryU, d.z * rzU}));
    };
    // Rows of vertices from lat0 to lat1, a pole a single vertex.
    std::vector<std::vector<int>> rows;
    std::vector<std::vector<V>> rowN;
    for (int r = 0; r <= bands; ++r) {
      float lat = lat0 + (lat1 - lat0) * static_cast<float>(r) / static_cast<float>(bands);
      std::vector<int> row;
      std::vector<V> rn;
      int count = ((r == 0 && bottomPole) || (r == bands && topPole)) ? 1 : sides;
      for (int s = 0; s < count; ++s) {
        row.push_back(at(lat, 6.2831855f * static_cast<float>(s) / static_cast<float>(sides)));
        rn.push_back(normal.back());
      }
      rows.push_back(row);
      rowN.push_back(rn);
    }
    for (int r = 0; r < bands; ++r) {
      const auto &A = rows[r], &B = rows[r + 1];
      const auto &NA = rowN[r], &NB = rowN[r + 1];
      for (int s = 0; s < sides; ++s) {
        int n = (s + 1) % sides;
        int a0 = A.size() == 1 ? 0 : s, a1 = A.size() == 1 ? 0 : n;
        int b0 = B.size() == 1 ? 0 : s, b1 = B.size() == 1 ? 0 : n;
        if (A.size() > 1) {
          V t[3] = {NA[a0], NA[a1], NB[b0]};
          Tri(A[a0], A[a1], B[b0], t, faces, lo, hi);
        }
        if (B.size() > 1) {
          V t[3] = {NA[a1], NB[b1], NB[b0]};
          Tri(A[a1], B[b1], B[b0], t, faces, lo, hi);
        }
      }
    }
  }
};

// Sides of a piece at a level: big pieces (body, head), limbs, small ones.
int Sides(int level, int size) {
  static const int kSides[3][FIGURE_LEVELS] = {{8, 7, 5, 3}, {6, 5, 4, 3}, {5, 4, 3, 3}};
  return kSides[size][level];
}

std::vector<std::array<float, 3>> Taper(float rx0, float ry0, float rx1, float ry1) {
  return {{0.0f, rx0, ry0}, {1.0f, rx1, ry1}};
}

bool IsUmpire(FigureKind k) { return k == FIGURE_PLATE_UMPIRE || k == FIGURE_BASE_UMPIRE; }

void BuildHead(Builder* b, FigureKind kind, int level) {
  b->part = SKEL_HEAD;
  const bool mask = kind == FIGURE_CATCHER || kind == FIGURE_PLATE_UMPIRE;
  Faces face = mask ? Faces{b->Material("c_mask"), b->Material("c_head_b"), b->Material("c_head_s"),
                            b->Material("c_head_s")}
                    : Faces{b->Material("head_f"), b->Material("head_b"), b->Material("head_s"), b->Material("head_s")};
  const int bands = level == 0 ? 5 : level == 1 ? 4 : level == 2 ? 3 : 2;
  b->Blob(Ft(0, 0.03f, 0.36f), 0.29f, 0.33f, 0.42f, Sides(level, 0), bands, face);
  if (level == 0) {
    // Ears.
    Faces skin = b->All("head_s");
    b->Blob(Ft(0.29f, -0.02f, 0.36f), 0.04f, 0.07f, 0.09f, 4, 2, skin);
    b->Blob(Ft(-0.29f, -0.02f, 0.36f), 0.04f, 0.07f, 0.09f, 4, 2, skin);
  }
  if (mask && level <= 1) {
    // The mask's cage stands off the face.
    b->Blob(Ft(0, 0.30f, 0.30f), 0.24f, 0.09f, 0.34f, Sides(level, 1), 2, b->All("c_mask"), -1.2f, 1.2f);
  }
}

void BuildCap(Builder* b, FigureKind kind, int level) {
  b->part = SKEL_CAP;
  if (level == 3) return;  // far off the head's own colours carry it
  const int sides = Sides(level, 0);
  // The cap's joint lies at the height of the eyes: the crown and the shell
  // stand this far up on it, over the top of the skull, their rims at the
  // brow, and the face shows below them.
  const float up = 0.26f;
  if (kind == FIGURE_BATTER || kind == FIGURE_CATCHER) {
    // A helmet: the shell lower and rounder than a cap, the batter's with
    // its ear flap on the side toward the pitcher.
    Faces shell{b->Material("helm_f"), b->Material("helm_b"), b->Material("helm_ls"), b->Material("helm_rs")};
    b->Blob(Ft(0, 0.0f, up - 0.02f), 0.36f, 0.40f, 0.30f, sides, level == 0 ? 3 : 2, shell, -0.25f, 1.5707964f);
    // The flap stands clear of the head (whose side lies 0.29 ft out): a
    // flap whose skin nearly touches the head's fights it for the depth
    // buffer, and the head shows the helmet's colour in specks and streaks.
    if (kind == FIGURE_BATTER && level <= 2)
      b->Blob(Ft(-0.36f, -0.02f, up - 0.16f), 0.045f, 0.16f, 0.18f, Sides(level, 2), 2, b->All("helm_ls"));
    if (kind == FIGURE_BATTER && level <= 1)
      b->Blob(Ft(0, 0.34f, up - 0.05f), 0.26f, 0.12f, 0.03f, Sides(level, 2), 2, b->All("helm_f"));
    return;
  }
  const char* crown = IsUmpire(kind) ? "ump_cap" : "cap_f";
  const char* side = IsUmpire(kind) ? "ump_cap" : "cap_s";
  Faces dome{b->Material(crown), b->Material(side), b->Material(side), b->Material(side)};
  b->Blob(Ft(0, 0.0f, up), 0.31f, 0.35f, 0.24f, sides, level == 0 ? 3 : 2, dome, 0.0f, 1.5707964f);
  if (level <= 2)  // the bill
    b->Blob(Ft(0, 0.36f, up + 0.01f), 0.25f, 0.20f, 0.025f, Sides(level, 1), 2, b->All(side));
}

void BuildTorso(Builder* b, FigureKind kind, int level) {
  const bool ump = IsUmpire(kind);
  Faces shirt = ump ? b->All("ump_shirt") : b->FrontBack("jersy_f", "jersy_b");
  Faces pants = b->All(ump ? "ump_pants" : "pants");
  const int big = Sides(level, 0);
  b->part = SKEL_PELVIS;
  if (level == 3) {
    // The coarsest figure: hips to shoulders in one piece on the chest.
    b->part = SKEL_CHEST;
    b->Tube(Ft(0, 0, -1.50f), Ft(0, 0.02f, 1.12f), Taper(0.52f, 0.37f, 0.62f, 0.40f), big, shirt, false, false);
    (void)pants;
    return;
  }
  b->Tube(Ft(0, 0, -0.42f), Ft(0, 0, 0.30f), {{0, 0.50f, 0.36f}, {0.6f, 0.56f, 0.40f}, {1, 0.54f, 0.38f}}, big, pants,
          level <= 2, false);
  // The shirt's picture spans the spine and the chest as one, from the
  // spine's foot to the chest's top, so its letter and its number show
  // once, on the chest and across the shoulders.
  const float spineFoot = -0.02f, chestTop = 1.12f;
  const float chestOnSpine = Skeleton_GetPart(SKEL_CHEST)->pivot[2] * SKELETON_FEET_PER_UNIT;
  b->part = SKEL_SPINE;
  const float belly = kind == FIGURE_PLATE_UMPIRE ? 0.48f : 0.40f;
  b->SpanHeights(spineFoot, chestOnSpine + chestTop);
  b->Tube(Ft(0, 0, spineFoot), Ft(0, 0, 0.78f), Taper(0.54f, 0.38f, 0.60f, belly), big, shirt, false, false);
  b->part = SKEL_CHEST;
  b->SpanHeights(spineFoot - chestOnSpine, chestTop);
  b->Tube(Ft(0, 0, 0), Ft(0, 0.02f, chestTop),
          {{0, 0.60f, belly}, {0.55f, 0.70f, 0.44f}, {0.85f, 0.70f, 0.42f}, {1, 0.36f, 0.26f}}, big, shirt, false,
          level <= 1);
  b->spanSet = false;
  if ((kind == FIGURE_CATCHER || kind == FIGURE_PLATE_UMPIRE) && level <= 2) {
    // The chest protector over the jersey's front.
    b->Blob(Ft(0, 0.40f, 0.45f), 0.50f, 0.10f, 0.70f, Sides(level, 1), 2,
            b->All(kind == FIGURE_CATCHER ? "c_gear" : "ump_gear"), -1.3f, 1.3f);
  }
  if (level <= 2) {
    b->part = SKEL_BELT;
    b->Tube(Ft(0, 0, -0.06f), Ft(0, 0, 0.06f), Taper(0.56f, 0.40f, 0.56f, 0.40f), big, b->All(ump ? "ump_pants" : "belt"),
            false, false);
  }
  if (level <= 2) {
    // The neck wears the bottom quarter of the side of the head, the skin
    // under the ear (the hair is at the picture's top).
    b->part = SKEL_NECK;
    const float neckFoot = -0.10f, neckTop = 0.30f;
    b->SpanHeights(neckFoot, neckFoot + 4 * (neckTop - neckFoot));
    b->Tube(Ft(0, 0, neckFoot), Ft(0, 0.02f, neckTop), Taper(0.17f, 0.17f, 0.15f, 0.16f), Sides(level, 2),
            b->All("head_s"), false, false);
    b->spanSet = false;
  }
}

void BuildArms(Builder* b, FigureKind kind, int level) {
  const bool ump = IsUmpire(kind);
  Faces sleeve = ump ? b->All("ump_shirt") : b->FrontBack("jersy_f", "jersy_b");
  Faces upper = b->FrontBack("arm_f", "arm_b");
  Faces fore = b->FrontBack("p_arm_f", "p_arm_b");
  const int limb = Sides(level, 1);
  const int clav[2] = {SKEL_R_CLAVICLE, SKEL_L_CLAVICLE};
  const int arm[2] = {SKEL_R_UPPERARM, SKEL_L_UPPERARM};
  const int forearm[2] = {SKEL_R_FOREARM, SKEL_L_FOREARM};
  const int hand[2] = {SKEL_R_HAND, SKEL_L_HAND};
  for (int s = 0; s < 2; ++s) {
    const float sx = s == 0 ? 1.0f : -1.0f;
    if (level <= 1) {
      b->part = clav[s];
      b->Tube(Ft(0, 0, 0), Ft(sx * 0.55f, -0.04f, 0.0f), Taper(0.20f, 0.24f, 0.22f, 0.26f), limb, sleeve, false, false);
    }
    b->part = arm[s];
    if (ump) {
      // Long sleeves.
      b->Tube(Ft(0, 0, 0.12f), Ft(0, 0, -1.08f), Taper(0.22f, 0.22f, 0.17f, 0.17f), limb, sleeve, level <= 1, false);
    } else if (level == 3) {
      b->Tube(Ft(0, 0, 0.12f), Ft(0, 0, -1.08f), Taper(0.22f, 0.22f, 0.16f, 0.16f), limb, sleeve, false, false);
    } else {
      b->Tube(Ft(0, 0, 0.12f), Ft(0, 0, -0.50f), Taper(0.23f, 0.24f, 0.21f, 0.21f), limb, sleeve, level <= 1, true);
      b->Tube(Ft(0, 0, -0.46f), Ft(0, 0, -1.08f), Taper(0.16f, 0.16f, 0.14f, 0.15f), limb, upper, false, false);
    }
    b->part = forearm[s];
    b->Tube(Ft(0, 0, 0.02f), Ft(0, 0, -0.95f), Taper(0.15f, 0.15f, 0.10f, 0.11f), limb, fore, false, false);
    if (level == 3) continue;
    b->part = hand[s];
    const char* skin = s == 0 ? "hand_p" : "hand_k";
    const bool battingGlove = kind == FIGURE_BATTER;
    b->Blob(Ft(0, 0.02f, -0.16f), 0.09f, 0.13f, 0.19f, Sides(level, 2), level >= 2 ? 1 : 2,
            b->All(battingGlove ? "bgloves" : skin));
  }
  if (kind == FIGURE_FIELDER || kind == FIGURE_CATCHER) {
    // The glove over the left hand, the catcher's mitt rounder.
    b->part = SKEL_GLOVE;
    const bool mitt = kind == FIGURE_CATCHER;
    b->Blob(Ft(0, 0.06f, -0.08f), mitt ? 0.16f : 0.13f, mitt ? 0.38f : 0.30f, mitt ? 0.38f : 0.42f, Sides(level, 1),
            level >= 2 ? 2 : 3, b->All("glove"));
  }
  if (kind == FIGURE_BATTER) {
    b->part = SKEL_BAT;
    if (level == 3) {
      b->Tube(Ft(0, 0, 0.30f), Ft(0, 0, -2.55f), Taper(0.05f, 0.05f, 0.11f, 0.11f), 3, b->All("bat"), false, false);
    } else {
      b->Tube(Ft(0, 0, 0.30f), Ft(0, 0, -2.55f),
              {{0, 0.05f, 0.05f}, {0.35f, 0.045f, 0.045f}, {0.75f, 0.10f, 0.10f}, {1, 0.11f, 0.11f}}, Sides(level, 2),
              b->All("bat"), level <= 1, true);
    }
  }
}

void BuildLegs(Builder* b, FigureKind kind, int level) {
  const bool ump = IsUmpire(kind);
  Faces pants = b->All(ump ? "ump_pants" : "pants");
  Faces socks = b->All(ump ? "ump_pants" : "socks");
  Faces shoes = b->All("shoes");
  const int limb = Sides(level, 1);
  const int thigh[2] = {SKEL_R_THIGH, SKEL_L_THIGH}, shin[2] = {SKEL_R_SHIN, SKEL_L_SHIN};
  const int foot[2] = {SKEL_R_FOOT, SKEL_L_FOOT}, toes[2] = {SKEL_R_TOES, SKEL_L_TOES};
  for (int s = 0; s < 2; ++s) {
    b->part = thigh[s];
    b->Tube(Ft(0, 0, 0.10f), Ft(0, 0, -1.38f), Taper(0.30f, 0.32f, 0.20f, 0.22f), Sides(level, level == 3 ? 1 : 0),
            pants, false, false);
    b->part = shin[s];
    if (kind == FIGURE_CATCHER && level <= 2) {
      b->Tube(Ft(0, 0.02f, 0.12f), Ft(0, 0.03f, -1.10f), Taper(0.22f, 0.25f, 0.17f, 0.20f), limb, b->All("c_gear"), true,
              false);
    } else if (ump || level == 3) {
      b->Tube(Ft(0, 0, 0.02f), Ft(0, 0, -1.22f), Taper(0.20f, 0.21f, 0.14f, 0.15f), limb, ump ? pants : socks, false,
              false);
    } else {
      // Pants to below the knee, then the stirrup socks.
      b->Tube(Ft(0, 0, 0.02f), Ft(0, 0, -0.55f), Taper(0.21f, 0.22f, 0.18f, 0.19f), limb, pants, false, true);
      b->Tube(Ft(0, 0, -0.50f), Ft(0, 0, -1.22f), Taper(0.16f, 0.17f, 0.12f, 0.13f), limb, socks, false, false);
    }
    b->part = foot[s];
    if (level == 3) {
      b->Tube(Ft(0, -0.18f, -0.02f), Ft(0, 0.70f, -0.07f), Taper(0.13f, 0.12f, 0.12f, 0.08f), 3, shoes, false, false);
      continue;
    }
    b->Tube(Ft(0, -0.18f, -0.02f), Ft(0, 0.62f, -0.07f), {{0, 0.13f, 0.12f}, {0.5f, 0.14f, 0.12f}, {1, 0.13f, 0.09f}},
            Sides(level, 2), shoes, level <= 2, false);
    if (level <= 1) {
      b->part = toes[s];
      b->Tube(Ft(0, -0.02f, 0), Ft(0, 0.22f, -0.01f), Taper(0.13f, 0.09f, 0.09f, 0.06f), Sides(level, 2), shoes, false,
              true);
    }
  }
}

void FillGroups(KitModel* m) {
  AnimSkeleton sk;
  Skeleton_FillAnimSkeleton(&sk);
  for (int p = 0; p < SKEL_PART_COUNT; ++p) {
    KitGroup g{sk.parent[p], {sk.children[p][0], sk.children[p][1], sk.children[p][2]}, {}};
    // The rest rotation (identity) and the pivot.
    g.values[0] = g.values[4] = g.values[8] = 1.0f;
    g.values[9] = sk.pivot[p].x;
    g.values[10] = sk.pivot[p].y;
    g.values[11] = sk.pivot[p].z;
    m->groups.push_back(g);
  }
}

const char* const kFileNames[FIGURE_KIND_COUNT][FIGURE_LEVELS] = {
    {"pit8.mdl", "pit5.mdl", "pit3.mdl", "pit1.mdl"},    {"cat5.mdl", "cat3.mdl", "cat3.mdl", "cat1.mdl"},
    {"bat8.mdl", "bat5.mdl", "bat3.mdl", "bat1.mdl"},    {"hump5.mdl", "hump3.mdl", "hump3.mdl", "hump1.mdl"},
    {"ump5.mdl", "ump3.mdl", "ump3.mdl", "ump1.mdl"},
};

}  // namespace

KitModel FigureKit_Build(FigureKind kind, int level) {
  KitModel m;
  m.layout = KIT_MDL_BMDL;
  if (level < 0 || level >= FIGURE_LEVELS || kind < 0 || kind >= FIGURE_KIND_COUNT) return m;
  // Kinds whose two middle levels share one file build it from level 1.
  if (std::strcmp(kFileNames[kind][1], kFileNames[kind][2]) == 0 && level == 2) level = 1;
  FillGroups(&m);
  Builder b{&m};
  BuildHead(&b, kind, level);
  BuildCap(&b, kind, level);
  BuildTorso(&b, kind, level);
  BuildArms(&b, kind, level);
  BuildLegs(&b, kind, level);
  return m;
}

const char* FigureKit_FileName(FigureKind kind, int level) {
  if (level < 0 || level >= FIGURE_LEVELS || kind < 0 || kind >= FIGURE_KIND_COUNT) return nullptr;
  return kFileNames[kind][level];
}

std::string FigureKit_PictureName(const std::string& name) { return name + ".bmp"; }

std::vector<std::string> FigureKit_TeamTextureNames() {
  return {"jersy_f", "jersy_b", "cap_f",  "cap_s",    "helm_f",   "bat",     "pants",   "socks",   "shoes",
          "belt",    "glove",   "c_gear", "bgloves",  "p_arm_b",  "p_arm_f", "arm_b",   "arm_f",   "hand_k",
          "hand_p",  "head_b",  "head_s", "head_f",   "c_head_b", "c_head_s", "c_mask", "helm_b",  "helm_ls",
          "helm_rs"};
}

std::vector<std::string> FigureKit_UmpireTextureNames() {
  return {"ump_shirt", "ump_pants", "ump_cap", "ump_gear", "shoes",    "p_arm_b",  "p_arm_f",
          "arm_b",     "arm_f",     "hand_k",  "hand_p",   "head_b",   "head_s",   "head_f",
          "c_head_b",  "c_head_s",  "c_mask"};
}
