// The manage-only menus and their orders. A side in manage-only mode gives
// its orders between pitches from the "Offensive Manage Only Menu" (take,
// swing, bunt, squeeze, hit and run, steals, butcher boy) or the "Defensive
// Manage Only Menu" (intentional walk, pitch around, pitch out, bean ball,
// pipe it, pickoffs and the "Defensive Alignments" sub-menu). The orders are
// bits of the order word (Menu_GetOrders), the positioning is the defensive
// alignment word; at the pitch they become play-call codes for the manager
// (AtBat_ApplyOffenseOrders, AtBat_ApplyDefenseOrders). ManageMenu_Run is
// the runner the between-pitch controller drives every step.
#pragma once
#include <cstdint>

#include "core/input.h"
#include "ai/defense.h"
#include "hud/ingame_menu.h"

enum OrderBit : uint32_t {
  ORD_TAKE = 0x1,
  ORD_SWING = 0x2,
  ORD_BUNT = 0x4,
  ORD_SQUEEZE = 0x8,
  ORD_HIT_AND_RUN = 0x10,
  ORD_STEAL_2ND = 0x20,
  ORD_STEAL_3RD = 0x40,
  ORD_STEAL_HOME = 0x80,
  ORD_BUTCHER_BOY = 0x100,
  ORD_OFFENSE_BITS = 0x1FF,
  ORD_WALK = 0x200,
  ORD_PITCH_AROUND = 0x400,
  ORD_PITCH_OUT = 0x800,
  ORD_BEAN_BALL = 0x1000,
  ORD_PIPE_IT = 0x2000,
  ORD_PICKOFF_1ST = 0x4000,
  ORD_PICKOFF_2ND = 0x8000,
  ORD_PICKOFF_3RD = 0x10000,
  ORD_DEFENSE_BITS = 0x1FE00,
};

// Play-call codes the orders give.
enum OrderCode {
  OC_NONE = 0, OC_BUNT = 1, OC_STEAL_2ND = 2, OC_STEAL_3RD = 3, OC_STEAL_HOME = 4,
  OC_DOUBLE_STEAL = 5, OC_DOUBLE_STEAL_HOME = 6, OC_HIT_AND_RUN = 7, OC_SQUEEZE = 8,
  OC_PITCH_OUT = 9, OC_WALK = 10, OC_PICKOFF_1ST = 11, OC_PICKOFF_2ND = 12, OC_PICKOFF_3RD = 13,
  OC_BEAN_BALL = 15, OC_PIPE_IT = 16, OC_PITCH_AROUND = 17,
};

enum ManageMenuKind { MANAGE_NONE = 0, MANAGE_OFFENSE = 1, MANAGE_DEFENSE = 2, MANAGE_ALIGNMENT = 3 };

enum { ALIGN_FIELDS = 8 };  // the hold-runner and bunt-defence flags are ai/defense.h's

struct ManageMenuState {
  int32_t openKind;        // ManageMenuKind of the open menu, 0 none
  int32_t activeKind;      // 1, 2, or 3 while the alignment sub-menu is up
  int32_t lastCloseKind;
  uint32_t savedAlignment;  // low 23 bits when the sub-menu opened
  int32_t decoy;            // set around a decoy select
  uint32_t disabled;        // order bits whose items refuse
  int32_t alignIndex[ALIGN_FIELDS];
};
extern ManageMenuState g_ManageMenu;

// Back to the start: nothing open, default alignment indexes.
void ManageMenu_Reset();
// The disabled mask from the runners on base; the order bits of the
// pickoffs and steals of empty bases are cleared.
void ManageMenu_UpdateDisabled();
// Runs the manage-only menu of kind (0 closes) on the pad: 1 when the menu
// finished this step (Done, or back), else 0. command 0 reads the pad.
int ManageMenu_Run(int kind, VirtualPad* pad, int padIndex, int command);

// The alignment word the fielders read, and its writer.
uint32_t ManageMenu_Alignment();
void ManageMenu_StoreAlignment(uint32_t word);
// The choice index of every field from the word; a field that is not one of
// its values keeps its index.
void AlignMenu_ReadWord(uint32_t word);
// The field's label text of the current index ("Normal", ...).
const char* AlignMenu_Label(int field, int index);
// The word with field moved one choice up (step 1) or down (-1), wrapping.
uint32_t AlignMenu_Step(uint32_t word, int field, int step);
// Item i (0-8) of an alignment menu as the choice indexes read it.
void AlignMenu_ItemText(int item, char* out, int size);
// Item 0-7 of an alignment menu moved by step (the two toggles flip): the
// word stored, the move sound and the peer told. Other items do nothing.
void AlignMenu_ChangeItem(int item, int step);
// The fielders placed again and sent walking to their spots when the word's
// low 23 bits differ from the ones saved as the alignment menu opened.
void AlignMenu_PlaceIfChanged();

// A change the peer made to its order word or alignment (k as sent).
void Menu_ApplyRemoteOrder(int k, uint32_t value);
// The play-call code of the offence orders with the bases as they are;
// -1 when no bunt, squeeze, hit and run or steal bit is set.
int ManageMenu_OffenseCode(uint32_t orders, int on1, int on2, int on3);
int ManageMenu_DefenseCode(uint32_t orders);
// The controller's versions of AtBat_ApplyOffenseOrders / DefenseOrders.
void ManageMenu_ApplyOffenseOrders();
void ManageMenu_ApplyDefenseOrders();

// The three menus (for the tests and the click layer).
extern MenuDescriptor g_OffenseManageMenu;
extern MenuDescriptor g_DefenseManageMenu;
extern MenuDescriptor g_AlignManageMenu;
// Item texts of the two order menus.
const char* ManageMenu_ItemText(int kind, int item);
// The click callbacks of the menus.
void ManageMenu_OnClick(int region, int kind);
void AlignMenu_OnClick(int region, int kind);
// Set by a finished click on a menu: the controller clears its request.
extern int32_t g_ManageMenuClickFinished;
