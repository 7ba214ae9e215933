// What the scenarios of digs, caves, mines, plantations, ways and lifts share.
#pragma once

#include "colony/places/site.h"
#include "core/modes.h"
#include "support/colony.h"

class cWorksTest : public cColonyTest {
protected:
    static constexpr int QUERY = WORKPLACE_CMD_Query;

    // Dwarfs that are happy enough to answer every call, and never to give a job up.
    void BuildWilling(std::initializer_list<std::string> asRows)
    {
        Build(asRows);
        for (cDwarf* pDwarf : cDwarf::All())
            pDwarf->nMood = MOOD_Max;
    }

    // The shape and the passage bits of the map's top left corner, as lines that a failure can show.
    static std::string Terrain()
    {
        std::string sCells;
        for (const auto [x, y] : CellBox{0, 0, 11, 7}) {
            char szCell[8];
            std::snprintf(szCell, sizeof szCell, "%02x%02x%02x%c", MapOpen(x, y), MapWall(x, y),
                          MapPass(x, y), x == 11 ? '\n' : ' ');
            sCells += szCell;
        }
        return sCells;
    }

    // The same of a drawing. This replaces the world.
    std::string TerrainOf(std::initializer_list<std::string> asRows)
    {
        Build(asRows);
        return Terrain();
    }

    static bool IsReserved(POINT ptCell) { return MapPass(ptCell.x, ptCell.y) & PASS_Reserved; }

    [[nodiscard]] bool TickUntilState(const cWorkPlace* pPlace, WorkPlaceState nState)
    {
        return TickUntil([=] { return pPlace->nState == nState; }, 20000);
    }

    template <class T>
    [[nodiscard]] bool TickUntilGone()
    {
        return TickUntil([] { return Count<T>() == 0; }, 20000);
    }

    [[nodiscard]] bool SendTo(cDwarf* pDwarf, POINT ptCell)
    {
        pDwarf->SetCommand(nullptr, COMMAND_GoTo, ptCell.x, ptCell.y);
        return TickUntil([=] { return pDwarf->nCommand != COMMAND_GoTo; }) && CellOf(pDwarf) == ptCell;
    }
};
