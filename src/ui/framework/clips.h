// Opening a video clip in a window.
#pragma once

#include "platform/types.h"

#include <string>

// sOptions stands between the file and the parent: "alias dwarf".
bool OpenClip(const std::string& sPath, const std::string& sOptions, HWND hParent);

// From the program's folder, else from the data disc's.
bool OpenDataClip(const std::string& sName, const std::string& sOptions, HWND hParent);
