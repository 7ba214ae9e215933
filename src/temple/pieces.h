// The 38 pieces of the temple picture: which are found, and their images.
#pragma once

#include "platform/types.h"

constexpr int PIECE_NumOfPieces = 38;
constexpr U64 PIECES_All = (U64{1} << PIECE_NumOfPieces) - 1;

constexpr U64 PieceBit(int nPiece)
{
    return U64{1} << nPiece;
}

// While a level runs, this also holds the numbers given to the pieces that lie in it.
inline U64 qwPiecesFound = 0;
inline U64 qwPiecesShown = 0; // revealed in the picture
inline U64 qwPiecesSpare = 0; // only saved and set aside with the other two

// The colony's qwPiecesFound while a level runs. The level's end adds the pieces that were taken.
inline U64 qwSavedPiecesFound = 0;

// A quarter of a piece, and of a frame of the sparkle over it. Null when the library lacks the set.
const U8* JrPieceImage(int nPiece, int nCol, int nRow);
const U8* JrPieceOverlayImage(int nFrame, int nCol, int nRow);
