// What the host's one window shows: the foremost top-level of the program, and all that floats over it.
#pragma once

#include "platform/drawing/region.h"
#include "platform/drawing/surface.h"

#include <string>

struct Window;

constexpr SIZE SMALLEST_HOST_WINDOW = {640, 480};

// The part of the desktop that is shown. It stays where it was while no window fills it.
RECT HostRect();
// The top-level that takes mouse and keys: the foremost box or file dialog, else the one that is hosted.
Window* InputWindow();

// The place that a top-level may have, given the one that it asks for.
RECT LimitedToHost(const Window& topLevel);
// A top-level has come, gone or moved.
void ArrangeScreen();
void MarkScreenDirty(const Window& topLevel, const RECT& rcOnSurface);
// The title or the pointer has changed.
void NoteHostChange();

// For the host

struct HostWindowLook {
    bool bShown = false;
    RECT rc; // on the desktop
    bool bResizable = false;
    std::string sTitle;
    HICON hIcon;
    HCURSOR hCursor;
};

bool HasScreenChanged();
HostWindowLook DescribeHostWindow();
// Brings a copy of the screen up to date, and returns what has changed since the last call.
cRegion RefreshScreenCopy(Surface& copy);
Surface ComposeScreen();

// What the player has done to the host's window.
void PlaceHostedWindow(const RECT& rc);
void ActivateHostedWindow(bool bActive, bool bMinimised);
void AskToCloseHostedWindow();
