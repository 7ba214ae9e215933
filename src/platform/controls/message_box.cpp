// A text, perhaps an icon, and one or two buttons.

#include "platform/controls/answerers.h"
#include "platform/controls/look.h"
#include "platform/controls/modal_dialog.h"

namespace {

constexpr U32 BUTTONS_MASK = 0x0F;
constexpr U32 ICON_MASK = 0xF0;
constexpr int ICON_RADIUS = 18;
constexpr int NARROWEST_BOX = 260;
constexpr int WIDEST_TEXT = 470;
constexpr std::size_t MOST_LINES = 22;

// The order counts: cModalDialog marks the first button for Return and takes the last as the
// answer to Escape and to closing. So a box with "Ja" and "Nein" closes as IDNO, and one with a
// lone "OK" closes as IDOK.
std::vector<DialogButton> ButtonsOf(U32 nType)
{
    switch (nType & BUTTONS_MASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Abbrechen"}};
    case MB_YESNO: return {{IDYES, "Ja"}, {IDNO, "Nein"}};
    default: return {{IDOK, "OK"}};
    }
}

// Breaks the text once, in the constructor; Size, the layout helpers and PaintContents then work
// from the same aLines. Those are views that own no characters, so the text must outlive the box.
class cMessageBox : public cModalDialog {
public:
    cMessageBox(std::string_view sText, U32 nType) : nIcon(nType & ICON_MASK)
    {
        const cMemoryDC dc;
        // Blanks and line ends at the tail would add empty lines. For a text of nothing else the
        // search gives npos, which wraps to 0 with the + 1, and the text becomes empty.
        aLines = BreakIntoLines(dc, sText.substr(0, sText.find_last_not_of(" \r\n") + 1), WIDEST_TEXT);
        aLines.resize(std::min(aLines.size(), MOST_LINES));
    }

    SIZE Size(std::string_view sCaption) const
    {
        const cMemoryDC dc;
        int nWidth = NARROWEST_BOX;
        for (const std::string_view sLine : aLines)
            nWidth = std::max(nWidth, TextLeft() + GetTextExtentPoint32A(dc, sLine).cx + DIALOG_MARGIN);
        SelectObject(dc, BoldFont());
        nWidth = std::max(nWidth, GetTextExtentPoint32A(dc, sCaption).cx + 4 * DIALOG_MARGIN);
        // The three margins lie above the body, between body and buttons, and below the buttons.
        return {nWidth, CAPTION_HEIGHT + BodyHeight() + DIALOG_BUTTON.cy + 3 * DIALOG_MARGIN};
    }

private:
    // With an icon: 18 of margin, 36 of disc and 18 of margin again make 72.
    int TextLeft() const { return nIcon ? 2 * (DIALOG_MARGIN + ICON_RADIUS) : DIALOG_MARGIN; }
    int TextHeight() const { return static_cast<int>(aLines.size()) * LINE_HEIGHT; }
    int BodyHeight() const { return std::max(TextHeight(), nIcon ? 2 * ICON_RADIUS : 0); }

    void PaintIcon(HDC hdc, POINT ptCentre) const
    {
        static const HFONT hSignFont = CreateFontA(24, FW_BOLD);
        const bool bError = nIcon == MB_ICONERROR;
        DrawDisc(hdc, ptCentre, ICON_RADIUS, COLOUR_Brass, COLOUR_Shadow);
        DrawDisc(hdc, ptCentre, ICON_RADIUS - 3, bError ? COLOUR_Ruby : COLOUR_StoneDark, COLOUR_BrassDark);
        const cSelection font(hdc, hSignFont);
        DrawLabel(hdc, RectAt(ptCentre.x, ptCentre.y - 1, 0, 0), bError ? "!" : "?", TA_CENTER);
    }

    void PaintContents(HDC hdc) override
    {
        constexpr int BODY_TOP = CAPTION_HEIGHT + DIALOG_MARGIN;
        if (nIcon)
            PaintIcon(hdc, {DIALOG_MARGIN + ICON_RADIUS, BODY_TOP + ICON_RADIUS});
        // Centres a short text beside the icon. Where the text is the taller, the two heights are
        // equal and it starts at BODY_TOP.
        int y = BODY_TOP + (BodyHeight() - TextHeight()) / 2;
        for (const std::string_view sLine : aLines) {
            DrawLabel(hdc, RectAt(TextLeft(), y, WIDEST_TEXT, LINE_HEIGHT), sLine);
            y += LINE_HEIGHT;
        }
    }

    // A button's first letter presses it, Left and Right mark the first and last button, and Space
    // counts as Return. The rest is left to the base class.
    bool OnKey(WPARAM nKey) override
    {
        // The key code of a letter is its capital in ASCII, so this works for labels that begin
        // with a capital: J presses "Ja".
        const auto named =
            std::ranges::find(aButtons, nKey, [](auto& button) { return WPARAM(button.sLabel[0]); });
        if (named != aButtons.end())
            OnButton(named->nAnswer);
        else if (nKey == VK_LEFT || nKey == VK_RIGHT)
            MarkButton(nKey == VK_LEFT ? 0 : aButtons.size() - 1);
        else
            return cModalDialog::OnKey(nKey == VK_SPACE ? WPARAM{VK_RETURN} : nKey);
        return true;
    }

    U32 nIcon;
    std::vector<std::string_view> aLines;
};

} // namespace

// The box takes the input from every window and lies in the middle of the host's, so it needs no owner.
BoxAnswer MessageBoxA(HWND, const std::string& sText, const std::string& sCaption, U32 nType)
{
    const ShownBox box = {sText, sCaption, nType};
    // An answerer may settle the question, and then no window is made.
    if (const std::optional<BoxAnswer> nAnswer = AskBoxAnswerer(box))
        return *nAnswer;
    // Run calls shared_from_this, which needs a shared owner.
    const auto pBox = std::make_shared<cMessageBox>(box.sText, nType);
    return pBox->Run(sCaption, pBox->Size(sCaption), ButtonsOf(nType));
}
