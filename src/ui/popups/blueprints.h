// Blueprints, found in temples, unlock the palettes' build commands.
#pragma once

#include "platform/types.h"

// As a temple visit begins, and as it ends.
void CollectBlauPausen();
void ApplyBlauPausen();

// From any thread.
void PostShowBlauPause(int nSort);

// The main window's answers to MSG_PICK_BLAUPAUSE and MSG_SHOW_BLAUPAUSE.
void PickBlauPause(U32 nSeed);
bool ShowBlauPause(int nSort);
