// Music and video clips, steered by command strings. Without a sound device they keep time silently.
//
//     open "FILE" [type AVIVideo] alias NAME [parent WINDOW style child]     a MIDI or AVI file
//     play NAME [from FRAME] [notify]       MM_MCINOTIFY comes only when the play reaches its end
//     close NAME
//
// and for clips, whose window lets the mouse through and keeps the last frame:
//
//     put NAME window client at X Y WIDTH HEIGHT       0 0: the clip's own size
//     set NAME audio all on|off
//     signal NAME at FRAME [notify] uservalue VALUE    MM_MCISIGNAL with VALUE in lParam
//     signal NAME cancel [uservalue VALUE]
//     set NAME time format frames, realize NAME background      accepted; both are the only way there is
#pragma once

#include "platform/types.h"

#include <string>

enum MCIERROR : U8 {
    MCIERR_None,
    MCIERR_UnknownCommand,
    MCIERR_UnknownAlias,
    MCIERR_DuplicateAlias,
    MCIERR_FileNotFound,
    MCIERR_InvalidFile,
};

constexpr WPARAM MCI_NOTIFY_SUCCESSFUL = 1;

MCIERROR mciSendStringA(const std::string& sCommand, HWND hNotify = nullptr);

// A path as one word of a command, whatever characters it holds.
std::string mciQuote(const std::string& sPath);
