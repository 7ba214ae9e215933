/*
 * Builds an MCI open command that makes a clip a child of the given window, and traces it before
 * sending.
 */
#include "ui/framework/clips.h"

#include "core/text.h"
#include "core/trace.h"
#include "platform/mci.h"
#include "storage/data_disc.h"

bool OpenClip(const std::string& sPath, const std::string& sOptions, HWND hParent)
{
    const std::string sCommand =
        Format("open %s %s parent %u style child", mciQuote(sPath).c_str(), sOptions.c_str(), hParent.nValue);
    DebugTrace("%s\r\n", sCommand.c_str());
    return mciSendStringA(sCommand) == MCIERR_None;
}

bool OpenDataClip(const std::string& sName, const std::string& sOptions, HWND hParent)
{
    // The second path is tried only if the first one does not open.
    return OpenClip(sName, sOptions, hParent) || OpenClip(szDiscDir + sName, sOptions, hParent);
}
