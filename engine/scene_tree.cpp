// Scene tree: creation, marking, update, sort order and destruction.
#include "engine/scene_tree.h"

#include <cstdlib>
#include <limits>

#include "engine/scene_backend.h"
#include "engine/scene_camera.h"
#include "engine/scene_font.h"
#include "engine/scene_handles.h"
#include "engine/scene_models.h"
#include "engine/scene_sprites.h"

namespace {
// Keeps a scene's tree of groups and leaves, with a second, binary tree inside each sorted group
// for the draw order. Changes set dirty flags up to the root; NODE_Update then descends only into
// dirty nodes, refreshes distances and rebuilds the sort trees that the child walk follows.
// Destroying a node unlinks and frees it with all below it, but while the scene is walking it is
// only hidden and queued for NODE_FreeDoomed. Queue entries are cast straight to nodes, cameras
// and views, so the link must stay at the start of each record.
ObjectNode* AsNode(QueueEntry* e) { return reinterpret_cast<ObjectNode*>(e); }

// ---- sort tree ----

void SortInsert(ChildList* list, ObjectNode* n) {
  // Old links are wiped because a rebuild only resets the root and inserts every child anew.
  n->sortParent = n->sortLeft = n->sortRight = nullptr;
  n->walkFlags = 0;
  if (list->sortRoot == nullptr) {
    list->sortRoot = n;
    return;
  }
  ObjectNode* t = list->sortRoot;
  for (;;) {
    // Lower priority, or equal priority and a distance not above (NaN
    // included), goes left.
    bool left = n->priority < t->priority || (n->priority == t->priority && !(n->distance > t->distance));
    ObjectNode** side = left ? &t->sortLeft : &t->sortRight;
    if (*side == nullptr) {
      *side = n;
      // Equal nodes go left, so a descending walk, right side first, meets them in list order and
      // an ascending one in reverse.
      n->sortParent = t;
      return;
    }
    t = *side;
  }
}

// A child linked since the last update has no place in the tree yet. The root has no sort parent
// either, hence the second test.
bool InSortTree(const ChildList* list, const ObjectNode* n) {
  return n->sortParent != nullptr || list->sortRoot == n;
}

// Puts a node, or null, where old hangs. Old's own links are untouched; the caller deals with
// them.
void ReplaceInParent(ChildList* list, ObjectNode* old, ObjectNode* with) {
  ObjectNode* p = old->sortParent;
  if (p == nullptr) {
    list->sortRoot = with;
  } else if (p->sortLeft == old) {
    p->sortLeft = with;
  } else {
    p->sortRight = with;
  }
  if (with != nullptr) with->sortParent = p;
}

// Takes the node out of the sort order, keeping the order of the others.
void SortRemove(ChildList* list, ObjectNode* n) {
  if (!InSortTree(list, n)) return;
  if (n->sortLeft == nullptr) {
    ReplaceInParent(list, n, n->sortRight);
  } else if (n->sortRight == nullptr) {
    ReplaceInParent(list, n, n->sortLeft);
  } else {
    // With two subtrees, the next node in order takes the place: the leftmost one on the right.
    ObjectNode* s = n->sortRight;
    while (s->sortLeft != nullptr) s = s->sortLeft;
    // A deeper successor is first lifted out, its right child filling the gap. Removing 5 from 5
    // (3, 8 (6 (none, 7))) puts 7 under 8, then 6 takes over 8 and 3.
    if (s->sortParent != n) {
      ReplaceInParent(list, s, s->sortRight);
      s->sortRight = n->sortRight;
      s->sortRight->sortParent = s;
    }
    ReplaceInParent(list, n, s);
    s->sortLeft = n->sortLeft;
    s->sortLeft->sortParent = s;
  }
  n->sortParent = n->sortLeft = n->sortRight = nullptr;
  n->walkFlags = 0;
}

// Descending (back to front) walks go right first; ascending left first.
ObjectNode* FarSide(ObjectNode* n, bool descending) { return descending ? n->sortRight : n->sortLeft; }
ObjectNode* WalkSide(ObjectNode* n, bool descending) { return descending ? n->sortLeft : n->sortRight; }

// Goes to the first node of a subtree in walk order. Assigning the flags, not adding to them,
// clears what an abandoned walk left behind.
ObjectNode* DescendFar(ObjectNode* n, bool descending) {
  for (;;) {
    n->walkFlags = WALK_ON_PATH;
    ObjectNode* next = FarSide(n, descending);
    if (next == nullptr) break;
    n = next;
  }
  // Only the node returned counts as visited; those above it still wait for their turn.
  n->walkFlags |= WALK_VISITED;
  return n;
}

// The walk keeps its state in the nodes, so a list can carry only one walk at a time and the draw
// order must not change during it.
ObjectNode* SortFirst(ChildList* list) {
  if (list->sortRoot == nullptr) return nullptr;
  return DescendFar(list->sortRoot, Engine_DrawOrder() != 0);
}

// Next comes the first node of the other subtree, or else the nearest ancestor not yet visited.
// Ascending over 5 (3, 8): after 3 the climb finds 5 unvisited; after 5 comes 8; after 8 the climb
// passes the visited 5 and ends with null.
ObjectNode* SortNext(ObjectNode* n) {
  bool descending = Engine_DrawOrder() != 0;
  n->walkFlags |= WALK_LOWER_ENTERED;
  ObjectNode* side = WalkSide(n, descending);
  if (side != nullptr) return DescendFar(side, descending);
  n->walkFlags = 0;
  for (ObjectNode* p = n->sortParent; p != nullptr; p = p->sortParent) {
    if ((p->walkFlags & WALK_VISITED) == 0) {
      p->walkFlags |= WALK_VISITED;
      return p;
    }
    // This ancestor and both its sides are done, so its flags are reset for the next walk.
    p->walkFlags = 0;
  }
  return nullptr;
}

// ---- update ----

int UpdateChildren(ObjectNode* group, float* mean) {
  ChildList* list = group->children;
  float sum = 0.0f;
  int count = 0;
  for (QueueEntry* e = list->queue.head; e != nullptr; e = e->next) {
    ObjectNode* child = AsNode(e);
    int status = NODE_Update(child);
    // A failing child ends the update before the sort tree is rebuilt, and the group stays dirty.
    if (status != 0) return status;
    // A clean child adds the distance from its last update. One empty group's NaN makes the whole
    // mean NaN.
    sum += child->distance;
    ++count;
  }
  // An empty group's distance is not a number (0 / 0), made without a
  // division so that no floating-point trap can fire.
  *mean = count > 0 ? sum / static_cast<float>(count) : std::numeric_limits<float>::quiet_NaN();
  if (list->sorted) {
    // Rebuilt from scratch, because distances changed in place would break the order of the old
    // tree.
    list->sortRoot = nullptr;
    for (QueueEntry* e = list->queue.head; e != nullptr; e = e->next) SortInsert(list, AsNode(e));
  }
  return 0;
}

// Squared distance to the scene's first camera, enough for ordering without a square root; 0 with
// no camera.
float CameraDistanceSq(const ObjectNode* leaf) {
  QueueEntry* first = leaf->scene->cameras.head;
  if (first == nullptr) return 0.0f;
  const Vec3* c = &reinterpret_cast<EngineCamera*>(first)->transform.position;
  const Vec3* p = &leaf->drawable->transform->position;
  float dx = c->x - p->x;
  float dy = c->y - p->y;
  float dz = c->z - p->z;
  return dx * dx + dy * dy + dz * dz;
}

void Unlink(ObjectNode* node) {
  ObjectNode* parent = node->parent;
  if (parent == nullptr || parent->children == nullptr) return;
  // The parent's mean distance changes when a child leaves.
  NODE_MarkDirtyUp(parent);
  SceneQueue_Remove(&parent->children->queue, &node->link);
  SortRemove(parent->children, node);
}

// Ends the handles of the whole subtree at once, so none leads to a node that waits to be freed.
void EndHandles(ObjectNode* node) {
  Handle_Remove(node->handle);
  node->handle = -1;
  if (node->children == nullptr) return;
  for (QueueEntry* e = node->children->queue.head; e != nullptr; e = e->next) EndHandles(AsNode(e));
}

// The class word is read through the node type for all three kinds, so it must sit at the same
// offset in each.
int DestroyEntry(QueueEntry* e) {
  int32_t classWord = reinterpret_cast<ObjectNode*>(e)->classWord;
  if (classWord == 1) return NODE_Destroy(AsNode(e));
  if (classWord == 0) return Camera_Destroy(reinterpret_cast<EngineCamera*>(e));
  if (classWord == 2) return View_Destroy(reinterpret_cast<EngineView*>(e));
  return 1;
}

// Frees the node and everything below it; it is already unlinked.
int FreeNode(ObjectNode* node) {
  int listStatus = 0;
  int drawableStatus = 0;
  if (node->children != nullptr) {
    while (node->children->queue.head != nullptr) {
      QueueEntry* e = node->children->queue.head;
      SceneQueue_Remove(&node->children->queue, e);
      // The entry is already off the queue; a null parent keeps NODE_Destroy from unlinking it
      // again.
      if (reinterpret_cast<ObjectNode*>(e)->classWord == 1) AsNode(e)->parent = nullptr;
      int status = DestroyEntry(e);
      // Keeps the first failure but goes on, so the rest is still freed.
      if (listStatus == 0) listStatus = status;
    }
    free(node->children);
  }
  if (node->drawable != nullptr) drawableStatus = DRAWABLE_Destroy(node->drawable);
  Handle_Remove(node->handle);
  free(node);
  return drawableStatus != 0 ? drawableStatus : listStatus;
}

ObjectNode* NewNode(EngineScene* scene, ObjectNode* parent, int visible, int priority) {
  ObjectNode* node = static_cast<ObjectNode*>(calloc(1, sizeof(ObjectNode)));
  if (node == nullptr) return nullptr;
  node->classWord = 1;
  node->scene = scene;
  node->parent = parent;
  node->visible = visible;
  // A new node starts dirty, so the first update computes its matrix and distance.
  node->dirty = 1;
  node->priority = priority;
  node->handle = -1;
  return node;
}

void LinkUnder(ObjectNode* parent, ObjectNode* node) {
  if (parent == nullptr || parent->children == nullptr) return;
  // The parent is marked directly: a new node is dirty already, and a mark starting at it would
  // stop there.
  NODE_MarkDirtyUp(parent);
  SceneQueue_Append(&parent->children->queue, &node->link);
}
}  // namespace

void SceneQueue_Append(SceneQueue* queue, QueueEntry* entry) {
  entry->next = nullptr;
  if (queue->tail != nullptr) {
    queue->tail->next = entry;
  } else {
    queue->head = entry;
  }
  queue->tail = entry;
}

void SceneQueue_Remove(SceneQueue* queue, QueueEntry* entry) {
  QueueEntry* previous = nullptr;
  for (QueueEntry* e = queue->head; e != nullptr; previous = e, e = e->next) {
    if (e != entry) continue;
    if (previous != nullptr) {
      previous->next = e->next;
    } else {
      queue->head = e->next;
    }
    // Removing the last entry moves the tail back, to null when the queue empties; the next append
    // relies on it.
    if (queue->tail == e) queue->tail = previous;
    e->next = nullptr;
    return;
  }
}

int Scene_CreateRecord(const Vec3* forward, const Vec3* up, int handedness, EngineScene** out) {
  EngineScene* scene = static_cast<EngineScene*>(calloc(1, sizeof(EngineScene)));
  if (scene == nullptr) return 7;
  // The frame is a transform without a frame of its own. It must be ready before any drawable is
  // created, which copies its axes.
  Transform_Init(&scene->frame, forward, up, handedness, nullptr);
  scene->handle = -1;
  int status = NODE_CreateGroup(scene, nullptr, 1, 0, 0, -1, &scene->root);
  if (status != 0) {
    free(scene);
    return status;
  }
  *out = scene;
  return 0;
}

int Scene_DestroyRecord(EngineScene* scene) {
  // Doomed nodes go first: NODE_Destroy skips them, so the teardown of the tree would not free
  // them.
  NODE_FreeDoomed(scene);
  int rootStatus = NODE_Destroy(scene->root);
  int cameraStatus = 0;
  int viewStatus = 0;
  // Ends only because Camera_Destroy must take its camera off this queue; the view loop needs the
  // same of View_Destroy.
  while (scene->cameras.head != nullptr) {
    int status = Camera_Destroy(reinterpret_cast<EngineCamera*>(scene->cameras.head));
    if (cameraStatus == 0) cameraStatus = status;
  }
  while (scene->views.head != nullptr) {
    int status = View_Destroy(reinterpret_cast<EngineView*>(scene->views.head));
    if (viewStatus == 0) viewStatus = status;
  }
  Handle_Remove(scene->handle);
  free(scene);
  // All steps have run by now; a view's failure is reported before a camera's, and that before the
  // tree's.
  if (viewStatus != 0) return viewStatus;
  if (cameraStatus != 0) return cameraStatus;
  return rootStatus;
}

int NODE_CreateLeaf(EngineScene* scene, ObjectNode* parent, int visible, int priority, ObjectNode** out) {
  if (parent == nullptr || parent->children == nullptr) return 1;
  ObjectNode* node = NewNode(scene, parent, visible, priority);
  if (node == nullptr) return 7;
  int status = DRAWABLE_Create(node, &node->drawable);
  if (status != 0) {
    free(node);
    return status;
  }
  // Linked last, so a failure above needs no unlinking.
  LinkUnder(parent, node);
  *out = node;
  return 0;
}

int NODE_CreateGroup(EngineScene* scene, ObjectNode* parent, int visible, int priority, int sorted,
                     int reserved, ObjectNode** out) {
  // A null parent is allowed and makes a root; a leaf as parent is refused.
  if (parent != nullptr && parent->children == nullptr) return 1;
  ObjectNode* node = NewNode(scene, parent, visible, priority);
  if (node == nullptr) return 7;
  node->children = static_cast<ChildList*>(calloc(1, sizeof(ChildList)));
  if (node->children == nullptr) {
    free(node);
    return 7;
  }
  node->children->sorted = sorted;
  node->children->reserved = reserved;
  LinkUnder(parent, node);
  *out = node;
  return 0;
}

// Copies sprite leaves only, and only those with a parent, under which the copy is appended. Node,
// drawable, transform and sprite are new; the texture is shared by reference.
int NODE_Clone(ObjectNode* node, ObjectNode** out) {
  const Drawable* from = node->drawable;
  if (from == nullptr || from->kind != DRAWABLE_SPRITE || node->parent == nullptr) return 1;
  ObjectNode* copy = static_cast<ObjectNode*>(malloc(sizeof(ObjectNode)));
  Drawable* drawable = static_cast<Drawable*>(malloc(sizeof(Drawable)));
  Transform* transform = static_cast<Transform*>(malloc(sizeof(Transform)));
  Sprite* sprite = nullptr;
  int status = (copy == nullptr || drawable == nullptr || transform == nullptr) ? 7 : 0;
  // The sprite merely stores the drawable's address here, so it may be cloned before the drawable
  // is filled.
  if (status == 0) status = Sprite_Clone(static_cast<const Sprite*>(from->object), drawable, &sprite);
  if (status != 0) {
    free(copy);
    free(drawable);
    free(transform);
    return status;
  }
  *transform = *from->transform;
  *drawable = *from;
  // The struct copies brought the source's pointers along. Each must be redirected, or destroying
  // one node would free parts of the other.
  drawable->transform = transform;
  drawable->object = sprite;
  drawable->owner = copy;
  *copy = *node;
  copy->drawable = drawable;
  copy->link.next = nullptr;
  // These links and flags describe the source's place in the sort tree, which the copy does not
  // share.
  copy->sortParent = copy->sortLeft = copy->sortRight = nullptr;
  copy->walkFlags = 0;
  copy->handle = -1;
  copy->doomed = 0;
  copy->doomedNext = nullptr;
  LinkUnder(node->parent, copy);
  *out = copy;
  return 0;
}

int NODE_Destroy(ObjectNode* node) {
  // A doomed node is skipped, as queuing it twice would overwrite its doomedNext and corrupt the
  // list.
  if (node == nullptr || node->doomed) return 0;
  EngineScene* scene = node->scene;
  if (scene != nullptr && scene->walking) {
    // The walk may be holding this node or its links: end its handles and
    // hide it now, unlink and free it once the walk is over.
    EndHandles(node);
    node->visible = 0;
    node->doomed = 1;
    node->doomedNext = scene->doomed;
    scene->doomed = node;
    if (node->parent != nullptr) NODE_MarkDirtyUp(node->parent);
    return 0;
  }
  Unlink(node);
  return FreeNode(node);
}

// Must run after the walk. If a parent is freed before its doomed child, FreeNode detaches the
// child, whose parent becomes null, and this loop frees it later.
void NODE_FreeDoomed(EngineScene* scene) {
  while (scene->doomed != nullptr) {
    ObjectNode* node = scene->doomed;
    // The next pointer is read before the node is freed.
    scene->doomed = node->doomedNext;
    Unlink(node);
    FreeNode(node);
  }
}

int NODE_Update(ObjectNode* node) {
  // A clean node skips its whole subtree. A camera move therefore reaches the distances only of
  // leaves marked dirty.
  if (!node->dirty) return 0;
  if (node->children != nullptr) {
    float mean = 0.0f;
    int status = UpdateChildren(node, &mean);
    if (status != 0) return status;
    node->distance = mean;
  } else if (node->drawable != nullptr) {
    int status = DRAWABLE_Update(node->drawable);
    if (status != 0) return status;
    node->distance = CameraDistanceSq(node);
  }
  // Cleared only on success, so a failed node is tried again at the next update.
  node->dirty = 0;
  return 0;
}

void NODE_SetVisible(ObjectNode* node, int visible) { node->visible = visible; }

// The node must be out of any other child list first, since it has a single link. In a sorted
// group it joins the walk after the next update.
void NODE_AddChild(ObjectNode* group, ObjectNode* node) {
  LinkUnder(group, node);
  node->parent = group;
}

void NODE_RemoveChild(ObjectNode* group, ObjectNode* node) {
  if (node->parent != group) return;
  Unlink(node);
}

// Stops at the first dirty node, relying on the rule that everything above a dirty node is dirty
// too.
void NODE_MarkDirtyUp(ObjectNode* node) {
  if (node == nullptr || node->dirty) return;
  NODE_MarkDirtyUp(node->parent);
  node->dirty = 1;
}

// Marks downwards only; an update from the root gets here only if the nodes above are dirty as
// well.
void NODE_MarkDirtyDown(ObjectNode* node) {
  node->dirty = 1;
  if (node->children == nullptr) return;
  for (QueueEntry* e = node->children->queue.head; e != nullptr; e = e->next) {
    if (AsNode(e)->classWord == 1) NODE_MarkDirtyDown(AsNode(e));
  }
}

ObjectNode* NODE_FirstChild(ObjectNode* group) {
  ChildList* list = group->children;
  if (list == nullptr) return nullptr;
  if (list->sorted) return SortFirst(list);
  return AsNode(list->queue.head);
}

// Reads the child's own links, so the child must still be in the list; this is why destruction
// waits during a walk.
ObjectNode* NODE_NextChild(ObjectNode* group, ObjectNode* child) {
  if (group->children->sorted) return SortNext(child);
  return AsNode(child->link.next);
}

namespace {
// A value stored into every leaf below a node, in visiting order.
struct DrawableSetting {
  int32_t field;  // 0 depth mode, 1 alpha on, 2 alpha colour
  int32_t value;
  const float* colour;
};

// The colour is copied value by value, so the caller's array is needed only during the call.
void Store(Drawable* d, const DrawableSetting* s) {
  if (s->field == 0) d->zMode = s->value;
  if (s->field == 1) d->alphaOn = s->value;
  if (s->field == 2) {
    for (int i = 0; i < 4; ++i) d->alpha[i] = s->colour[i];
  }
}

int ApplyBelow(ObjectNode* node, const DrawableSetting* s) {
  if (node->children != nullptr) {
    for (ObjectNode* c = NODE_FirstChild(node); c != nullptr; c = NODE_NextChild(node, c)) {
      int status = ApplyBelow(c, s);
      if (status != 0) return status;
    }
    return 0;
  }
  if (node->drawable != nullptr) Store(node->drawable, s);
  return 0;
}
}  // namespace

int NODE_SetZMode(ObjectNode* node, int mode) {
  DrawableSetting s = {0, mode, nullptr};
  return ApplyBelow(node, &s);
}

int NODE_EnableAlpha(ObjectNode* node, int on) {
  DrawableSetting s = {1, on, nullptr};
  return ApplyBelow(node, &s);
}

int NODE_SetAlphaColour(ObjectNode* node, const float colour[4]) {
  DrawableSetting s = {2, 0, colour};
  return ApplyBelow(node, &s);
}

int DRAWABLE_Create(ObjectNode* owner, Drawable** out) {
  Drawable* d = static_cast<Drawable*>(calloc(1, sizeof(Drawable)));
  if (d == nullptr) return 7;
  d->transform = static_cast<Transform*>(calloc(1, sizeof(Transform)));
  if (d->transform == nullptr) {
    free(d);
    return 7;
  }
  d->kind = DRAWABLE_NONE;
  for (int i = 0; i < 4; ++i) d->alpha[i] = 1.0f;
  Vec3 forward = {0.0f, 0.0f, 1.0f};
  Vec3 up = {0.0f, 1.0f, 0.0f};
  // Needs the owner's scene, which NewNode sets before this is called.
  Transform_Init(d->transform, &forward, &up, 0, &owner->scene->frame);
  Mat4_Identity(&d->world);
  d->owner = owner;
  *out = d;
  return 0;
}

// Frees the drawable whatever the answer. One that was never given contents answers 1.
int DRAWABLE_Destroy(Drawable* d) {
  int status = 0;
  switch (d->kind) {
    case DRAWABLE_MODEL:
      if (SceneModel_Ops()->Destroy != nullptr) status = SceneModel_Ops()->Destroy(static_cast<ModelObject*>(d->object));
      break;
    case DRAWABLE_TEXT:
    case DRAWABLE_LINES:
      // The record is all there is to free here; a line set's points belong to the caller.
      free(d->object);
      break;
    case DRAWABLE_DUST:
      status = Dust_Destroy(static_cast<DustCloud*>(d->object));
      break;
    case DRAWABLE_SPRITE:
      status = Sprite_Destroy(static_cast<Sprite*>(d->object));
      break;
    default:
      status = 1;
      break;
  }
  free(d->transform);
  free(d);
  return status;
}

// A leaf needs contents before its first update: with no kind set this answers 1, and that stops
// the update of the groups above.
int DRAWABLE_Update(Drawable* d) {
  Transform_WorldMatrix(d->transform, &d->world);
  switch (d->kind) {
    case DRAWABLE_MODEL:
    case DRAWABLE_LINES:
      return 0;
    case DRAWABLE_TEXT:
      return Text_Update(static_cast<TextObject*>(d->object));
    case DRAWABLE_DUST:
      return Dust_Update(static_cast<DustCloud*>(d->object));
    case DRAWABLE_SPRITE:
      return Sprite_Update(static_cast<Sprite*>(d->object));
    default:
      return 1;
  }
}

void DRAWABLE_SetPosition(Drawable* d, const Vec3* position) {
  Transform_SetPosition(d->transform, position);
  // Without the mark, NODE_Update would skip the leaf and keep its old matrix and distance; the
  // setters below mark for the same reason.
  NODE_MarkDirtyUp(d->owner);
}

void DRAWABLE_SetOrientation(Drawable* d, const Vec3* forward, const Vec3* up) {
  Transform_SetOrientation(d->transform, forward, up);
  NODE_MarkDirtyUp(d->owner);
}

void DRAWABLE_Rotate(Drawable* d, float a, float b, float c) {
  Transform_Rotate(d->transform, a, b, c);
  NODE_MarkDirtyUp(d->owner);
}

void DRAWABLE_SetScale(Drawable* d, float scale) {
  Transform_SetScale(d->transform, scale);
  NODE_MarkDirtyUp(d->owner);
}
