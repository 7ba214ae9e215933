// What boxes and file dialogs share: the slab, a row of buttons, and the loop that waits for the player.
#pragma once

#include "platform/controls/control.h"
#include "platform/dialogs.h"

#include <optional>
#include <string>
#include <vector>

constexpr int DIALOG_MARGIN = 18;
constexpr SIZE DIALOG_BUTTON = {88, 25};

struct DialogButton {
    BoxAnswer nAnswer;
    std::string sLabel;
};

class cModalDialog : public cControl, public std::enable_shared_from_this<cModalDialog> {
public:
    // Return presses the marked button, at first the first one. Escape and closing press the last.
    BoxAnswer Run(const std::string& sCaption, SIZE size, std::vector<DialogButton> aOwnButtons);

    LRESULT OnMessage(UINT nMessage, WPARAM wParam, LPARAM lParam) override;

protected:
    virtual void CreateContents() {}
    virtual void PaintContents(HDC hdc) = 0;
    // Sees a key before the window with the focus does. True if that was all it is for.
    virtual bool OnKey(WPARAM nKey);
    virtual void OnButton(BoxAnswer nAnswer) { nResult = nAnswer; }

    void MarkButton(std::size_t nButton);

    std::vector<DialogButton> aButtons;
    std::size_t nMarked = 0;

private:
    void CreateButtons();

    std::optional<BoxAnswer> nResult;
};
