// The strip along the panel's top: tabs from the left, buttons from the right. It draws and measures; what
// a tab does is the panel's business.
#pragma once

#include "platform/types.h"

#include <array>
#include <optional>

class cTabStrip {
public:
    struct Tab {
        int nCommand;
        bool bEnabled = false; // otherwise it takes no room
        bool bBlink = false;
        int nPicture = nCommand;
    };

    struct Hit {
        int nTab;
        RECT rcArea;
    };

    std::array<Tab, 18> InfoTabs;

    cTabStrip();

    int IndexOf(int nCommand) const; // -1 when there is none
    Tab& Find(int nCommand) { return InfoTabs[IndexOf(nCommand)]; }
    static bool IsButton(int nTab);
    static int Height();
    static bool CoversRow(int y);

    std::optional<Hit> HitTest(POINT pt, int nStripWidth) const;
    void Draw(HDC hdc, int nStripWidth, int nCurrent) const;

private:
    int WidthOf(int nTab) const;
    int LeftOf(int nTab, int nStripWidth) const;
};
