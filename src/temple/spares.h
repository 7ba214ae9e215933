// Parts for kinds of object that no level has so far, an animated picture and a conveyor strip, and a few
// more operations that wait for a caller.
#pragma once

#include "temple/object.h"

class cDwarf;

struct JrAnimation {
    const SpriteSet* other_sprites = nullptr; // shown in the other state
    U8 frame = 0;
    bool lit = false;
};

struct JrConveyor {
    S8 speed = 0; // pixels a tick, to the right
    U8 phase = 0;
};

void JrSetStatePlain(cJrObject& object, U8 nValue);
void JrSetStateSwapSprites(cJrObject& object, JrAnimation& animation, U8 nValue);
void JrTickAnimated(cJrObject& object, JrAnimation& animation);
void JrDrawAnimated(const cJrObject& object, const JrAnimation& animation);

void JrDrawStrip(const cJrObject& object, const JrConveyor& conveyor);
void JrTickConveyor(cJrObject& object, JrConveyor& conveyor);

void JrRandomPhases();
cDwarf* JrFindDwarfAt(int x, int y); // the last one there
cDwarf* JrRandomDwarf();
