// Which commands the player has. The palettes' items are the only record of that.
#include "audio/sound.h"
#include "storage/blocks.h"
#include "ui/commands.h"
#include "ui/main/palette.h"

namespace {

// In the order of the palettes, each group before its items.
std::vector<cFingerItems*> AllItems()
{
    std::vector<cFingerItems*> apItems;
    for (cFingerWindow* pPalette : cFingerWindow::All()) {
        for (cFingerItems& group : pPalette->aGroups) {
            apItems.push_back(&group);
            for (cFingerItems& item : group.aSubItems)
                apItems.push_back(&item);
        }
    }
    return apItems;
}

cFingerItems* FindItem(int nCommand)
{
    for (cFingerItems* pItem : AllItems()) {
        if (pItem->nId == nCommand)
            return pItem;
    }
    return nullptr;
}

bool SetLocked(int nCommand, bool bLocked)
{
    // The lift has no blueprint of its own; it comes with its power station.
    if (nCommand == CMD_BUILD_POWER_STATION)
        SetLocked(CMD_BUILD_LIFT, bLocked);
    cFingerItems* pItem = FindItem(nCommand);
    if (pItem)
        pItem->bLocked = bLocked;
    return pItem;
}

void SerializeToggle(bool bSave, cFingerItems& item)
{
    if (!bSave && (item.nId == CMD_TOGGLE_SOUNDS || item.nId == CMD_TOGGLE_MUSIC))
        return;
    S32 nLocked = item.bLocked;
    ioField(bSave, item.nId, nLocked);
    item.bLocked = nLocked != 0;
    if (!bSave && item.nId == CMD_TOGGLE_VOICES)
        SwitchSounds(SOUND_CAT_Voices, !item.bLocked);
}

} // namespace

bool cFingerItems::CanBePicked() const
{
    return !bLocked || bToggle || bAllCommandsFree;
}

bool IsCommandUnlocked(int nCommand)
{
    const cFingerItems* pItem = FindItem(nCommand);
    return pItem && !pItem->bLocked;
}

bool UnlockCommand(int nCommand)
{
    return SetLocked(nCommand, false);
}

bool LockCommand(int nCommand)
{
    return SetLocked(nCommand, true);
}

BlockType SerializeToggles(bool bSave)
{
    for (cFingerItems* pItem : AllItems())
        SerializeToggle(bSave, *pItem);
    return BLOCK_Toggles;
}
