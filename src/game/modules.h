// The window classes and the other modules that must be set up before the first window opens.
#pragma once

// Stops at the first that fails.
bool InitModules();
void ExitModules();
