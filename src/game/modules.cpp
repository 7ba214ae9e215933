#include "game/modules.h"

#include "colony/places/post_it.h"
#include "ui/controls/bitmap_window.h"
#include "ui/controls/dwarf_count.h"
#include "ui/controls/history_window.h"
#include "ui/controls/material_select.h"
#include "ui/controls/material_slot.h"
#include "ui/controls/tool_bar.h"
#include "ui/controls/tool_help.h"
#include "ui/framework/frame_window.h"
#include "ui/main/bay_window.h"
#include "ui/main/main_window.h"
#include "ui/main/palette.h"
#include "ui/menu/menu_window.h"
#include "ui/panel/info_window.h"
#include "ui/panel/list_window.h"
#include "ui/popups/blueprint_window.h"
#include "ui/popups/jr_view_window.h"
#include "ui/popups/stone_window.h"
#include "ui/popups/talk_window.h"
#include "ui/popups/talker_window.h"
#include "ui/view/map_window.h"
#include "ui/view/view_window.h"

namespace {

template <class... Windows>
bool Register()
{
    return (Windows::Register() && ...);
}

template <class... Windows>
void Unregister()
{
    (Windows::Unregister(), ...);
}

} // namespace

bool InitModules()
{
    return Register<cMenuWindow, cMainWindow, cListWindow, cFrameWindow, cInfoWindow, cViewWindow, cBayWindow,
                    cFingerWindow, cMapWindow, cSelectWindow, cBitmapWindow, cDwarfCountWindow, cJrViewWindow,
                    cHistoryWindow, cStoneWindow, cMaterialSlotWindow, cToolBarWindow, cTalkWindow,
                    cTalkerWindow, cBlauPausenWindow, cToolHelp>() &&
           InitPostItTiles();
}

void ExitModules()
{
    Unregister<cFingerWindow, cBayWindow, cViewWindow, cListWindow, cInfoWindow, cFrameWindow, cMainWindow,
               cMenuWindow, cMapWindow, cSelectWindow, cBitmapWindow, cDwarfCountWindow, cJrViewWindow,
               cHistoryWindow, cStoneWindow, cMaterialSlotWindow, cToolBarWindow, cTalkWindow, cTalkerWindow,
               cBlauPausenWindow, cToolHelp>();
    ExitPostItTiles();
}
