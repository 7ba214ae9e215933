// Makes a page's controls from its dialog template, as children of the panel itself.
#pragma once

#include "platform/types.h"

#include <optional>

// Where a template's origin lies in the panel. Its units are pixels.
constexpr POINT PAGE_ORIGIN = {2, 24};

// The page's height; nothing if there is no such template.
std::optional<int> BuildPanelPage(HWND hParent, int nTemplate);

// These two mean the page built last, whose ids the page before may share until its windows have closed.
HWND FindPanelControl(int nId);
void InvalidatePanelControls();

// Closing is posted, since the click that changes the page may still be at work in one of the children.
void CloseChildren(HWND hParent);
void ShowChildren(HWND hParent);
