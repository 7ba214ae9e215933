// cJrObject, the base of all that a level script puts into a temple.
#pragma once

#include "core/memory.h"
#include "core/ring_list.h"

#include <array>

struct SpriteSet;

enum JrType : U8 {
    JR_Light1 = 1, // the digit is the strength
    JR_Light2 = 2,
    JR_Light3 = 3,
    JR_Lever4 = 4, // from here on it is the type number, where types differ only in look and sound
    JR_Lever5 = 5,
    JR_Turnstile = 6, // the direction switch
    JR_Lever7 = 7,
    JR_Plate8 = 8,
    JR_Plate9 = 9,
    JR_WallStone = 10,
    JR_Slab11 = 11,
    JR_Slab12 = 12,
    JR_Stop13 = 13,
    JR_Stop14 = 14,
    JR_LadderStop = 15,
    JR_Door16 = 16,
    JR_Door17 = 17,
    JR_Portal = 18,
    JR_Gate = 19,
    JR_Gold20 = 20,
    JR_Gold21 = 21,
    JR_Gold22 = 22,
    JR_Crystal23 = 23,
    JR_Crystal24 = 24,
    JR_MoodBonus = 25,
    JR_Scroll = 26,
    JR_Blocker27 = 27,
    JR_Blocker28 = 28,
    JR_Elevator = 29,
    JR_Piece = 31,

    // No object has these types; they name further sprite sets.
    JR_ElevatorShaft = 30,
    JR_PieceSparkle = 32,
    JR_PieceBackground = 33,
    JR_PiecePickUp = 34,
    JR_BonusAppear = 35,
};
constexpr int JR_NumOfTypes = 38;

constexpr U8 JR_Toggle = 2; // a value for SetState, beside 0 and 1

// Objects own themselves: `new` appends one to the list, `delete` takes it out. The list's order is
// level data, since saved games record what was collected by position.
class cJrObject : public cManaged, public cRingList<cJrObject> {
public:
    static inline cJrObject* pFirst = nullptr;
    static auto All() { return Walk(pFirst); }

    U16 tile_x; // the tiles covered, both ends included
    U16 tile_x2;
    U8 tile_y;
    U8 tile_y2;
    S32 state; // 0 or 1
    JrType type;
    U8 anim = 0;          // counts down; 0 at rest
    bool redraw = true;   // in full, in the next frame
    bool changed = false; // since the object's last Tick
    bool ever_changed = false;
    cJrObject* link = nullptr;          // follows every change of a switch
    const SpriteSet* sprites = nullptr; // fetched by the first Draw

    virtual ~cJrObject();

    virtual void Draw();
    virtual void Tick();
    virtual void SetState(U8 nValue, bool bSilent);

    bool IsLight() const { return type <= JR_Light3; }
    bool IsLever() const { return type == JR_Lever4 || type == JR_Lever5 || type == JR_Lever7; }
    bool IsPlate() const { return type == JR_Plate8 || type == JR_Plate9; }
    bool IsStone() const { return type >= JR_WallStone && type <= JR_Slab12; }
    bool IsStop() const { return type >= JR_Stop13 && type <= JR_LadderStop; }
    bool IsBlocker() const { return type == JR_Blocker27 || type == JR_Blocker28; }
    bool IsDoor() const { return type >= JR_Door16 && type <= JR_Gate; }
    bool IsGold() const { return type >= JR_Gold20 && type <= JR_Gold22; }
    bool IsCrystal() const { return type == JR_Crystal23 || type == JR_Crystal24; }
    bool IsBonus() const { return type >= JR_Gold20 && type <= JR_Scroll; }
    bool IsCountable() const { return IsBonus() || type == JR_Piece; }

protected:
    cJrObject(int x, int y, S32 nState, JrType nType);

    // Takes a value for SetState, and says whether that changed the state.
    bool ChangeState(U8 nValue);

    // One of three frames from 1 on; neighbouring tiles are out of step.
    int FlickerFrame() const;

    const U8* OwnImage(int nImage);
    void DrawPlain(int nImage, bool bFull);
    void DrawLit(int nImage, bool bFull);
    static void EraseTile(int x, int y);
    static void PlaySound(int nSound);
};

// The first object that covers the tile, or null.
cJrObject* JrFindObjectAt(int x, int y);

// The Library2 id of a type's sprite set, and that set, which is looked up once a level.
S32 JrSpriteOfType(unsigned nType);
const SpriteSet* JrTypeSprites(JrType nType);
inline std::array<const SpriteSet*, JR_NumOfTypes> pJrTypeSprites{};

// Into pCurView.
void JrDrawObjects();

void JrDeleteObjects();
