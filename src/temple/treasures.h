// What a party comes for: bonuses and temple pieces. State 1 is there to be taken; what was taken stays
// in the list with state 0, and never comes back.
#pragma once

#include "temple/object.h"

class cJrBonus final : public cJrObject {
public:
    U8 appear; // 1..3 while it is hidden or coming into view: the effect with which it comes
    U8 image;  // a fixed frame, or 0 to flicker

    cJrBonus(int x, int y, S32 nState, JrType nType, U8 nAppear, U8 nImage);

    void Draw() override;
    void Tick() override;
    void SetState(U8 nValue, bool bSilent) override; // 1 brings a hidden bonus into view

private:
    void Reward();
    int Sound() const;
};

constexpr U8 PIECE_NoneLeft = 38; // cheers everybody up instead
constexpr U8 PIECE_NotDrawn = 255;

// Covers two by two tiles. No dwarf picks it up: a level's rules take it.
class cJrPuzzlePiece final : public cJrObject {
public:
    U8 overlay_frame = 0;
    U8 base_frame = 0;
    U8 piece = PIECE_NotDrawn; // drawn in its first tick

    cJrPuzzlePiece(int x, int y);

    void Draw() override;
    void Tick() override;
    void SetState(U8 nValue, bool bSilent) override;

private:
    void DrawQuarter(int nCol, int nRow);
    void DrawNumber();
};

// 0..nRange-1; advances the seed. The same step as that of the blueprints and names (core/random.h).
int JrPieceRandom(U32* pSeed, int nRange);
