// What this folder calls in the folders above it.
#pragma once

// ui/framework: the map's memory is about to go; windows drop their pointers into it.
void AllMapUnload();
