// Pictures for the artist to look at. They are made from the sources, so nothing need be built first.
#pragma once

#include "data/image.h"
#include "data/sources.h"

// Every frame of the chosen items, with their ids. A choice is a list of ids, or part of a catalogue's path.
Canvas MakeSheet(const Words& aChoices, int nZoom);

// A cave and tunnels, lit as in the game, with sprites set in as "id:frame@column,row".
Canvas MakeScene(int nLayer, const Words& aSprites, int nZoom);

// The layers, hollows, starts (green), temples (yellow) and monsters (red) of all colony maps.
Canvas MakeMapSheet(int nZoom);
