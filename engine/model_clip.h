// Polygon clipping and stadium trees: the drawing paths of the model
// renderer that bypass the texture batches.
//
// A polygon crossing an edge of the view is clipped in clip space against
// the planes in the order bottom (8), left (4), right (2), top (1) - there
// is no near or far plane - and drawn alone as a convex polygon
// (RAST_DrawPolygon), flat in its first template corner's colour; survivors
// closer than 0.001 pixel to the last kept one are merged.
//
// A stadium tree is walked from the eye, farthest faces first, one triangle
// per face: with the eye in front of a node's plane (n . eye + d > 0.0001)
// the back child, the node's faces, then the front child; otherwise the
// other way round, and an eye within 0.0001 of the plane draws the node's
// own faces not at all. The eye is taken into stadium space by the inverse
// of the stadium's own placement (its owner's world matrix), so the order
// follows wherever the game turned and scaled the stadium.
#pragma once

#include "core/capi.h"
#include "engine/model_object.h"

enum { CLIP_MAX_CORNERS = 16 };

// 0, or the result of RAST_DrawPolygon.
CAPI_RESULT MODEL_ClipPolygon(ModelObject* model, const ModelPolygon* polygon);
CAPI_RESULT MODEL_ClipShadowPolygon(ModelObject* model, const ModelPolygon* polygon);
CAPI_RESULT MODEL_ClipTreeFace(ModelObject* model, const TreeFace* face);

struct ClipVertex;
// The point where edge A (inside) to B (outside) meets plane (8, 4, 2, 1),
// with its outcode for that plane and the ones after it.
void MODEL_ClipEdge(int plane, const ClipVertex* a, const ClipVertex* b, ClipVertex* out);

// A tree group from the current eye: 0 (a failing face ends the walk).
CAPI_RESULT MODEL_DrawStadiumTree(ModelObject* model);
// 0, or 1 when a face's draw failed.
CAPI_RESULT MODEL_DrawTree(const TreeNode* node, ModelObject* model, const Vec3* eye, int clip);
CAPI_RESULT MODEL_DrawTreeFaces(const TreeNode* node, float s, ModelObject* model, int clip);
CAPI_RESULT MODEL_DrawTreeFace(ModelObject* model, const TreeFace* face);
// A world point in the space of a model placed by world (rows 0-2 the turned
// and scaled axes, at right angles; row 3 the position; null the identity).
// An axis of length 0 gives 0 along it.
Vec3 MODEL_StadiumEye(const Mat4* world, const Vec3* eye);
