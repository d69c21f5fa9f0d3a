#include "frontend/shell.h"

namespace {
const FrontendShellOps* s_ops = nullptr;
}  // namespace

void FrontendShell_Install(const FrontendShellOps* ops) { s_ops = ops; }

void Shell_SetMode(int mode) {
  if (s_ops != nullptr && s_ops->SetMode != nullptr) s_ops->SetMode(mode);
}

int Shell_GetMode() { return s_ops != nullptr && s_ops->GetMode != nullptr ? s_ops->GetMode() : 0; }

void Shell_StartGame() {
  if (s_ops != nullptr && s_ops->StartGame != nullptr) s_ops->StartGame();
}

void Shell_RestartFromPause() {
  if (s_ops != nullptr && s_ops->RestartFromPause != nullptr) s_ops->RestartFromPause();
}

void Shell_SavePrefs() {
  if (s_ops != nullptr && s_ops->SavePrefs != nullptr) s_ops->SavePrefs();
}

void Shell_RedrawBackground() {
  if (s_ops != nullptr && s_ops->RedrawBackground != nullptr) s_ops->RedrawBackground();
}
