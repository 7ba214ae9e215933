// What the player can do to a slot of a store. A slot that the workplace has fixed stays as it is.
#pragma once

class cMaterialStore;

// Ordinary, being cleared, taking deliveries, and round again; or it calls off a change of material.
void ToggleSlotMode(cMaterialStore& store, int nSlot);

// To the next (+1) or previous (-1) accepted material. A slot that holds goods is cleared first.
void StepSlotMaterial(cMaterialStore& store, int nSlot, int nStep);
