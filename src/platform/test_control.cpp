// The mouse, the keys and the camera of a test. The other levers lie beside what they move.

#include "platform/test_control.h"

#include "platform/latin1.h"
#include "platform/window.h"
#include "platform/windows/input.h"
#include "platform/windows/screen.h"

#include <fstream>

namespace {

void Strike(const KeyStroke& stroke)
{
    // Both halves are queued before the caller gives way, so the release is already waiting when
    // the program handles the press.
    PutKeyDown(stroke);
    PutKeyUp(stroke);
    Settle();
}

bool TypesItsOwnCode(U16 nVirtualKey)
{
    // Backspace, tab, return, escape, space and the digits have key codes equal to their
    // characters, so one number serves as both.
    return nVirtualKey <= VK_SPACE || (nVirtualKey >= '0' && nVirtualKey <= '9');
}

U16 KeyOf(char cTyped)
{
    const U8 nCapital = Latin1ToUpper(cTyped);
    // Both cases share a key, so 'a' and 'A' give 0x41. A character such as '!' gives VK_OTHER,
    // and then only the stroke's cTyped tells what was typed.
    return TypesItsOwnCode(nCapital) || (nCapital >= 'A' && nCapital <= 'Z') ? nCapital : U16{VK_OTHER};
}

std::string BigEndian(U32 nValue)
{
    return {static_cast<char>(nValue >> 24), static_cast<char>(nValue >> 16), static_cast<char>(nValue >> 8),
            static_cast<char>(nValue)};
}

std::string PngChunk(const std::string& sType, const std::string& sData)
{
    U32 nCrc = ~0u;
    for (const char cByte : sType + sData) {
        nCrc ^= static_cast<U8>(cByte);
        for (int nBit = 0; nBit < 8; ++nBit)
            nCrc = nCrc >> 1 ^ (nCrc & 1 ? 0xEDB88320 : 0);
    }
    // The length counts the data alone, while the checksum covers the type as well.
    return BigEndian(sData.size()) + sType + sData + BigEndian(~nCrc);
}

// A zlib stream of blocks that are not compressed.
std::string Stored(std::string_view sData)
{
    constexpr U32 ADLER_MODULUS = 65521;
    U32 nSum = 1, nSumOfSums = 0;
    for (const char cByte : sData) {
        nSum = (nSum + static_cast<U8>(cByte)) % ADLER_MODULUS;
        // Both sums stay below 65521, so each fits in 16 bits when they are packed together at the
        // end.
        nSumOfSums = (nSumOfSums + nSum) % ADLER_MODULUS;
    }

    std::string sStream = "\x78\x01";
    while (!sData.empty()) {
        const std::size_t nLength = std::min<std::size_t>(sData.size(), 0xFFFF);
        // The flag is 1 on the last block only: 100000 bytes make a block of 65535 with 0 and one
        // of 34465 with 1.
        sStream += static_cast<char>(nLength == sData.size());
        // The length and its complement go out low byte first; the cast cuts each value to its
        // lowest byte.
        for (const std::size_t nByte : {nLength, nLength >> 8, ~nLength, ~nLength >> 8})
            sStream += static_cast<char>(nByte);
        sStream += sData.substr(0, nLength);
        sData.remove_prefix(nLength);
    }
    return sStream + BigEndian(nSumOfSums << 16 | nSum);
}

} // namespace

void MoveMouse(POINT pt)
{
    // During a captured drag the program's pointer may differ from the host's, so the point is
    // converted first.
    PutMouseMove(HostPointerFor(pt));
    Settle();
}

void PressMouse(MouseButton nButton)
{
    PutMouseButton(nButton, true);
    Settle();
}

void ReleaseMouse(MouseButton nButton)
{
    PutMouseButton(nButton, false);
    Settle();
}

void Click(POINT pt, MouseButton nButton)
{
    MoveMouse(pt);
    PressMouse(nButton);
    ReleaseMouse(nButton);
}

void Drag(POINT ptFrom, POINT ptTo, MouseButton nButton)
{
    MoveMouse(ptFrom);
    PressMouse(nButton);
    MoveMouse(ptTo);
    ReleaseMouse(nButton);
}

POINT MousePosition()
{
    return GetCursorPos() - TopLeft(HostRect());
}

RECT RectInHost(HWND hWnd)
{
    return OffsetRect(GetWindowRect(hWnd), -HostRect().left, -HostRect().top);
}

POINT CentreInHost(HWND hWnd)
{
    const RECT rc = RectInHost(hWnd);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

void PressKey(U16 nVirtualKey, bool bRepeated)
{
    const bool bLetter = nVirtualKey >= 'A' && nVirtualKey <= 'Z';
    // A letter key types lower case, as without shift: 'A' gives 'a'. A key without a character,
    // such as an arrow, types 0.
    const int nTyped = bLetter ? nVirtualKey - 'A' + 'a' : TypesItsOwnCode(nVirtualKey) ? nVirtualKey : 0;
    Strike({nVirtualKey, static_cast<char>(nTyped), false, bRepeated});
}

void PressAltKey(char cLetter)
{
    Strike({KeyOf(cLetter), cLetter, true});
}

void TypeText(std::string_view sText)
{
    for (const char cLetter : sText)
        Strike({KeyOf(cLetter), cLetter});
}

void CloseHostWindow()
{
    AskToCloseHostedWindow();
    Settle();
}

void ResizeHostWindow(SIZE size)
{
    PlaceHostedWindow(RectAt(HostRect().left, HostRect().top, size.cx, size.cy));
    Settle();
}

void ActivateHostWindow(bool bActive)
{
    ActivateHostedWindow(bActive, false);
    Settle();
}

Screenshot TakeScreenshot()
{
    Surface screen = ComposeScreen();
    std::ranges::transform(screen.aPixels, screen.aPixels.begin(), SwapRedAndBlue);
    return {screen.size, std::move(screen.aPixels)};
}

Screenshot Screenshot::Part(const RECT& rc) const
{
    // What lies outside the picture is cut off, so the part can be smaller than rc.
    const RECT rcInside = IntersectRect(rc, {0, 0, size.cx, size.cy});
    Screenshot part = {{rcInside.Width(), rcInside.Height()}};
    for (int y = rcInside.top; y < rcInside.bottom; ++y) {
        for (int x = rcInside.left; x < rcInside.right; ++x)
            part.aPixels.push_back(At(x, y));
    }
    return part;
}

bool Screenshot::WritePng(const std::string& sHostPath) const
{
    std::string sRows;
    for (int y = 0; y < size.cy; ++y) {
        sRows += '\0'; // no filter
        // COLORREF keeps red in the lowest byte. Swapping makes 0x00BBGGRR into 0x00RRGGBB, whose
        // big-endian bytes after the first are red, green and blue.
        for (int x = 0; x < size.cx; ++x)
            sRows += BigEndian(SwapRedAndBlue(At(x, y))).substr(1);
    }
    const std::string sEightBitRgb = {8, 2, 0, 0, 0};
    std::ofstream file(sHostPath, std::ios::binary);
    file << "\x89PNG\r\n\x1A\n"
         << PngChunk("IHDR", BigEndian(size.cx) + BigEndian(size.cy) + sEightBitRgb)
         << PngChunk("IDAT", Stored(sRows)) << PngChunk("IEND", "");
    // Flushing first lets a failed write show in the result, as does a file that could not be
    // opened.
    return file.flush().good();
}
