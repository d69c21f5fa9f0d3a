// Animation playback of the actors: the model update commits an actor's
// queued task, advances its animation time and chooses the next task when
// the animation ends. The task table itself and its file are
// core/actor_task_file.h's (included here, so callers need one header).
#pragma once
#include <cstdint>

#include "core/actor_task_file.h"

// The task an actor falls back to: pitcher 154, fielders 102, batter 1,
// runners 189, umpires 219; 0 for a number outside 0-16.
int ActorTask_DefaultTask(int actor);

// The face texture index of a batter or runner (actors 9-12) in a task:
// 3 x (facial hair + 2k) + complexion, with k by the task (3 for 210-215,
// 2 for 46-48, 89, 91, 4 for 88, 90, 92, 1 for 43-45, else 0).
int ActorTask_FaceIndex(int task, int facialHair, int complexion);

// Makes the actor's nextTask current unless it is already (and taskLock is
// not 1) or a delayed start is pending (param above 0); hands the task's
// animation and frame 0 to the actor's model.
void Actor_CommitTask(int actor);
// Puts the actor's model on the animation of its task at its frame, as the
// commit of that task and the steps since left it.
void Actor_BindTaskModel(int actor);

// Advances (or, playing backward, rewinds) the animation time by the game
// step's frame time x 1000 x the task's rate, with the end handling.
void Actor_AdvanceFrame(int actor);
// The same with the length of the current animation (the frame of its last
// key) given: the model's, or the list's own for an actor without a model.
void Actor_AdvanceFrameOf(int actor, int32_t length);
// The list's own length of the task's animation (ANIM_GetLength), for an
// actor without a model.
int32_t ActorTask_ListLength(int task);

// The end handling of an animation that reached end frame lastFrame, with
// the default task and end mode to use; *time is the animation time, read
// and written.
void Actor_EndOfAnimation(int actor, int32_t* time, int32_t lastFrame, int defaultTask, int endMode);
