// The data kit's actor task file "Art/Animations/ActorTasks.vr": all 236
// tasks (ids 0-235) with the animation of the kit's catalogue each plays,
// its rate, its root-motion flag and the end mode that makes the task
// machine's default transitions do what the game expects:
//   - stances the game leaves an actor in until it says otherwise cycle (C);
//   - tasks whose end the game waits for ("the animation has finished":
//     the batter's ready pose and swings, the catcher's squat, the
//     pitcher's set, every umpire signal, dives and slides) hold (H);
//   - tasks the table chains onward end with the default transition (O):
//     stepping into the box goes to the ready pose, a catch to the ready
//     stance with the ball, a throw to the crouch from where it ended, a
//     turn at a base into the run, a fidget back to its idle;
//   - the catcher's tag at the plate stops (S) into the fielder's ready
//     stance (the default transition of its row is a runner's get-up).
// Locomotion tasks (run, jog, walk, slides, the glides) switch the root
// motion off: the task machine moves the actor itself.
#pragma once
#include <cstdint>

#include "core/actor_task_file.h"
#include "datakit/task_format.h"

enum { TASKKIT_TASK_COUNT = ACTOR_TASK_COUNT };

// The row of a task id (0-235): name, end mode, animation, rate, flag; null
// outside the table.
const TaskFileRow* TaskKit_Row(int id);

// The rate at which the fielders' run task plays the run cycle: their
// middle speed over the cycle's stride speed.
float TaskKit_FielderRunRate();

// Writes outDir/"Art/Animations/ActorTasks.vr": 1, or 0.
int Datakit_WriteActorTasks(const char* outDir);
