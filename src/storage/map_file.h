// The files in memory. The main map (a map or saved game) and a temple level can be held at once; one
// of them is current, and the game changes its grid in place.
#pragma once

#include "storage/map_format.h"

#include <memory>
#include <string>

// The current map; null and 0 when there is none.
extern U8* pMapCells;
extern const TileType* pTileTypes;
extern int nTileTypes;
extern int nMapWidth;
extern int nMapHeight;
extern int nMapXMask;
extern int nMapYMask;
extern bool bMapChanged; // the current map was replaced or released

extern std::unique_ptr<LayerTable> pLayerTable; // the main map's, if it has one

// A file that is missing, damaged or of another version changes nothing in memory.
bool ReadMapFile(const std::string& sName);
bool ReadJrLevelFile(const std::string& sName);

// The same for a file's bytes, without any box.
bool AdoptMapImage(std::span<const U8> aFile);
bool AdoptJrLevelImage(std::span<const U8> aFile);

void UnmapJrLevelFile();
void UnmapMapFile();
void mapCleanup();

bool HasMainMap();
MapFileHeader CurrentMapHeader();
std::span<const U8> CurrentMapImage();
