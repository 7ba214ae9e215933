// What the controls of the panel's pages do.

#include "audio/sound.h"
#include "colony/creatures/dwarf.h"
#include "colony/places/entry.h"
#include "colony/places/house.h"
#include "colony/places/post_it.h"
#include "core/modes.h"
#include "core/pace.h"
#include "gfx/fonts.h"
#include "platform/gdi.h"
#include "platform/window.h"
#include "ui/main/main_window.h"
#include "ui/main/object_orders.h"
#include "ui/panel/info_window.h"
#include "ui/panel/list_window.h"
#include "ui/panel/page_builder.h"
#include "ui/panel/page_ids.h"
#include "ui/panel/slot_edits.h"

namespace {

constexpr int PREVIEW_SECONDS = 2;
// A clock button's distance from CONTROL_FirstClock is its index here; the 0 clears the clock.
constexpr std::array anClockMinutes = {0, 5, 10, 15, 30, 45, 60};

void FlipSwitch(cHousePlace& house)
{
    // Flipping overwrites nRemovePhase, so a house under demolition is left as it is.
    if (house.IsBeingDemolished())
        return;
    house.nRemovePhase =
        house.nRemovePhase == HOUSE_PHASE_Normal ? HOUSE_PHASE_SwitchedOff : HOUSE_PHASE_Normal;
    if (house.nRemovePhase == HOUSE_PHASE_Normal && !house.IsRunning()) {
        house.nCountdown = 0;
        house.nStepTime = 255;
    }
}

void RequestTemple(cEntryPlace& entry)
{
    if (entry.nInside > 0 && !entry.bDismiss) {
        pEnteredTemple = &entry;
        bJrModeRequest = true;
    }
}

// The cells that a note may take to the left of its own before it would cover another note.
int RoomLeftOf(const cPostIt& note)
{
    // Starts with the cells down to column 0. A note at x2 = 20 with another at 15 in the same row
    // gets 20 - 15 - 1 = 4; notes to its right don't count.
    int nRoom = note.x2;
    for (const cWorkPlace* pOther : cWorkPlace::AllOfType(WORKPLACE_PostIt)) {
        if (pOther->y1 == note.y1 && pOther->x2 < note.x2)
            nRoom = std::min(nRoom, note.x2 - pOther->x2 - 1);
    }
    return nRoom;
}

void SetNoteText(cPostIt& note, const std::string& sText)
{
    const cMemoryDC hdc;
    const cSelection font(hdc, hFontLarge);
    int nWidest = 0;
    int nLines = 0;
    for (const std::string& sLine : SplitNoteText(sText)) {
        nWidest = std::max(nWidest, GetTextExtentPoint32A(hdc, sLine).cx);
        // Empty lines add no height, so a note without text gets yWork 0.
        nLines += !sLine.empty();
    }

    note.sText = sText;
    // The width is rounded down to whole tiles and then capped: 5 tiles of text with room for 3
    // give 3.
    note.xWork = U16(std::min((nWidest + 4) / TILE_SIZE, RoomLeftOf(note)));
    note.yWork = U16(nLines);
    note.bRedraw = true;
}

// A second more than the minutes, so that the clock shows them for a moment.
void SetNoteClock(cPostIt& note, int nMinutes)
{
    // Five minutes become 301 seconds in ticks; 0 stays 0 instead of becoming one second.
    note.nAlarm = nMinutes != 0 ? (nMinutes * 60 + 1) * TICKS_PER_SECOND : 0;
    note.bRedraw = true;
}

} // namespace

// Tries the fixed IDs first, then the slot controls, and leaves the rest to OnNoteCommand. Edits
// are handed to EditObject as lambdas that hold copies, so they don't refer to a local variable of
// these methods.
void cInfoWindow::OnCommand(int nId, int nCode)
{
    const auto* pDwarf = Shown<cDwarf>();
    switch (nId) {
    case CMD_VIEW_OBJECT: CentreMainViewOnObject(pObject); break;
    case CONTROL_Home: CentreMainViewOnObject(pDwarf ? pDwarf->pHome : nullptr); break;
    case CONTROL_Commander: CentreMainViewOnObject(pDwarf ? pDwarf->pCommander : nullptr); break;
    case CONTROL_ListHeader:
        PlayClick();
        if (pList)
            pList->NextSortMode();
        InvalidatePanelControls();
        break;
    case CONTROL_Switch:
        PlayClick();
        if (auto* pHouse = Shown<cHousePlace>())
            EditObject([pHouse] { FlipSwitch(*pHouse); });
        break;
    case CMD_SEND_TO_TEMPLE:
        if (auto* pEntry = Shown<cEntryPlace>())
            EditObject([pEntry] { RequestTemple(*pEntry); });
        break;
    default:
        if (SlotControl(nId).IsValid())
            OnSlotCommand(nId);
        else
            OnNoteCommand(nId, nCode);
    }
}

// The slots of a heap are only a picture of it, so just a house's can be changed.
void cInfoWindow::OnSlotCommand(int nId)
{
    PlayClick();
    const SlotControl control(nId);
    auto* pHouse = Shown<cHousePlace>();
    // A valid slot control may still lie beyond the slots of this house, so nSlots is tested
    // before Slot is indexed.
    if (!pHouse || control.nSlot >= pHouse->Store.nSlots || pHouse->Store.Slot[control.nSlot].Has(SLOT_Fixed))
        return;

    // The icon toggles the slot's mode; of the two arrows, next steps the material by 1 and
    // previous by -1.
    if (control.nPart == SLOT_PART_Icon) {
        EditObject([=] { ToggleSlotMode(pHouse->Store, control.nSlot); });
        return;
    }
    nPreviewTime = PREVIEW_SECONDS;
    nPreviewSlot = control.nSlot;
    EditObject(
        [=] { StepSlotMaterial(pHouse->Store, control.nSlot, control.nPart == SLOT_PART_Next ? 1 : -1); });
}

void cInfoWindow::OnNoteCommand(int nId, int nCode)
{
    auto* pNote = Shown<cPostIt>();
    if (!pNote)
        return;

    if (nId == CONTROL_NoteText && nCode == EN_CHANGE) {
        // The text is read now and travels inside the lambda, so later typing can't change this
        // edit.
        EditObject([pNote, sText = GetWindowTextA(FindPanelControl(nId))] { SetNoteText(*pNote, sText); });
    } else if (nId == CONTROL_HotKey) {
        // A second click takes the request back. While it is on, the drawing code hides the
        // current key.
        bHotKeyAssign = !bHotKeyAssign;
        InvalidatePanelControls();
    } else if (const int nClock = nId - CONTROL_FirstClock;
               nClock >= 0 && nClock < std::ssize(anClockMinutes)) {
        PlayClick();
        // The button 3 places after the first gives anClockMinutes[3], 15 minutes.
        EditObject([pNote, nClock] { SetNoteClock(*pNote, anClockMinutes[nClock]); });
    }
}
