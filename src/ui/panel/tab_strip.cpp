/*
 * Lays out, hit-tests and draws one row of tabs and buttons from a single table, InfoTabs. No
 * positions are stored: WidthOf() measures an entry's icon and LeftOf() adds up widths, so
 * enabling an entry or changing its picture moves its neighbours at the next call. HitTest() and
 * Draw() both go through LeftOf(), which keeps clicks and pictures in step.
 */
#include "ui/panel/tab_strip.h"

#include "ui/panel/info_window.h"
#include "ui/panel/page_ids.h"
#include "ui/panel/panel_art.h"

namespace {

constexpr int PICTURE_CurrentTab = 30040;
constexpr int PICTURE_OtherTab = 30041;
constexpr int PICTURE_Strip = 30042;

// Must match the place of TAB_Gap in the constructor's table: entries 0 to 12 are tabs, 14 to 17
// are buttons.
constexpr int GAP_INDEX = 13;
constexpr int TAB_PADDING = 10;
constexpr int RIGHT_MARGIN = 4;
constexpr int LEDGE_HEIGHT = 4; // below the tabs
constexpr int TAB_EDGE = 3;

// The picture's left part and its right end, so that it fits any width.
void DrawTabBackground(HDC hdc, int x, int nWidth, int nPicture)
{
    const SIZE size = GetBitmapSize(LoadGfxBitmap(nPicture));
    // If the tab is wider than the picture, the right part grows: a picture of 60 and a tab of 80
    // give 57 columns from the left, then the picture's last 23.
    const int nLeft = std::min(nWidth, size.cx) - TAB_EDGE;
    DrawPicturePart(hdc, x, 0, nPicture, {0, 0, nLeft, size.cy});
    DrawPicturePart(hdc, x + nLeft, 0, nPicture, {size.cx - (nWidth - nLeft), 0, size.cx, size.cy});
}

} // namespace

cTabStrip::cTabStrip()
    : InfoTabs{{{CMD_TAB_CAMERAS, true},
                {TAB_Object},
                {TAB_Mood},
                {TAB_Dwarfs, true},
                {TAB_Stores},
                {TAB_Dwellings},
                {TAB_Machines},
                {TAB_Recreation},
                {TAB_Mines},
                {TAB_Plantations},
                {TAB_Notes},
                {TAB_Statistics, true},
                {TAB_MaterialStatistics, true},
                {TAB_Gap},
                {TAB_Previous},
                {TAB_List},
                {TAB_Next},
                {TAB_Close}}}
{
}

// Find() uses the result as an index, so it may be asked only for commands that are in the table.
int cTabStrip::IndexOf(int nCommand) const
{
    const auto found = std::ranges::find(InfoTabs, nCommand, &Tab::nCommand);
    return found != InfoTabs.end() ? int(found - InfoTabs.begin()) : -1;
}

bool cTabStrip::IsButton(int nTab)
{
    return nTab > GAP_INDEX;
}

int cTabStrip::Height()
{
    return GetBitmapSize(LoadGfxBitmap(PICTURE_Strip)).cy;
}

bool cTabStrip::CoversRow(int y)
{
    return y > 1 && y < Height() - LEDGE_HEIGHT;
}

int cTabStrip::WidthOf(int nTab) const
{
    // A disabled entry is zero wide, so it shifts nothing, Draw() skips it and no point can hit
    // it.
    const int nIconWidth = InfoTabs[nTab].bEnabled ? IconSize(InfoTabs[nTab].nPicture).cx : 0;
    return nIconWidth == 0 || IsButton(nTab) ? nIconWidth : nIconWidth + TAB_PADDING;
}

int cTabStrip::LeftOf(int nTab, int nStripWidth) const
{
    const auto WidthOfRange = [this](int nFrom, int nBefore) {
        int nSum = 0;
        for (int nOther = nFrom; nOther < nBefore; ++nOther)
            nSum += WidthOf(nOther);
        return nSum;
    };
    // Buttons are measured back from the right end: in a strip of 400 with buttons of 20 each,
    // entry 16 starts at 400 - 4 - 40 = 356.
    return IsButton(nTab) ? nStripWidth - RIGHT_MARGIN - WidthOfRange(nTab, int(InfoTabs.size()))
                          : WidthOfRange(0, nTab);
}

std::optional<cTabStrip::Hit> cTabStrip::HitTest(POINT pt, int nStripWidth) const
{
    for (int nTab = 0; nTab < std::ssize(InfoTabs) && CoversRow(pt.y); ++nTab) {
        const int xLeft = LeftOf(nTab, nStripWidth);
        const int xRight = xLeft + WidthOf(nTab);
        if (pt.x > xLeft && pt.x < xRight)
            return Hit{nTab, {xLeft + 1, 1, xRight - 1, Height() - LEDGE_HEIGHT - 1}};
    }
    return std::nullopt;
}

void cTabStrip::Draw(HDC hdc, int nStripWidth, int nCurrent) const
{
    const cScratchDC strip(nStripWidth, Height());
    TileBitmap(strip, {0, 0, nStripWidth, Height()}, LoadGfxBitmap(PICTURE_Strip));
    const int yMiddle = (GetBitmapSize(LoadGfxBitmap(PICTURE_CurrentTab)).cy - LEDGE_HEIGHT) / 2;

    for (int nTab = 0; nTab < std::ssize(InfoTabs); ++nTab) {
        const int x = LeftOf(nTab, nStripWidth);
        const int nWidth = WidthOf(nTab);
        const bool bCurrent = nTab == nCurrent;
        if (nWidth == 0)
            continue;
        if (!IsButton(nTab))
            DrawTabBackground(strip, x, nWidth, bCurrent ? PICTURE_CurrentTab : PICTURE_OtherTab);
        // A blinking icon is left out in one phase while its background stays. bCurrent counts as
        // 1, which moves the current tab's icon one pixel up and left.
        if (!InfoTabs[nTab].bBlink || !bBlinkPhase)
            DrawIconCentred(strip, {x + nWidth / 2 - bCurrent, yMiddle - bCurrent}, InfoTabs[nTab].nPicture);
    }
    strip.CopyTo(hdc);
}
