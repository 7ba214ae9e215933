// How a palette looks.
#include "gfx/screen.h"
#include "ui/commands.h"
#include "ui/framework/bitmaps.h"
#include "ui/main/palette.h"

namespace {

constexpr int PICTURE_Frame = 30020;
constexpr int PICTURE_FrameMiddle = 30021;
constexpr int PICTURE_HandleMark = 30022;
constexpr int PICTURE_ItemMark = 30023;
constexpr int PICTURE_SmallCells = 5060;
constexpr int PICTURE_GreyPattern = 30130;
constexpr int PICTURE_GroupOfTwo = 30030;  // and one more, for the second group
constexpr int PICTURE_GroupOfMany = 30032; // and two more, for the second group and for all others

// The parts of PICTURE_Frame, which as a whole is a closed palette.
constexpr RECT FRAME_Left = {0, 0, 40, 48};
constexpr RECT FRAME_AfterHandle = {8, 0, 16, 48};
constexpr RECT FRAME_BeforeLastCell = {8, 0, 24, 48};
constexpr RECT FRAME_LastCell = {16, 0, 48, 48};
constexpr RECT FRAME_Right = {40, 0, 48, 48};
constexpr int FRAME_WIDTH = 48;
constexpr int MIDDLE_OVERLAP = 4;
constexpr RECT MARK_Area = {4, 4, 44, 44}; // of the two hover marks

// The parts of PICTURE_SmallCells.
constexpr RECT SMALL_Left = RectAt(0, 0, 16, 17);
constexpr RECT SMALL_Middle = RectAt(16, 0, 16, 17);
// Starts at 36, not at 32 where the middle part ends: the four columns between belong to no part.
constexpr RECT SMALL_Right = RectAt(36, 0, 16, 17);
constexpr RECT SMALL_HandleMark = RectAt(52, 0, 16, 17);
constexpr RECT SMALL_ItemMark = RectAt(68, 0, 16, 17);
constexpr POINT SMALL_PICTURE_INSET = {1, 2};

constexpr int GREY_PATTERN_MASK_X = 64;

// The right end goes last because the middle tiles may run under it. At a width of 66 they start
// at 16, 32 and 48, and the right end covers everything from 50 on.
void DrawSmallFrame(HDC hdc, int nWidth)
{
    const HBITMAP hCells = LoadGfxBitmap(PICTURE_SmallCells);
    const int xRight = nWidth - SMALL_Right.Width();
    DrawBitmapPart(hdc, 0, 0, hCells, SMALL_Left);
    for (int x = SMALL_Left.Width(); x < xRight; x += SMALL_Middle.Width())
        DrawBitmapPart(hdc, x, 0, hCells, SMALL_Middle);
    DrawBitmapPart(hdc, xRight, 0, hCells, SMALL_Right);
}

// Fills from the end of the handle's part up to xEnd, each tile overlapping the one before by
// MIDDLE_OVERLAP. The last may run past xEnd, so the caller draws the right end afterwards.
// Without the test of nPitch, a bitmap no wider than the overlap would make the loop endless.
void DrawFrameMiddle(HDC hdc, int xEnd)
{
    const HBITMAP hMiddle = LoadGfxBitmap(PICTURE_FrameMiddle);
    const int nPitch = GetBitmapSize(hMiddle).cx - MIDDLE_OVERLAP;
    for (int x = FRAME_WIDTH; nPitch > 0 && x < xEnd; x += nPitch)
        DrawBitmap(hdc, x, 0, hMiddle);
}

// The pattern blackens every other pixel of the image, and makes the same pixels transparent.
void DrawGreyed(HDC hdc, int x, int y, HBITMAP hPicture)
{
    // A picture holds its image in the left half and its mask in the right, and the pattern has a
    // part for each, the second from x = 64. For a picture 64 wide, columns 0 to 31 of the pattern
    // go over the image and columns 64 to 95 over the mask. An image wider than 64 would run into
    // the pattern's mask part.
    const HBITMAP hPattern = LoadGfxBitmap(PICTURE_GreyPattern);
    const SIZE size = GetBitmapSize(hPicture);
    const RECT rcHalf = RectAt(0, 0, size.cx / 2, size.cy);
    if (IsRectEmpty(rcHalf))
        return;

    // Worked on as a copy, so that the loaded picture stays unchanged for when the item is
    // unlocked.
    const cScratchDC greyed(size.cx, size.cy);
    DrawBitmap(greyed, 0, 0, hPicture);
    DrawBitmapPart(greyed, 0, 0, hPattern, rcHalf, SRCAND);
    DrawBitmapPart(greyed, rcHalf.right, 0, hPattern, OffsetRect(rcHalf, GREY_PATTERN_MASK_X, 0), SRCPAINT);
    DrawMaskedDirect(hdc, x, y, greyed.Bitmap());
}

} // namespace

bool cFingerWindow::LoadShared()
{
    // The items' own pictures are not among these; DrawCell loads them by command number.
    PreloadBitmaps({PICTURE_Frame, PICTURE_FrameMiddle, PICTURE_HandleMark, PICTURE_ItemMark,
                    PICTURE_SmallCells, PICTURE_GreyPattern});
    return true;
}

void cFingerWindow::OnEraseBackground(HDC hdc) const
{
    const cPaletteSelection palette(hdc, hGamePalette);
    if (hBackBuffer)
        DrawBitmap(hdc, 0, 0, hBackBuffer);
    else
        DrawFrame(hdc);
}

void cFingerWindow::OnPaint()
{
    const cPaintDC paint(hWnd);
    const cPaletteSelection palette(paint, hGamePalette);
    DeleteObject(hBackBuffer);
    // Made anew for each paint, since the width changes with opening and with the number of items.
    // Drawing everything here first and copying it once keeps half-drawn cells off the screen.
    hBackBuffer = CreateCompatibleBitmap(ClientRect().Width(), ClientRect().Height());

    const cMemoryDC buffer(hBackBuffer);
    DrawFrame(buffer);
    DrawCell(buffer, ShownGroup(), HandleCell(), true);
    if (IsOpen()) {
        for (std::size_t nItem = 0; nItem < ShownGroup().aSubItems.size(); ++nItem)
            DrawCell(buffer, ShownGroup().aSubItems[nItem], ItemCell(nItem), false);
    }
    if (HasNextGroupCell())
        DrawNextGroupCell(buffer);
    DrawBitmap(paint, 0, 0, hBackBuffer);
}

void cFingerWindow::DrawFrame(HDC hdc) const
{
    const int nWidth = ClientRect().Width();
    if (IsSmall()) {
        DrawSmallFrame(hdc, nWidth);
        return;
    }

    const HBITMAP hFrame = LoadGfxBitmap(PICTURE_Frame);
    DrawBitmapPart(hdc, 0, 0, hFrame, FRAME_Left);
    DrawBitmapPart(hdc, FRAME_Left.right, 0, hFrame, FRAME_AfterHandle);
    // With several groups the last cell is an ordinary one for the next group, and a pop-up has
    // only a narrow end, so the middle runs on to the right border. A single group gets the
    // frame's own last cell: at a width of 228 the middle fills 48 to 180, then come the joining
    // piece and, from 196, the last cell. Closed, at a width of 48, both ways put the whole of
    // PICTURE_Frame together again.
    if (aGroups.size() > 1 || IsPopup()) {
        DrawFrameMiddle(hdc, nWidth - FRAME_Right.Width());
        DrawBitmapPart(hdc, nWidth - FRAME_Right.Width(), 0, hFrame, FRAME_Right);
    } else {
        DrawFrameMiddle(hdc, nWidth - FRAME_WIDTH);
        if (IsOpen())
            DrawBitmapPart(hdc, nWidth - FRAME_WIDTH, 0, hFrame, FRAME_BeforeLastCell);
        DrawBitmapPart(hdc, nWidth - FRAME_LastCell.Width(), 0, hFrame, FRAME_LastCell);
    }
}

void cFingerWindow::DrawHoverMark(HDC hdc, const RECT& rcCell, bool bHandle) const
{
    if (IsSmall()) {
        DrawBitmapPart(hdc, rcCell.left, 0, LoadGfxBitmap(PICTURE_SmallCells),
                       bHandle ? SMALL_HandleMark : SMALL_ItemMark);
    } else {
        // The large mark reaches 4 pixels beyond the cell on each side: for a cell from 56 to 88
        // it covers 52 to 92.
        DrawBitmapPart(hdc, rcCell.left - MARK_Area.left, MARK_Area.top,
                       LoadGfxBitmap(bHandle ? PICTURE_HandleMark : PICTURE_ItemMark), MARK_Area);
    }
}

void cFingerWindow::DrawCell(HDC hdc, const cFingerItems& item, const RECT& rcCell, bool bHandle) const
{
    // Plain means drawn in its normal picture. A toggle that is off is not plain but still gets
    // the hover mark, since it can be switched on; another item that cannot be picked gets none.
    const bool bPlain = IsSmall() || bHandle || (item.bToggle ? !item.bLocked : item.CanBePicked());
    if (pHover == &item && (bPlain || item.bToggle))
        DrawHoverMark(hdc, rcCell, bHandle);

    const POINT ptPicture = TopLeft(rcCell) + (IsSmall() ? SMALL_PICTURE_INSET : POINT{});
    const HBITMAP hPicture = LoadGfxBitmap(item.nId);
    // The picture for the locked state has the number of the normal one plus CMD_ON_OFFSET. If
    // there is none, a toggle falls back to its normal picture and other items are greyed.
    const HBITMAP hLockedPicture = bPlain ? nullptr : LoadGfxBitmap(item.nId + CMD_ON_OFFSET);
    if (hLockedPicture)
        DrawMaskedDirect(hdc, ptPicture.x, ptPicture.y, hLockedPicture);
    else if (bPlain || item.bToggle)
        DrawMaskedDirect(hdc, ptPicture.x, ptPicture.y, hPicture);
    else
        DrawGreyed(hdc, ptPicture.x, ptPicture.y, hPicture);
}

void cFingerWindow::DrawNextGroupCell(HDC hdc) const
{
    const RECT rcCell = NextGroupCell();
    DrawCell(hdc, ShownGroup(), rcCell, false);

    // The second of two groups shows 30030 + 1 = 30031. Of five groups, the third, fourth and
    // fifth all show 30032 + 2 = 30034.
    const int nFirstIndicator = aGroups.size() == 2 ? PICTURE_GroupOfTwo : PICTURE_GroupOfMany;
    const HBITMAP hIndicator = LoadGfxBitmap(nFirstIndicator + std::min(int(nGroup), 2));
    DrawMaskedDirect(hdc, rcCell.left, rcCell.bottom - GetBitmapSize(hIndicator).cy, hIndicator);
}
