// The media control interface: video clips and songs, steered by command strings.
#pragma once

#include "platform/types.h"

#include <string>

// 0 on success. A file name may stand in double quotes. With "notify", hNotify gets MM_MCINOTIFY at the end.
U32 mciSendStringA(const std::string& sCommand, HWND hNotify = nullptr);
