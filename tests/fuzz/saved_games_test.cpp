// A saved game that has been accepted plays on, whatever it holds: no box, no hang, no report.

#include "colony/history.h"
#include "colony/places/house_sorts.h"
#include "core/modes.h"
#include "fuzz/colonies.h"
#include "fuzz/save_mutations.h"
#include "game/save_blocks.h"
#include "game/save_load.h"
#include "game/world.h"
#include "gfx/tiles.h"
#include "gfx/view.h"
#include "support/colony.h"
#include "support/game.h"
#include "support/panel.h"
#include "ui/panel/page_ids.h"
#include "ui/view/camera.h"
#include "ui/view/map_window.h"

namespace {

// The colony alone, which is quick enough to get deep.
class cColonyFuzz : public cColonyTest {
protected:
    // A changed file may describe a colony that no play could have led to, so the invariants are
    // not checked. What counts is that playing it ends properly.
    cColonyFuzz() { bCheckInvariants = false; }

    static void Play(std::span<const U8> aFile)
    {
        constexpr int ROUNDS = 4;
        constexpr int TICKS_PER_ROUND = 40;

        // Inputs are played one after another in the same process. The world of the last one has
        // to go first, and the difficulty and the random numbers are set to fixed values, so that
        // an input plays the same way again.
        DeleteWorld();
        nDifficulty = DIFFICULTY_Easy;
        // A refused file is no failure, as the test is about files that were accepted.
        if (!AdoptMapImage(aFile))
            return;
        BuildWorld(false);
        SeedThreadRandom(1);

        // The orders are drawn from the file itself and not from the game's random numbers, so the
        // same bytes bring the same player.
        cDice player(ChoicesFor(aFile));
        for (int nRound = 0; nRound < ROUNDS; ++nRound) {
            Watch(Pick(player));
            for (int nTick = 0; nTick < TICKS_PER_ROUND; ++nTick)
                TickObjects();
            SampleHistory();
            GiveOrders(player);
        }
        EXPECT_TRUE(IsAcceptedAgain(ComposeSavedGame()));
    }

private:
    // The range is one wider than the number of objects, which leaves a choice that is no object.
    // Watch takes null and then looks at the map's corner.
    static cInfo* Pick(cDice& player) { return Find<cInfo>(int(player.Below(Count<cInfo>() + 1))); }

    static void Watch(cInfo* pInfo)
    {
        constexpr SIZE SIGHT = {5 * TILE_SIZE, 2 * TILE_SIZE};
        const POINT pt = pInfo ? pInfo->GetPos() : POINT();
        cView view(0, 0, SIGHT.cx, SIGHT.cy);
        view.bPrimary = true;
        view.CenterOn(pt.x, pt.y);
        // The second frame comes after a tick, so it is drawn over what the first has left and not
        // on a fresh view.
        for (int nFrame = 0; nFrame < 2; ++nFrame) {
            view.Render();
            view.Present();
            TickObjects();
        }
        // The answer does not matter, only that the search gets through whatever objects lie
        // there.
        view.ObjectAt(SIGHT.cx / 2, SIGHT.cy / 2, nullptr);
    }

    static void GiveOrders(cDice& player)
    {
        constexpr int anOrders[] = {WORKPLACE_CMD_Remove, WORKPLACE_CMD_Cancel, WORKPLACE_CMD_Wake,
                                    WORKPLACE_CMD_Reverse};
        for (cInfo* pInfo : cInfo::All()) {
            if (player.Below(3) == 0)
                pInfo->Command(player.OneOf(anOrders));
        }
    }

    // The caller composes the file before this deletes the world that it describes.
    static bool IsAcceptedAgain(const Bytes& aFile)
    {
        DeleteWorld();
        return AdoptMapImage(aFile);
    }
};

// The whole program, for the windows' blocks and for all that the panel makes of an object.
class cProgramFuzz : public cGameTest {
protected:
    std::vector<Bytes> aColonies;

    void SetUp() override
    {
        ASSERT_TRUE(OpenLibraries());
        aColonies = SaveFullColony({150, 600});
        const std::vector<Bytes> aHouses = SaveEveryHouse();
        // The index counts three files to a sort and takes the middle one: sort 2 would give 3 * 2
        // + 1 = 7.
        for (const HouseSort nSort : {HOUSE_SmallStore, HOUSE_Pub, HOUSE_Factory, HOUSE_Laboratory})
            aColonies.push_back(aHouses[3 * nSort + 1]);
        CloseLibraries();
        cGameTest::SetUp();
    }

    static void Load(std::span<const U8> aFile)
    {
        WriteHostFile(TempPath("input.dms"), aFile);
        LoadByKey(TempPath("input.dms"));
    }

    // Opens two windows over a loaded colony, so that the file composed afterwards has blocks for
    // them too.
    static Bytes SaveWithWindows(const Bytes& aColony)
    {
        Load(aColony);
        OpenCameraWindow(cDwarf::pFirst);
        new cMapWindow({620, 20});
        PlayTicks(2);
        return ComposeSavedGame();
    }

    static void Play(std::span<const U8> aFile)
    {
        if (aFile.empty()) // libFuzzer's first input; no mutation makes a file that is refused
            AnswerNextBox(IDOK);
        Load(aFile);
        InspectObjects(ChoicesFor(aFile), 4);
        pInfoWindow->SelectTabByCommand(TAB_Statistics);
        PlayTicks(1);
    }
};

} // namespace

TEST_F(cColonyFuzz, SavedGames)
{
    gfxLoadShadeTable();
    sSaveName = "input";
    std::vector<Bytes> aSeeds = SaveEveryHouse();
    // Fifteen colonies go in four times over, which makes 60 seeds beside the houses.
    for (Bytes& aFile :
         SaveFullColony({0, 40, 70, 90, 110, 130, 150, 170, 200, 250, 300, 400, 500, 700, 2000}))
        aSeeds.insert(aSeeds.end(), 4, aFile);
    Fuzz({aSeeds, Play, MutateSavedGame, 500});
    gfxFreeShadeTable();
}

TEST_F(cProgramFuzz, SavedWindows)
{
    std::ranges::transform(aColonies, aColonies.begin(), SaveWithWindows);
    Fuzz({aColonies, Play, MutateSavedGame, 40});
}
