// Saving and loading. The Main thread asks for a job and waits; the Sync thread does it, dialogs and all.
#pragma once

#include <string>

// The last loaded or saved file, without folder and extension; empty for a game started from a map.
extern std::string sSaveName;

// For the Main thread, which must not hold LoadSaveLock.
void mapLoad();
void mapSave();

// For the Sync thread.
bool LoadGame();
bool SaveGame();

// Reads MAP-00n.DM as the main map.
bool ReadNumberedMap(int nNumber);

// An earlier file of that name stays whole until the new one is. A failure is shown in a box.
bool WriteSaveFile(const std::string& sPath);
