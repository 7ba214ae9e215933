/*
 * Turns a dialog template into windows on the panel. BuildPanelPage decodes the template and
 * passes each item to MakeControl, which makes one of the game's own controls if the class name is
 * in its table, and a standard Windows control otherwise. The handles are kept for lookup by id
 * and for repainting, until the next page replaces them. CloseChildren and ShowChildren go by the
 * parent's child windows instead of that record.
 */
#include "ui/panel/page_builder.h"

#include "core/trace.h"
#include "gfx/fonts.h"
#include "platform/latin1.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "ui/controls/bitmap_window.h"
#include "ui/controls/dwarf_count.h"
#include "ui/controls/history_window.h"
#include "ui/controls/material_select.h"
#include "ui/controls/material_slot.h"
#include "ui/controls/tool_bar.h"
#include "ui/panel/list_window.h"

#include <vector>

namespace {

std::vector<HWND> PanelControls;

struct ControlClass {
    const char* szName;
    cWindow* (*Make)(HWND hParent, const RECT& rc, int nId);
};

template <class Control>
cWindow* Make(HWND hParent, const RECT& rc, int nId)
{
    return new Control(hParent, rc, nId);
}

template <BitmapKind nKind>
cWindow* MakeBitmap(HWND hParent, const RECT& rc, int nId)
{
    return new cBitmapWindow(hParent, rc, nKind, nId);
}

// A list's number in the template is no control id but the sub-kind it shows; the window itself is
// made with CONTROL_None.
template <InfoClass nClass>
cWindow* MakeList(HWND hParent, const RECT& rc, int nSubKind)
{
    return new cListWindow(hParent, rc, nClass, nSubKind);
}

constexpr ControlClass aControlClasses[] = {
    {"WorkList", MakeList<INFO_WorkPlace>},    {"DwarfList", MakeList<INFO_Dwarf>},
    {"Select", Make<cSelectWindow>},           {"DwarfCount", Make<cDwarfCountWindow>},
    {"Slot", Make<cMaterialSlotWindow>},       {"ToolBar", Make<cToolBarWindow>},
    {"Masked", MakeBitmap<BITMAP_Masked>},     {"Bitmap", MakeBitmap<BITMAP_Plain>},
    {"Button24", MakeBitmap<BITMAP_Button24>}, {"Button48", MakeBitmap<BITMAP_Button48>},
    {"Paint", MakeBitmap<BITMAP_Paint>},       {"History", Make<cHistoryWindow>},
};

HWND MakeStandardControl(HWND hParent, const RECT& rc, const DialogItem& item)
{
    // Without WS_VISIBLE the control stays hidden until ShowChildren.
    U32 nStyle = (item.nStyle | WS_CHILD | WS_CLIPSIBLINGS) & ~WS_VISIBLE;
    const char* szClass = item.sClass.c_str();
    switch (item.nAtom) {
    // A static item becomes an owner-drawn button, and the template's own style is dropped whole.
    case ATOM_Static: nStyle = WS_CHILD | BS_OWNERDRAW; [[fallthrough]];
    case ATOM_Button: szClass = "BUTTON"; break;
    case ATOM_Edit: szClass = "EDIT"; break;
    case ATOM_ListBox: szClass = "LISTBOX"; break;
    case ATOM_None: break;
    }
    return CreateWindowExA(szClass, item.sTitle.c_str(), nStyle, rc, hParent, item.nId);
}

HWND MakeControl(HWND hParent, const DialogItem& item)
{
    DebugTrace("Class Length: %08zx\n", item.sClass.size());
    DebugTrace("Title Length: %08zx\n", item.sTitle.size());
    const RECT rc = RectAt(PAGE_ORIGIN.x + item.x, PAGE_ORIGIN.y + item.y, item.cx, item.cy);
    for (const ControlClass& controlClass : aControlClasses) {
        if (EqualsNoCase(item.sClass, controlClass.szName))
            return controlClass.Make(hParent, rc, item.nId)->hWnd;
    }
    return MakeStandardControl(hParent, rc, item);
}

} // namespace

std::optional<int> BuildPanelPage(HWND hParent, int nTemplate)
{
    // Cleared before the template is looked for, so after a failure no control of the page before
    // is found.
    PanelControls.clear();
    const auto page = DecodeDialog(FindResourceA(RT_DIALOG, U16(nTemplate)));
    if (!page)
        return std::nullopt;

    for (const DialogItem& item : page->aItems) {
        // An item whose window could not be made is left out, and the page goes on without it.
        if (const HWND hControl = MakeControl(hParent, item)) {
            SendMessageA(hControl, WM_SETFONT, ToParam(hFontLarge));
            PanelControls.push_back(hControl);
        }
    }
    return page->cy;
}

HWND FindPanelControl(int nId)
{
    const auto found = std::ranges::find(PanelControls, nId, GetDlgCtrlID);
    return found != PanelControls.end() ? *found : nullptr;
}

void InvalidatePanelControls()
{
    for (const HWND hControl : PanelControls)
        InvalidateRect(hControl, nullptr, false);
}

// Call it before BuildPanelPage: the message goes to each child that exists at that moment, new
// ones included.
void CloseChildren(HWND hParent)
{
    EnumChildWindows(hParent, [](HWND hChild) { PostMessageA(hChild, WM_CLOSE); });
}

void ShowChildren(HWND hParent)
{
    EnumChildWindows(hParent, [](HWND hChild) { ShowWindow(hChild, SW_SHOWNORMAL); });
}
