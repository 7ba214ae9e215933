// The dialogs that the layer draws itself. Any thread may open one, with a null or stale owner too. A box
// or file dialog blocks only its caller, whose windows go on working, and takes all input meanwhile.
#pragma once

#include "platform/messages.h"
#include "platform/types.h"

#include <optional>
#include <string>

enum : U32 {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNO = 0x04,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
};

enum BoxAnswer : U8 { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// "\r", "\n" or both break a line.
BoxAnswer MessageBoxA(HWND hOwner, const std::string& sText, const std::string& sCaption, U32 nType);

struct OPENFILENAMEA {
    HWND hwndOwner;
    std::string sFilterName; // "Pictures (*.BMP)"
    std::string sPattern;    // "*.BMP"; a name typed without this extension gets it, in small letters
    std::string sInitialDir; // empty or gone: the user's data folder
    std::string sFile;       // the name to offer
};

struct ChosenFile {
    std::string sPath;
    std::size_t nFileOffset; // where the name starts, after the folder's closing backslash
};

// Nothing if the player cancels. The file to open exists; overwriting one has been confirmed.
std::optional<ChosenFile> GetOpenFileNameA(const OPENFILENAMEA& request);
std::optional<ChosenFile> GetSaveFileNameA(const OPENFILENAMEA& request);

// True if it has handled the message.
using DLGPROC = bool (*)(HWND hDialog, UINT nMessage, WPARAM wParam, LPARAM lParam);

// A modeless dialog from an RT_DIALOG resource; null if that is missing. It gets WM_INITDIALOG and is then
// shown, topmost and without the focus. A thread of the layer serves it, so its creator needs no loop.
HWND CreateDialogA(U16 nTemplate, DLGPROC pfnProcedure);
void EndDialog(HWND hDialog); // destroys it

// For a control of ANIMATE_CLASS: takes an RT_ANIMATION resource, and plays it round and round.
bool Animate_Open(HWND hControl, U16 nResource);
void Animate_Play(HWND hControl);
