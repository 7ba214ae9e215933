// The class "EDIT": one line that scrolls sideways or, with ES_MULTILINE, wrapped lines that scroll upwards.

#include "platform/controls/control.h"
#include "platform/controls/look.h"
#include "platform/latin1.h"

#include <limits>

namespace {

constexpr int MARGIN = 3;
constexpr std::size_t LONGEST_TEXT = 30000;
constexpr std::string_view LINE_BREAK = "\r\n";

// The text as it lies in the control. Places are counted from the top left of its first line.
class cTextLayout {
public:
    cTextLayout(std::string sOwnText, HFONT hFont, int nWrapWidth) : sText(std::move(sOwnText))
    {
        // The font must be in the DC before the text is broken into lines, because their widths
        // come from it.
        SelectObject(dc, hFont);
        aLines = BreakIntoLines(dc, sText, nWrapWidth);
    }

    int LineHeight() const { return GetTextExtentPoint32A(dc, "").cy; }
    int LineCount() const { return static_cast<int>(aLines.size()); }
    std::string_view Line(int nLine) const { return aLines[nLine]; }
    // The lines are views into sText, so a line's start is the distance between two pointers. A
    // copied layout would keep views into the old string; Layout() builds its result in place.
    std::size_t StartOf(int nLine) const { return aLines[nLine].data() - sText.data(); }

    POINT PlaceOf(std::size_t nIndex) const
    {
        int nLine = LineCount() - 1;
        while (StartOf(nLine) > nIndex)
            --nLine;
        return {GetTextExtentPoint32A(dc, Line(nLine).substr(0, nIndex - StartOf(nLine))).cx,
                nLine * LineHeight()};
    }

    std::size_t IndexAt(POINT pt) const
    {
        // A point above or below the text counts as in its first or last line, so VK_UP, VK_DOWN
        // and dragging outside need no checks of their own.
        const int nLine = std::clamp(pt.y / LineHeight(), 0, LineCount() - 1);
        std::string_view sLine = Line(nLine);
        // The end of a wrapped line is the start of the next.
        if (nLine + 1 < LineCount() && StartOf(nLine + 1) == StartOf(nLine) + sLine.size())
            sLine.remove_suffix(1);
        std::size_t nColumn = 0;
        // The nearer edge of a character wins. With characters 6 wide, x = 8 fails 8 <= 3 and
        // becomes 2, and 2 <= 3 stops at column 1.
        for (; nColumn < sLine.size(); ++nColumn) {
            const int nWidth = GetTextExtentPoint32A(dc, sLine.substr(nColumn, 1)).cx;
            if (pt.x <= nWidth / 2)
                break;
            pt.x -= nWidth;
        }
        return StartOf(nLine) + nColumn;
    }

private:
    const cMemoryDC dc;
    const std::string sText;
    std::vector<std::string_view> aLines;
};

// The text is kept in the window and fetched by Text() whenever it is needed; the control holds
// only font, selection and scroll offset. The caret moves only in Select, which cuts it to the
// text, scrolls and repaints.
class cEdit : public cControl {
public:
    LRESULT OnMessage(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        switch (nMessage) {
        case WM_PAINT: Paint(); break;
        case WM_SETFONT: SetFont(FromParam<HFONT>(wParam)); break;
        // The text is not stored here. The selection goes back to the start because its old places
        // may lie past the new end.
        case WM_SETTEXT: Select(0, 0); break;
        // An lParam of -1 becomes the largest size_t, which Select cuts to the text's length, so 0
        // and -1 select everything.
        case EM_SETSEL: Select(wParam, lParam); break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: Repaint(); break;
        case WM_CHAR: OnCharacter(static_cast<U8>(wParam)); break;
        case WM_KEYDOWN: OnKey(wParam); break;
        case WM_LBUTTONDOWN: OnPress(PointFromParam(lParam)); break;
        case WM_MOUSEMOVE: OnMove(PointFromParam(lParam), wParam & MK_LBUTTON); break;
        case WM_LBUTTONUP: OnMove(PointFromParam(lParam), false); break;
        default: return DefWindowProcA(hWnd, nMessage, wParam, lParam);
        }
        return 0;
    }

private:
    bool IsMultiLine() const { return Style() & ES_MULTILINE; }
    std::string Text() const { return GetWindowTextA(hWnd); }
    int TextWidth() const { return GetClientRect(hWnd).Width() - 2 * MARGIN; }

    cTextLayout Layout() const
    {
        // With the largest width nothing is wrapped, but a line break in the text still starts a
        // new line.
        return {Text(), hFont, IsMultiLine() ? TextWidth() : std::numeric_limits<int>::max()};
    }

    // Where the text's top left lies in the window.
    POINT Origin(const cTextLayout& layout) const
    {
        const int nTop = IsMultiLine() ? 1 : (GetClientRect(hWnd).Height() - layout.LineHeight()) / 2;
        return POINT{MARGIN, nTop} - ptScroll;
    }

    void SetFont(HFONT hNewFont)
    {
        hFont = hNewFont;
        Select(nAnchor, nCaret);
    }

    void Select(std::size_t nNewAnchor, std::size_t nNewCaret)
    {
        // Later calls of substr and replace throw if they start past the end, so neither place may
        // exceed the text's length.
        nAnchor = std::min(nNewAnchor, Text().size());
        nCaret = std::min(nNewCaret, Text().size());
        ScrollToCaret();
        Repaint();
    }

    void MoveCaret(std::size_t nIndex) { Select(nIndex, nIndex); }

    void ScrollToCaret()
    {
        const cTextLayout layout = Layout();
        const POINT ptCaret = layout.PlaceOf(nCaret);
        const POINT ptEnd = layout.PlaceOf(Text().size());
        const int nLines = std::max((GetClientRect(hWnd).Height() - 2) / layout.LineHeight(), 1);
        // Scrolls no further than the caret requires and leaves no gap after the end. With room
        // 100, scroll 0, and caret and end at 130, the result is 30; if the text then shrinks to
        // 110 with the caret at its end, it is 10.
        const auto Follow = [](int nScroll, int nCaretAt, int nEndAt, int nRoom) {
            return std::max({std::min({nScroll, nCaretAt, nEndAt - nRoom}), nCaretAt - nRoom, 0});
        };
        ptScroll.x = IsMultiLine() ? 0 : Follow(ptScroll.x, ptCaret.x, ptEnd.x, TextWidth());
        // The caret's y is the top of its line, so the room is one line less than the lines that
        // are visible.
        ptScroll.y = Follow(ptScroll.y, ptCaret.y, ptEnd.y, (nLines - 1) * layout.LineHeight());
    }

    // A line break is stepped over whole.
    std::size_t BeforeCaret() const
    {
        // The comparison counts as 1 or 0, so the caret stays put at 0. In "ab\r\ncd" 4 leads to
        // 2, and 2 to 1.
        return nCaret - (Text().substr(0, nCaret).ends_with(LINE_BREAK) ? LINE_BREAK.size() : nCaret > 0);
    }

    std::size_t AfterCaret() const
    {
        return nCaret +
               (Text().substr(nCaret).starts_with(LINE_BREAK) ? LINE_BREAK.size() : nCaret < Text().size());
    }

    void ReplaceSelection(std::string_view sNew)
    {
        // The pair holds copies; minmax alone returns references to the two members, which
        // MoveCaret changes.
        const auto [nFrom, nTo] = std::pair<std::size_t, std::size_t>(std::minmax(nAnchor, nCaret));
        std::string sText = Text().replace(nFrom, nTo - nFrom, sNew);
        // A text that would become too long is refused whole, without EN_CHANGE.
        if ((nFrom == nTo && sNew.empty()) || sText.size() > LONGEST_TEXT)
            return;
        // Stored directly, since WM_SETTEXT would send the caret to the start, and before
        // MoveCaret, which cuts to the stored length.
        FindWindow(hWnd)->sText = std::move(sText);
        MoveCaret(nFrom + sNew.size());
        NotifyParent(EN_CHANGE);
    }

    // The selection, or else from the caret to there.
    void Erase(std::size_t nUpTo)
    {
        // At either end of the text nUpTo can equal the caret; the selection then stays empty and
        // nothing is replaced or reported.
        if (nAnchor == nCaret)
            nAnchor = nUpTo;
        ReplaceSelection("");
    }

    // Other control characters are dropped. The comparison needs the unsigned value, because a
    // signed char would make letters above 127 negative.
    void OnCharacter(U8 nCharacter)
    {
        const char cTyped = static_cast<char>(nCharacter);
        if (nCharacter == VK_BACK)
            Erase(BeforeCaret());
        else if (nCharacter == VK_RETURN && IsMultiLine())
            ReplaceSelection(LINE_BREAK);
        else if (nCharacter >= ' ')
            ReplaceSelection(std::string(1, Style() & ES_UPPERCASE ? Latin1ToUpper(cTyped) : cTyped));
    }

    void OnKey(WPARAM nKey)
    {
        const cTextLayout layout = Layout();
        const POINT pt = layout.PlaceOf(nCaret);
        const bool bSelection = nAnchor != nCaret;
        switch (nKey) {
        case VK_DELETE: Erase(AfterCaret()); break;
        // With a selection, the arrow only collapses it to its left or right edge.
        case VK_LEFT: MoveCaret(bSelection ? std::min(nAnchor, nCaret) : BeforeCaret()); break;
        case VK_RIGHT: MoveCaret(bSelection ? std::max(nAnchor, nCaret) : AfterCaret()); break;
        case VK_UP: MoveCaret(layout.IndexAt({pt.x, pt.y - layout.LineHeight()})); break;
        case VK_DOWN: MoveCaret(layout.IndexAt({pt.x, pt.y + layout.LineHeight()})); break;
        case VK_HOME: MoveCaret(layout.IndexAt({0, pt.y})); break;
        // On a wrapped line this stops before the last character, as the place after it already
        // belongs to the next line.
        case VK_END: MoveCaret(layout.IndexAt({std::numeric_limits<int>::max(), pt.y})); break;
        }
    }

    std::size_t IndexUnder(POINT pt) const
    {
        const cTextLayout layout = Layout();
        return layout.IndexAt(pt - Origin(layout));
    }

    void OnPress(POINT pt)
    {
        SetFocus(hWnd);
        // The capture keeps moves and the release coming here when the pointer leaves the window.
        SetCapture(hWnd);
        MoveCaret(IndexUnder(pt));
    }

    void OnMove(POINT pt, bool bButtonDown)
    {
        if (GetCapture() != hWnd)
            return;
        if (bButtonDown)
            Select(nAnchor, IndexUnder(pt));
        else
            ReleaseCapture();
    }

    void PaintSelection(HDC hdc, const cTextLayout& layout, int nLine) const
    {
        const std::size_t nStart = layout.StartOf(nLine);
        const std::size_t nFrom = std::max(std::min(nAnchor, nCaret), nStart);
        const std::size_t nTo = std::min(std::max(nAnchor, nCaret), nStart + layout.Line(nLine).size());
        if (nFrom >= nTo)
            return;
        const POINT pt = Origin(layout) + layout.PlaceOf(nFrom);
        SetBkMode(hdc, OPAQUE);
        SetBkColor(hdc, COLOUR_BrassDark);
        SetTextColor(hdc, COLOUR_Parchment);
        TextOutA(hdc, pt.x, pt.y, layout.Line(nLine).substr(nFrom - nStart, nTo - nFrom));
    }

    void Paint() const
    {
        const cPaintDC dc(hWnd);
        const RECT rc = GetClientRect(hWnd);
        // The parent may also set the text colour in this DC, so it is asked before any text is
        // drawn.
        const auto hBrush = FromParam<HBRUSH>(
            SendMessageA(GetParent(hWnd), WM_CTLCOLOREDIT, ToParam(HDC(dc)), ToParam(hWnd)));
        FillRect(dc, rc, hBrush ? hBrush : GetStockObject(WHITE_BRUSH));

        const cTextLayout layout = Layout();
        const POINT ptOrigin = Origin(layout);
        SelectObject(dc, hFont);
        SetBkMode(dc, TRANSPARENT);
        for (int nLine = 0; nLine < layout.LineCount(); ++nLine)
            TextOutA(dc, ptOrigin.x, ptOrigin.y + nLine * layout.LineHeight(), layout.Line(nLine));

        if (Window* pWindow = FindWindow(hWnd); pWindow && pWindow->TopLevel().hFocus == hWnd) {
            // Drawn opaquely over the finished text, so only the selected part is drawn twice.
            for (int nLine = 0; nLine < layout.LineCount(); ++nLine)
                PaintSelection(dc, layout, nLine);
            const POINT ptCaret = ptOrigin + layout.PlaceOf(nCaret);
            FillWith(dc, RectAt(ptCaret.x, ptCaret.y + 1, 1, layout.LineHeight() - 1), COLOUR_Ink);
        }
        if (Style() & WS_BORDER)
            FrameRect(dc, rc, GetStockObject(BLACK_BRUSH));
    }

    HFONT hFont;
    std::size_t nAnchor = 0; // the selection lies between it and the caret
    std::size_t nCaret = 0;
    // How far the text is shifted left and up, in pixels; x stays 0 with ES_MULTILINE.
    POINT ptScroll;
};

} // namespace

std::shared_ptr<cControl> MakeEdit()
{
    return std::make_shared<cEdit>();
}
