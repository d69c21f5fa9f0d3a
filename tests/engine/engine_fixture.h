// What the engine tests share: a scratch folder as the working directory
// with fake back-ends copied in as qp_kern_*.dll, the dynamic-loader gfx
// driver, message boxes recorded instead of shown, a scripted chooser, and
// the bound back-end and texture table gone again afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend_choice.h"
#include "engine/backend_chooser.h"
#include "engine/backend_table.h"
#include "engine/api/gfx_options.h"
#include "engine/texture.h"
#include "platform/drivers.h"
#include "platform/msgbox.h"
#include "tests/support/tempdir.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    Drivers_Select(0);
    MsgBox_SetPresenter(&EngineTest::Record, this);
    Chooser_ClearScript();
    GfxOpts_SetDefaults(&g_GfxOptionWords);
    g_BackEndList = BackEndList{};
  }
  void TearDown() override {
    TEXTURE_Exit();
    GFX_Exit();
    MsgBox_SetPresenter(nullptr, nullptr);
    Chooser_ClearScript();
    GfxOpts_SetDefaults(&g_GfxOptionWords);
    Drivers_Select(1);
  }
  // Copies a built library (or any file) into the folder under name.
  void Install(const char* built, const std::string& name) {
    std::filesystem::copy_file(built, dir_ / name, std::filesystem::copy_options::overwrite_existing);
  }
  // Binds the fake software back-end and starts a full texture table.
  void BindFakeSoftware() {
    Install(VRNL_fake_sw, "qp_kern_sw.dll");
    ASSERT_EQ(GFX_LinkDll("qp_kern_sw.dll"), 0);
    ASSERT_EQ(TEXTURE_Init(TEXTURE_SLOTS), 0);
  }
  static int Record(const char* text, const char* caption, int, void* user) {
    static_cast<EngineTest*>(user)->boxes_.push_back(std::string(caption) + "|" + text);
    return MSGBOX_ANSWER_OK;
  }
  TempDir dir_;
  std::vector<std::string> boxes_;
};
