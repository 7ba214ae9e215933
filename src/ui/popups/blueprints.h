// Blueprints: the scrolls of the temples, each of which unlocks a house. During a visit the found ones are
// kept here, and only a party that comes home brings them to the palettes.
#pragma once

#include "temple/hooks.h" // PostPickBlauPause

#include "platform/types.h"

// When a visit begins, and when it has ended well.
void CollectBlauPausen();
void ApplyBlauPausen();

// For MSG_PICK_BLAUPAUSE. The same seed gives the same draws; more temple pieces give more of them.
void PickBlauPause(U32 nSeed);

void PostShowBlauPause(int nSort);
