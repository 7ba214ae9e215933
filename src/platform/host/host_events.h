// From the host's events to the layer's input.
#pragma once

class cHostLink;
class cHostWindow;
union SDL_Event;

void HandleHostEvent(const SDL_Event& event, cHostWindow& window, cHostLink& link);
