// The fixture of the runtime's tests: a visit to a level whose objects the test adds itself.
#pragma once

#include "colony/creatures/dwarf.h"
#include "colony/places/entry.h"
#include "core/modes.h"
#include "level/player.h"
#include "level/visit.h"
#include "temple/control.h"
#include "temple/driver.h"
#include "temple/results.h"
#include "temple/script.h"

#include <gtest/gtest.h>

class cTempleTest : public testing::Test {
protected:
    std::optional<cVisit> visit;
    std::optional<cPlayer> player;
    cEntryPlace* pTemple = nullptr;

    // The plan's lines are parted by semicolons. There is an exit on 10,10, by which the party enters.
    void Start(
        const std::string& sPlan, const std::function<void()>& addObjects = [] {}, VisitSetup setup = {})
    {
        visit.emplace(ParsePlan(0, "start 10,10; " + sPlan), setup);
        pTemple = visit->pTemple;
        player.emplace(cVisit::Tick);
        MakeExit(AddDoor(JR_Door16, 10, 10, JR_Open));
        addObjects();
        JrTakeStock();
    }

    // The steps of a solution, parted by semicolons.
    void Play(const std::string& sSteps)
    {
        Steps aSteps;
        for (const std::string& sStep : SplitAt(sSteps, ';'))
            aSteps.push_back(ParseStep(SplitWords(sStep)));
        ASSERT_EQ(player->Play(aSteps), "");
    }

    static void Tick(int nTicks = 1)
    {
        for (int i = 0; i < nTicks; ++i)
            cVisit::Tick();
    }

    cDwarf* Dwarf(int nPlace = 1) const { return player->Dwarf(nPlace); }
    std::string Where(int nPlace = 1) const { return CellText(CellOf(Dwarf(nPlace))); }
    static bool HasPass(int x, int y, U8 nBit) { return MapPass(x, y) & nBit; }
};
