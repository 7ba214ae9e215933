#include "ui/main/main_window.h"
#include "ui/main/palette.h"

void cMainWindow::CloseContextMenu()
{
    if (pContextMenu)
        SendMessageA(pContextMenu->hWnd, WM_CLOSE);
    pContextMenu = nullptr;
}
