// What this folder calls in the folder above it.
#pragma once

// game: starts the three threads of a game and returns.
void StartGame();
