// What identifies the running program: its instance, its place on disk, its main window and its settings key.
#pragma once

#include "platform/types.h"

#include <string>

inline HINSTANCE hAppInstance;
inline HWND hMainWnd; // the owner of boxes; null before the first game, stale after it

inline std::string szModulePath; // the program's folder, which is also the current one
inline std::string szInitFile = "windelv.ini";

constexpr char REGISTRY_KEY[] = "SOFTWARE\\Quorvane\\Delvmoor";
