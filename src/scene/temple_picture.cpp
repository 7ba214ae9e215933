/*
 * Composes temple pieces into a picture in the caller's memory. Both drawing functions share
 * DrawQuarters, which finds the piece's corner, fetches its four tiles through the source function
 * it is given and copies their coloured pixels. There is no clipping, so the picture must be large
 * enough for each piece drawn.
 */
#include "scene/temple_picture.h"

#include "storage/library_format.h"
#include "temple/pieces.h"

namespace {

// A piece's top left corner; y counts upwards from this row.
constexpr int PICTURE_BaseRow = 359;
constexpr POINT aTemplePiecePos[PIECE_NumOfPieces] = {
    {66, 1},    {106, 11},  {57, 34},   {110, 56},  {64, 65},   {73, 90},   {115, 97},  {59, 135},
    {109, 128}, {71, 157},  {112, 174}, {70, 205},  {46, 233},  {80, 244},  {129, 218}, {132, 257},
    {174, 274}, {187, 220}, {206, 238}, {227, 210}, {265, 272}, {272, 221}, {321, 231}, {359, 273},
    {417, 280}, {447, 249}, {425, 235}, {206, 278}, {313, 277}, {369, 231}, {358, 184}, {410, 177},
    {365, 133}, {411, 134}, {366, 81},  {415, 79},  {372, 20},  {428, 16},
};

using QuarterSource = const U8* (*)(int nImage, int nCol, int nRow);

void CopyTransparent(U8* pTo, int nRowLength, const U8* pImage)
{
    for (int y = 0; y < TILE_SIZE; ++y)
        for (int x = 0; x < TILE_SIZE; ++x)
            if (const U8 nColour = pImage[y * TILE_SIZE + x])
                pTo[y * nRowLength + x] = nColour;
}

void DrawQuarters(U8* pPicture, int nRowLength, int nPiece, QuarterSource pfnQuarter, int nImage)
{
    const POINT pt = gfxGetTemplePiecePos(nPiece);
    for (int nRow = 0; nRow < 2; ++nRow)
        for (int nCol = 0; nCol < 2; ++nCol)
            if (const U8* pImage = pfnQuarter(nImage, nCol, nRow))
                CopyTransparent(pPicture + (pt.y + nRow * TILE_SIZE) * nRowLength + pt.x + nCol * TILE_SIZE,
                                nRowLength, pImage);
}

} // namespace

POINT gfxGetTemplePiecePos(int nPiece)
{
    // Turns the upward y into a picture row: piece 0 at {66, 1} goes to row 359 - 1 = 358. nPiece
    // isn't checked and must be below PIECE_NumOfPieces.
    return {aTemplePiecePos[nPiece].x, PICTURE_BaseRow - aTemplePiecePos[nPiece].y};
}

void gfxDrawTemplePiece(U8* pPicture, int nRowLength, int nPiece)
{
    DrawQuarters(pPicture, nRowLength, nPiece, JrPieceImage, nPiece);
}

void gfxDrawTemplePieceOverlay(U8* pPicture, int nRowLength, int nPiece, int nFrame)
{
    // nPiece sets only the place here; the image is chosen by nFrame.
    DrawQuarters(pPicture, nRowLength, nPiece, JrPieceOverlayImage, nFrame);
}
