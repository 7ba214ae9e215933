/*
 * Translates window, mouse and keyboard events of the host into calls that put input into the
 * layer. Except for redrawing and following the pointer, which concern the host's window directly,
 * the calls are not made here but handed to the link, which runs them later on a game thread. They
 * therefore capture their values by copy. A key and the text it types arrive as two events and are
 * joined into one report here.
 */
#include "platform/host/host_events.h"

#include "platform/host/host_link.h"
#include "platform/host/host_window.h"
#include "platform/latin1.h"
#include "platform/windows/input.h"

#include <SDL.h>

namespace {

struct NamedKey {
    SDL_Keycode nHostKey;
    VirtualKey nKey;
};

constexpr NamedKey aNamedKeys[] = {
    {SDLK_BACKSPACE, VK_BACK}, {SDLK_TAB, VK_TAB},     {SDLK_RETURN, VK_RETURN}, {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},  {SDLK_SPACE, VK_SPACE}, {SDLK_PAGEUP, VK_PRIOR},  {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},        {SDLK_HOME, VK_HOME},   {SDLK_LEFT, VK_LEFT},     {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},    {SDLK_DOWN, VK_DOWN},   {SDLK_DELETE, VK_DELETE}, {SDLK_F1, VK_F1},
    {SDLK_F2, VK_F2},          {SDLK_F3, VK_F3},
};

bool IsLetterOrDigit(SDL_Keycode nKey)
{
    return (nKey >= 'a' && nKey <= 'z') || (nKey >= '0' && nKey <= '9');
}

// The host sends no text for the control keys, and with Alt one that must not count as typed.
KeyStroke StrokeOf(const SDL_KeyboardEvent& key)
{
    const SDL_Keycode nHostKey = key.keysym.sym;
    // Only the left Alt counts. The right one serves on many keyboards to type characters, and
    // those must still arrive as text.
    KeyStroke stroke = {.bAlt = (key.keysym.mod & KMOD_LALT) != 0, .bRepeated = key.repeat != 0};
    if (const auto* pNamed = std::ranges::find(aNamedKeys, nHostKey, &NamedKey::nHostKey);
        pNamed != std::end(aNamedKeys)) {
        stroke.nVirtualKey = pNamed->nKey;
        // Backspace, Tab, Enter and Escape have key codes that equal their control characters,
        // such as 13 for Enter. Space and the keys above it get 0 here, and a space is typed by
        // its text event.
        stroke.cTyped = static_cast<char>(pNamed->nKey < VK_SPACE ? pNamed->nKey : 0);
    } else if (IsLetterOrDigit(nHostKey)) {
        // Letters have the code of their capital: the host's 'a', 97, becomes 65. Digits stay as
        // they are.
        stroke.nVirtualKey = Latin1ToUpper(static_cast<char>(nHostKey));
        stroke.cTyped = static_cast<char>(stroke.bAlt ? nHostKey : 0);
    }
    return stroke;
}

// The text of a key follows it as an event of its own.
std::string TakeTextOfKey()
{
    SDL_Event next;
    // The range also covers key events, so the peek finds whichever comes first. If another key
    // event is ahead of the text, the text does not belong to this key and stays in the queue.
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) != 1 ||
        next.type != SDL_TEXTINPUT)
        return "";
    // Taken out of the queue, or it would be handled again as text without a key.
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return Utf8ToLatin1(next.text.text);
}

void ReportKeyDown(cHostLink& link, KeyStroke stroke, const std::string& sText)
{
    // A key without text still goes down once. With Alt the text is dropped, since the stroke
    // already carries its character.
    if (sText.empty() || stroke.bAlt)
        return link.Report([=] { PutKeyDown(stroke); });
    // Text of several characters becomes one key press for each, all with the same virtual key.
    for (const char cTyped : sText) {
        stroke.cTyped = cTyped;
        link.Report([=] { PutKeyDown(stroke); });
    }
}

void ReportMove(cHostLink& link, POINT pt)
{
    link.Report([=] { PutMouseMove(pt); });
}

void ReportButton(cHostLink& link, const SDL_MouseButtonEvent& button)
{
    const U32 nButton = button.button == SDL_BUTTON_LEFT    ? MK_LBUTTON
                        : button.button == SDL_BUTTON_RIGHT ? MK_RBUTTON
                                                            : MK_MBUTTON;
    // Buttons beyond the right one were given the middle button's flag above, and are left out
    // here.
    if (button.button <= SDL_BUTTON_RIGHT)
        link.Report([=, bDown = button.state == SDL_PRESSED] { PutMouseButton(nButton, bDown); });
}

void HandleWindowEvent(U8 nEvent, cHostWindow& window, cHostLink& link)
{
    const auto Activate = [&](bool bActive, bool bMinimised) {
        link.Report([=] { ActivateHostedWindow(bActive, bMinimised); });
    };
    switch (nEvent) {
    // A new size makes the old picture useless and may also change the place, so both steps are
    // needed.
    case SDL_WINDOWEVENT_SIZE_CHANGED: window.Spoil(); [[fallthrough]];
    case SDL_WINDOWEVENT_MOVED: link.ReportPlace(window.Place()); break;
    case SDL_WINDOWEVENT_EXPOSED: window.Spoil(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Activate(true, false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Activate(false, false); break;
    case SDL_WINDOWEVENT_MINIMIZED: Activate(false, true); break;
    case SDL_WINDOWEVENT_CLOSE: link.Report(AskToCloseHostedWindow); break;
    case SDL_WINDOWEVENT_LEAVE:
        // Whoever has captured the mouse on hover must learn that it is gone. A drag goes on outside.
        if (SDL_GetMouseState(nullptr, nullptr) == 0)
            ReportMove(link, POINTER_OUTSIDE);
        break;
    }
}

} // namespace

void HandleHostEvent(const SDL_Event& event, cHostWindow& window, cHostLink& link)
{
    switch (event.type) {
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event, window, link); break;
    case SDL_MOUSEMOTION:
        // A held button marks the move as part of a drag, and the window may answer with another
        // point than the host's.
        ReportMove(link, window.FollowPointer(event.motion.x, event.motion.y, event.motion.state != 0));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: ReportButton(link, event.button); break;
    case SDL_MOUSEWHEEL: link.Report([nSteps = event.wheel.y] { PutMouseWheel(nSteps); }); break;
    case SDL_KEYDOWN: ReportKeyDown(link, StrokeOf(event.key), TakeTextOfKey()); break;
    case SDL_KEYUP: link.Report([stroke = StrokeOf(event.key)] { PutKeyUp(stroke); }); break;
    case SDL_TEXTINPUT: ReportKeyDown(link, {}, Utf8ToLatin1(event.text.text)); break;
    }
}
