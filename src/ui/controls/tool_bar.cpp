/*
 * Offers the commands that fit the object in the panel and carries out the one on which the mouse
 * is released. Draw picks the commands anew whenever no button is held, so a repaint is enough to
 * bring the bar up to date. The numbers in nButtonCommand tie the parts together: each serves as
 * the button's icon, as its help text and as the command for CarryOut.
 */
#include "ui/controls/tool_bar.h"

#include "audio/sound.h"
#include "colony/creatures/dwarf.h"
#include "ui/commands.h"
#include "ui/main/object_orders.h"
#include "ui/panel/info_window.h"
#include "ui/popups/talk_queue.h"

#include <vector>

namespace {

constexpr int PICTURE_Face = 3054; // its first place is drawn normal and its second pressed
constexpr SIZE BAR_SIZE = {21, 74};
constexpr int PLACES = 4;
constexpr int PLACE_HEIGHT = 18;

RECT PlaceRect(int nPlace)
{
    // Also gives the source within the face picture, so the places there must have the same size
    // and spacing.
    return RectAt(1, 1 + nPlace * PLACE_HEIGHT, 19, PLACE_HEIGHT);
}

int PlaceAt(POINT pt)
{
    for (int nPlace = 0; nPlace < PLACES; ++nPlace) {
        if (PtInRect(PlaceRect(nPlace), pt))
            return nPlace;
    }
    return -1;
}

void CarryOut(int nCommand, cInfo* pObject)
{
    switch (nCommand) {
    case CMD_CENTRE_OBJECT: CentreMainViewOnObject(pObject); break;
    case CMD_INFORMATION: TalkAbout(pObject); break;
    case CMD_SHOW_WORKER:
        // The worker may be gone since the button was drawn, and then nothing happens.
        if (cDwarf* pWorker = WorkerOf(pObject))
            pInfoWindow->SelectObject(pWorker);
        break;
    default: PostOrder(pObject, nCommand);
    }
}

} // namespace

cToolBarWindow::cToolBarWindow(HWND hParent, const RECT& rc, int nId)
{
    CreateControl(hParent, RectAt(rc.left, rc.top, BAR_SIZE.cx, BAR_SIZE.cy), nId);
}

int cToolBarWindow::GetToolHelp(int x, int y, RECT& /*rcArea*/)
{
    const int nPlace = PlaceAt({x, y});
    return nPlace >= 0 ? nButtonCommand[nPlace] : 0;
}

// Destroying or cancelling always stands at the bottom, if the others leave it free.
void cToolBarWindow::ChooseButtons()
{
    cInfo* pObject = Shown<cInfo>();
    // Without an object the earlier commands stay as they were.
    if (!pObject)
        return;
    std::vector<int> anCommands = {CMD_CENTRE_OBJECT};
    if (WorkerOf(pObject))
        anCommands.push_back(CMD_SHOW_WORKER);
    for (const int nCommand : {CMD_CALL_DWARFS, CMD_REVERSE, CMD_DELIVER}) {
        if (AcceptsOrder(pObject, nCommand))
            anCommands.push_back(nCommand);
    }
    if (CanTalkAbout(pObject))
        anCommands.push_back(CMD_INFORMATION);

    // Brings the list to exactly four: a short one is filled up with 0 for empty places, a long
    // one loses its last commands.
    anCommands.resize(PLACES);
    for (const int nCommand : {CMD_DESTROY, CMD_CANCEL}) {
        // Destroying is tried first, so cancelling gets the place only if the object does not
        // accept being destroyed.
        if (anCommands.back() == 0 && AcceptsOrder(pObject, nCommand))
            anCommands.back() = nCommand;
    }
    std::ranges::copy(anCommands, nButtonCommand.begin());
}

void cToolBarWindow::Draw(HDC hdc)
{
    // The commands stay fixed during a press, so the release carries out the button that the
    // player pressed, even if the object's state has changed.
    if (!bHeld)
        ChooseButtons();
    DrawPicture(hdc, 0, 0, PICTURE_Face);
    for (int nPlace = 0; nPlace < PLACES; ++nPlace) {
        const bool bPressed = nPlace == nPressed;
        const RECT rcPlace = PlaceRect(nPlace);
        DrawPicturePart(hdc, rcPlace.left, rcPlace.top, PICTURE_Face, PlaceRect(bPressed));
        // A pressed icon moves one pixel right and down along with its button.
        DrawIconCentred(hdc, TopLeft(rcPlace) + POINT{9 + bPressed, 9 + bPressed}, nButtonCommand[nPlace]);
    }
}

void cToolBarWindow::OnLButtonDown(POINT pt)
{
    OnMouseMove(pt);
    if (nPressed >= 0)
        PlayClick();
}

void cToolBarWindow::OnMouseMove(POINT pt)
{
    // The exchange stores the new place and returns the old one, so moves within one button cause
    // no repaint.
    if (bHeld && std::exchange(nPressed, PlaceAt(pt)) != PlaceAt(pt))
        Invalidate();
}

void cToolBarWindow::OnLButtonUp()
{
    // The button is let go before the command runs, and a release beside the buttons leaves -1 and
    // carries out nothing.
    const int nPlace = std::exchange(nPressed, -1);
    Invalidate();
    if (cInfo* pObject = Shown<cInfo>(); pObject && nPlace >= 0)
        CarryOut(nButtonCommand[nPlace], pObject);
}
