#include "app/shell_front.h"

#include "app/shell.h"

namespace {
const ShellFrontOps* s_ops = nullptr;
}  // namespace

void ShellFront_Install(const ShellFrontOps* ops) { s_ops = ops; }

int ShellFront_Step(int reason) {
  if (s_ops != nullptr && s_ops->Step != nullptr) return s_ops->Step(reason);
  return FRONTEND_STEP_STAY;
}

void ShellFront_Leave(int exitMode) {
  if (s_ops != nullptr && s_ops->Leave != nullptr) s_ops->Leave(exitMode);
}

void ShellFront_SetMode(int mode) {
  if (s_ops != nullptr && s_ops->SetMode != nullptr) s_ops->SetMode(mode);
}

int ShellFront_GetMode() { return s_ops != nullptr && s_ops->GetMode != nullptr ? s_ops->GetMode() : 0; }

int ShellFront_WindowProc(const EventRecord* event) {
  if (s_ops != nullptr && s_ops->WindowProc != nullptr) return s_ops->WindowProc(event);
  return 0;
}

int ShellFront_MilestoneCode() {
  return s_ops != nullptr && s_ops->MilestoneCode != nullptr ? s_ops->MilestoneCode() : -1;
}

void ShellFront_GreyMenuBar() {
  if (s_ops != nullptr && s_ops->GreyMenuBar != nullptr) s_ops->GreyMenuBar();
}

void ShellFront_UpdateWindow() {
  if (s_ops != nullptr && s_ops->UpdateWindow != nullptr) s_ops->UpdateWindow();
}
