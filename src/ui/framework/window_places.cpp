// Placing a window on the desktop, and remembering its place.
#include "core/application.h"
#include "core/text.h"
#include "platform/files.h"
#include "ui/framework/window.h"

#include <cstdio>

namespace {

constexpr char INI_SECTION_Windows[] = "Windows";
constexpr std::size_t MAX_ENTRY_LENGTH = 40;

} // namespace

void CentreWindow(HWND hWindow)
{
    const RECT rcDesktop = GetWindowRect(GetDesktopWindow());
    const RECT rcWindow = GetWindowRect(hWindow);
    // A window larger than the desktop gets a negative position, with the excess spread over both
    // sides.
    const int x = rcDesktop.Width() / 2 - rcWindow.Width() / 2;
    const int y = rcDesktop.Height() / 2 - rcWindow.Height() / 2;
    MoveWindow(hWindow, RectAt(x, y, rcWindow.Width(), rcWindow.Height()));
}

int ReadWindowRect(const char* szName, RECT& rcWindow)
{
    // sscanf leaves the fields after a failed number untouched: "10,20" returns 2 and keeps right
    // and bottom unset.
    rcWindow = {RECT_Unset, RECT_Unset, RECT_Unset, RECT_Unset};
    const std::string sEntry =
        GetPrivateProfileStringA(INI_SECTION_Windows, szName, szInitFile).substr(0, MAX_ENTRY_LENGTH);
    // An empty entry makes sscanf return EOF, which is negative; the caller gets 0.
    return std::max(0, std::sscanf(sEntry.c_str(), "%d,%d,%d,%d", &rcWindow.left, &rcWindow.top,
                                   &rcWindow.right, &rcWindow.bottom));
}

void WriteWindowRect(const char* szName, const RECT& rcWindow)
{
    // Edges, not sizes, in the order in which ReadWindowRect takes them.
    const std::string sEntry =
        Format("%d,%d,%d,%d", rcWindow.left, rcWindow.top, rcWindow.right, rcWindow.bottom);
    WritePrivateProfileStringA(INI_SECTION_Windows, szName, sEntry, szInitFile);
}
