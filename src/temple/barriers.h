// What bars the way in a temple while its state is 1: stones, blockers and stops. A stone or blocker
// closes the way as it begins to move in, and opens it only when it has gone.
#pragma once

#include "temple/object.h"

class cDwarf;

// A wall between its tile and the right neighbour, or a slab between its tile and the one below. The
// level's map holds the open form: a slab over a ladder is a hatch, any other a trapdoor.
class cJrStone final : public cJrObject {
public:
    bool pending = false;    // asked to change while it moved
    bool saved_down = false; // a ladder leads through the slab

    cJrStone(int x, int y, S32 nState, JrType nType);

    void Draw() override;
    void Tick() override;
    void SetState(U8 nValue, bool bSilent) override;
    void UpdateMap();

private:
    void UpdateWall();
    void UpdateSlab();
    POINT PicturePos() const;
    int Sound() const;
};

// Blocks its whole tile. Asked to change while it moves, it turns back at once.
class cJrBlocker final : public cJrObject {
public:
    U8 look;

    cJrBlocker(int x, int y, S32 nState, JrType nType, U8 nLook);

    void Draw() override;
    void Tick() override;
    void SetState(U8 nValue, bool bSilent) override;
    void UpdateMap();

private:
    int Sound() const;
};

// Pushes dwarfs back the way they came, and costs them mood. Routes know nothing of it.
class cJrStop final : public cJrObject {
public:
    cJrStop(int x, int y, S32 nState, JrType nType) : cJrObject(x, y, nState, nType) {}

    void Tick() override;
    void SetState(U8 nValue, bool bSilent) override;

private:
    void RepelSideways(cDwarf* pDwarf);
    void RepelOnLadder(cDwarf* pDwarf);
    void Push(cDwarf* pDwarf, POINT ptOffset, int nDirection, int nDistance);
    POINT OffsetOf(const cDwarf* pDwarf) const;
};
