/*
 * Keeps up to nine dwarfs in slots and shows each with a label, a portrait window and a mood bar.
 * The On...() hooks only post messages to the strip, apart from OnInfoDelete(), which also drops
 * the dwarf's pointer at once; portraits are made and closed when the messages arrive. A choice by
 * key or mouse ends in Select(), which requests the change and queues a repaint, so the strip
 * itself never sets pJrSelectedDwarf. Painting reads the dwarfs under GameStateLock.
 */
#include "ui/popups/jr_view_window.h"

#include "audio/sound.h"
#include "colony/creatures/dwarf.h"
#include "colony/names.h"
#include "core/locks.h"
#include "core/modes.h"
#include "gfx/fonts.h"
#include "gfx/screen.h"
#include "platform/window.h"
#include "temple/control.h"
#include "ui/commands.h"
#include "ui/framework/bitmaps.h"
#include "ui/main/object_orders.h"
#include "ui/panel/panel_art.h"
#include "ui/view/view_window.h"
#include "world/orders.h"

#include <algorithm>

namespace {

constexpr int PICTURE_Label = 5098;
constexpr int PICTURE_MoodBar = 30126;
constexpr U32 TIMER_Repaint = 1;
constexpr U32 REPAINT_PERIOD = 1000; // ms

// The parts of slot 0; the others follow to the right.
constexpr int SLOT_PITCH = 56;
constexpr RECT SLOT_AREA = RectAt(2, 0, SLOT_PITCH, 90);
constexpr RECT SLOT_LABEL = RectAt(2, 2, 52, 16);
constexpr RECT SLOT_PORTRAIT = RectAt(4, 22, 48, 48);
constexpr RECT SLOT_MOOD = RectAt(4, 71, 48, 9);

HBRUSH hbrCyan;

RECT InSlot(const RECT& rcPart, int nSlot)
{
    return OffsetRect(rcPart, nSlot * SLOT_PITCH, 0);
}

// Some columns of the label's picture, which is too high: its lower edge is moved up.
void DrawLabelColumns(HDC hdc, int x, int xInPicture, int nWidth)
{
    // With a label 16 high, rows 0 to 13 come straight from the picture and rows 14 and 15 from
    // its rows 16 and 17.
    constexpr int EDGE = 2, Y_Edge = SLOT_LABEL.Height() - EDGE, Y_EdgeInPicture = 16;
    const HBITMAP hPicture = LoadGfxBitmap(PICTURE_Label);
    DrawBitmapPart(hdc, x, 0, hPicture, RectAt(xInPicture, 0, nWidth, Y_Edge));
    DrawBitmapPart(hdc, x, Y_Edge, hPicture, RectAt(xInPicture, Y_EdgeInPicture, nWidth, EDGE));
}

void DrawLabel(HDC hdc, const RECT& rcLabel, cDwarf* pDwarf)
{
    constexpr int END = 2, X_End = SLOT_LABEL.Width() - END, X_EndInPicture = 129;
    const cScratchDC label(rcLabel.Width(), rcLabel.Height());
    DrawLabelColumns(label, 0, 0, X_End + 1);

    const bool bSteered = pDwarf == pJrSelectedDwarf;
    // MARK_Erase alone does not count as a mark. A marked dwarf gets a red label if it is the
    // steered one and a cyan one with black text otherwise.
    const bool bMarked = (pDwarf->nSelected & ~MARK_Erase) != 0;
    if (bMarked)
        FillRect(label, {1, 1, X_End, SLOT_LABEL.Height() - 1}, bSteered ? hbrRed : hbrCyan);

    const cSelection font(label, hFontLarge);
    SetTextColor(label, bMarked && !bSteered ? RGB(0, 0, 0) : RGB(255, 255, 255));
    SetTextAlign(label, TA_CENTER);
    SetBkMode(label, TRANSPARENT);
    TextOutA(label, rcLabel.Width() / 2, 0, GetInfoName(pDwarf, false));

    // The right end goes on after the text, so that a long name is cut off at the border instead
    // of running over it.
    DrawLabelColumns(label, X_End, X_EndInPicture, END);
    label.CopyTo(hdc, rcLabel.left, rcLabel.top);
}

void DrawMoodBar(HDC hdc, const RECT& rcBar, int nMood)
{
    constexpr int FULL_LENGTH = 42;
    const cScratchDC bar(rcBar.Width(), rcBar.Height());
    DrawBitmap(bar, 0, 0, LoadGfxBitmap(PICTURE_MoodBar));
    // Even a mood of 0 leaves a bar one pixel wide, from 3 to 4; half of MOOD_Max ends at 21 + 4 =
    // 25 and the full mood at 46.
    DrawBar(bar, {3, 3, nMood * FULL_LENGTH / MOOD_Max + 4, 7}, MoodColour(nMood));
    bar.CopyTo(hdc, rcBar.left, rcBar.top);
}

} // namespace

bool cJrViewWindow::LoadShared()
{
    LoadGfxBitmap(PICTURE_MoodBar);
    hbrCyan = CreateSolidBrush(RGB(0, 255, 255));
    return true;
}

void cJrViewWindow::FreeShared()
{
    DeleteObject(hbrCyan);
}

cJrViewWindow::cJrViewWindow(HWND hParent, const RECT& rcPlace)
{
    // Made without WS_VISIBLE, so it stays hidden until EnterJrMode(). WS_CLIPCHILDREN keeps the
    // strip from painting over the portraits.
    Create(WS_CHILD | WS_CLIPCHILDREN, rcPlace, hParent, 1, "JrView");
}

LRESULT cJrViewWindow::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage) {
    case MSG_JR_ADD_DWARF: AddDwarf(FromParam<cInfo*>(lParam)); return 0;
    case MSG_JR_REMOVE_DWARF:
    case MSG_JR_REMOVE_ALL: RemoveVacantPortraits(); return 0;
    case MSG_VIEW_CLICK: return OnPortraitClick(FromParam<cViewWindow*>(lParam));
    case MSG_JR_REPAINT: Invalidate(); return 1;
    case WM_TIMER: Invalidate(); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(PointFromParam(lParam)); return 0;
    case WM_ERASEBKGND: OnEraseBackground(FromParam<HDC>(wParam)); return 1;
    case WM_PAINT: OnPaint(); return 0;
    case WM_DESTROY: Dispose(); return 0;
    default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
}

// The party

void cJrViewWindow::EnterJrMode()
{
    SetTimer(hWnd, TIMER_Repaint, REPAINT_PERIOD);
    ShowWindow(hWnd, SW_SHOW);
}

void cJrViewWindow::LeaveJrMode()
{
    KillTimer(hWnd, TIMER_Repaint);
    // The slots must be emptied before the posted message arrives, as RemoveVacantPortraits()
    // closes only portraits without a dwarf.
    std::ranges::for_each(aSlots, ForgetDwarf);
    PostMessageA(hWnd, MSG_JR_REMOVE_ALL);
    ShowWindow(hWnd, SW_HIDE);
}

void cJrViewWindow::OnInfoCreated(cInfo* pInfo)
{
    if (bJrMode && pInfo->nClass == INFO_Dwarf)
        PostMessageA(hWnd, MSG_JR_ADD_DWARF, 0, ToParam(pInfo));
}

void cJrViewWindow::OnInfoDelete(cInfo* pInfo)
{
    if (Slot* pSlot = SlotOf(pInfo)) {
        ForgetDwarf(*pSlot);
        PostMessageA(hWnd, MSG_JR_REMOVE_DWARF);
    }
}

void cJrViewWindow::OnInfoSelect(cInfo* pInfo)
{
    if (SlotOf(pInfo))
        PostMessageA(hWnd, MSG_JR_REPAINT);
}

cJrViewWindow::Slot* cJrViewWindow::SlotOf(const cInfo* pInfo)
{
    const auto found =
        std::ranges::find_if(aSlots, [pInfo](const Slot& slot) { return slot.pDwarf == pInfo; });
    // Null has to be ruled out here, because the search for it would match a vacant slot.
    return pInfo && found != aSlots.end() ? &*found : nullptr;
}

void cJrViewWindow::AddDwarf(cInfo* pInfo)
{
    const cLockGuard lock(GameStateLock);
    // Vacant means without a portrait, not without a dwarf: a slot that still waits for its
    // portrait to be closed must not be overwritten.
    const auto vacant = std::ranges::find(aSlots, nullptr, &Slot::pPortrait);
    // The message was posted, so by now the mode may have ended or the object may be gone.
    // IsLiveInfo() has to come before the first access through pInfo. A tenth dwarf is silently
    // left out.
    if (!bJrMode || !IsLiveInfo(pInfo) || pInfo->nClass != INFO_Dwarf || SlotOf(pInfo) ||
        vacant == aSlots.end())
        return;

    const RECT rcPortrait = InSlot(SLOT_PORTRAIT, int(vacant - aSlots.begin()));
    *vacant = {static_cast<cDwarf*>(pInfo), new cViewWindow(hWnd, rcPortrait, VIEW_Small, 22, 22, pInfo)};
    Invalidate();
}

void cJrViewWindow::ForgetDwarf(Slot& slot)
{
    // The pointer goes at once, so that no later paint or click reaches the dwarf. The portrait
    // stops following it but stays open until the posted message is handled.
    slot.pDwarf = nullptr;
    if (slot.pPortrait && slot.pPortrait->pView) {
        slot.pPortrait->pView->SetFollow(nullptr);
        slot.pPortrait->pView->Freeze(true);
    }
}

void cJrViewWindow::RemoveVacantPortraits()
{
    for (Slot& slot : aSlots) {
        // One pass clears every such slot, so several posted removals may be served by the first
        // and the rest find nothing to do.
        if (!slot.pDwarf && slot.pPortrait) {
            PostMessageA(slot.pPortrait->hWnd, WM_CLOSE);
            slot = {};
        }
    }
    Invalidate();
}

// Choosing a dwarf

void cJrViewWindow::SetValue(int nCommand, int /*nCode*/)
{
    if (!bJrMode)
        return;
    // Digit 1 stands for slot 0 and digit 9 for slot 8; digit 0 is not used.
    if (nCommand > CMD_DIGIT_0 && nCommand <= CMD_DIGIT_0 + SLOTS) {
        SelectOrCentre(aSlots[nCommand - CMD_DIGIT_0 - 1].pDwarf);
    } else if (nCommand == CMD_NEXT_DWARF || nCommand == CMD_PREV_DWARF) {
        // A step of 8 is one back modulo 9: from slot 3 it gives 11 % 9 = 2. A step of -1 would go
        // wrong at slot 0, as the index is unsigned.
        SelectNeighbour(nCommand == CMD_NEXT_DWARF ? 1 : SLOTS - 1);
    } else if (nCommand == CMD_CENTRE_DWARF) {
        CentreMainViewOnObject(pJrSelectedDwarf);
        PlayClick();
    }
}

bool cJrViewWindow::OnPortraitClick(const cViewWindow* pPortrait)
{
    const auto found = std::ranges::find(aSlots, pPortrait, &Slot::pPortrait);
    if (found == aSlots.end())
        return false;
    // A portrait whose dwarf has gone still counts as hit, but the click has no effect.
    if (found->pDwarf) {
        Select(found->pDwarf);
        CentreMainViewOnObject(found->pDwarf);
    }
    return true;
}

void cJrViewWindow::OnLButtonDown(POINT pt)
{
    // PtInRect() leaves out the right and bottom edges, so each is moved out by one pixel. At 2 to
    // 55 in a pitch of 56, neighbouring labels still do not overlap.
    constexpr RECT LABEL_WITH_EDGES = {SLOT_LABEL.left, SLOT_LABEL.top, SLOT_LABEL.right + 1,
                                       SLOT_LABEL.bottom + 1};
    for (int nSlot = 0; nSlot < SLOTS; ++nSlot) {
        if (PtInRect(InSlot(LABEL_WITH_EDGES, nSlot), pt))
            SelectOrCentre(aSlots[nSlot].pDwarf);
    }
}

void cJrViewWindow::SelectOrCentre(cDwarf* pDwarf)
{
    if (!pDwarf)
        return;
    if (pDwarf == pJrSelectedDwarf)
        CentreMainViewOnObject(pDwarf);
    else
        Select(pDwarf);
    PlayClick();
}

void cJrViewWindow::SelectNeighbour(int nStep)
{
    const Slot* pCurrent = SlotOf(pJrSelectedDwarf);
    if (!pCurrent)
        return;
    std::size_t nSlot = pCurrent - aSlots.data();
    // This ends because the current slot is occupied: after nine steps at most it comes round to
    // itself, and a lone dwarf is selected again.
    do
        nSlot = (nSlot + nStep) % SLOTS;
    while (!aSlots[nSlot].pDwarf);
    Select(aSlots[nSlot].pDwarf);
    PlayClick();
}

// The selection changes between two ticks, and the strip is repainted after that.
void cJrViewWindow::Select(cDwarf* pDwarf) const
{
    JrRequestSelect(pDwarf);
    // The handle is captured by value, so the queued change does not depend on this object when it
    // runs.
    QueueWorldChange([hStrip = hWnd] { PostMessageA(hStrip, MSG_JR_REPAINT); });
}

// Drawing

void cJrViewWindow::OnEraseBackground(HDC hdc) const
{
    const cPaletteSelection palette(hdc, hGamePalette);
    TileBitmap(hdc, ClientRect(), hPanelTexture);
}

void cJrViewWindow::OnPaint() const
{
    // Held for the whole paint, since the names and moods are read straight from the dwarfs.
    const cLockGuard lock(GameStateLock);
    const cPaintDC hdc(hWnd);
    const cPaletteSelection palette(hdc, hGamePalette);
    for (int nSlot = 0; nSlot < SLOTS; ++nSlot) {
        if (cDwarf* pDwarf = aSlots[nSlot].pDwarf) {
            DrawLabel(hdc, InSlot(SLOT_LABEL, nSlot), pDwarf);
            DrawMoodBar(hdc, InSlot(SLOT_MOOD, nSlot), ShownMood(*pDwarf));
        } else {
            // An empty slot is painted too, which wipes the label and mood of a dwarf that has
            // left. Source and target coordinates are equal, so the patch fits the texture around
            // it.
            const RECT rcArea = InSlot(SLOT_AREA, nSlot);
            DrawBitmapPart(hdc, rcArea.left, rcArea.top, hPanelTexture, rcArea);
        }
    }
}
