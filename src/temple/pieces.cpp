/*
 * Picks one quarter of a temple piece, or of its pick-up effect, from the sets cached by type.
 */
#include "temple/pieces.h"

#include "gfx/sprites.h"
#include "temple/object.h"

const U8* JrPieceImage(int nPiece, int nCol, int nRow)
{
    return SpriteImage(JrTypeSprites(JR_Piece), nPiece, nCol, nRow);
}

const U8* JrPieceOverlayImage(int nFrame, int nCol, int nRow)
{
    return SpriteImage(JrTypeSprites(JR_PiecePickUp), nFrame, nCol, nRow);
}
