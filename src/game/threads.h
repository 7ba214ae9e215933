// The program's threads: how they start, the events by which they meet, and how they are asked to end.
#pragma once

#include "platform/types.h"

extern HANDLE hSync_TickEvent;
extern HANDLE hLoad_RequestEvent;
extern HANDLE hLoad_AcknowlegeEvent;
extern HANDLE hSave_RequestEvent;
extern HANDLE hSave_AcknowlegeEvent;
extern HANDLE hThink_RequestQuit;

// The Sync and Sound threads, which live as long as the program.
void StartSystemThreads();
void EndThread();

// StartGame (ui/hooks.h) starts a game's Main, Window and Think threads. The Window thread ends the others.
void EndGame();

// The threads' bodies.
void SyncLoop();
void GameLoop();
void WindowThread();
void ThinkLoop();
