// Puts the temple pieces, 96 x 96 pixels each, at their places in the temple picture.
#pragma once

#include "platform/types.h"

POINT gfxGetTemplePiecePos(int nPiece);

// pPicture has rows of nRowLength bytes and is at least 544 x 455 pixels large.
void gfxDrawTemplePiece(U8* pPicture, int nRowLength, int nPiece);

// One frame of the sparkle over a piece.
void gfxDrawTemplePieceOverlay(U8* pPicture, int nRowLength, int nPiece, int nFrame);
