// The world as a whole: built from the current file, ticked, and deleted. None of this needs a window.
#pragma once

// Deletes whatever is there, then makes the objects and state of the current map's blocks.
void BuildWorld(bool bTemple);

// What happens between two frames: the windows' changes, then, unless paused, one step of every object.
void TickObjects();

void DeleteWorld();
