/*
 * Runs a colony straight from a text drawing, without starting the program itself. BuildMap
 * composes a map image from the drawing, loads it, seeds the generator and then creates the
 * creatures that the letters ask for. Every tick goes through Step, so the tick count and the
 * periodic invariant check keep pace with TickObjects. SaveAndReload sends the world through the
 * save format twice and compares the two files; TearDown does this to a healthy world before it
 * takes everything down.
 */
#include "support/colony.h"

#include "colony/creatures/monster.h"
#include "colony/places/heap.h"
#include "core/modes.h"
#include "game/save_blocks.h"
#include "game/world.h"
#include "platform/threads.h"
#include "storage/library.h"
#include "support/invariants.h"
#include "world/route.h"

#include <algorithm>

namespace {

// A check costs as much as hundreds of ticks.
constexpr int TICKS_PER_CHECK = 64;

void MakeCreature(char cKind, int x, int y)
{
    // The index in this string is the profession's number: 'P' gives 0, 'D' 1 and 'F' 2. Letters
    // not handled here, such as the name of a cell, create nothing.
    constexpr std::string_view PROFESSIONS = "PDF";
    if (const std::size_t nProfession = PROFESSIONS.find(cKind); nProfession != std::string_view::npos)
        new cDwarf(int(nProfession), x, y);
    else if (cKind == 'M')
        new cMonster(0, x, y);
}

// The header is left out: a load skips some object ids.
std::span<const U8> BodyOf(const std::vector<U8>& aFile)
{
    return std::span(aFile).subspan(sizeof(MapFileHeader));
}

} // namespace

void cColonyTest::SetUp()
{
    nDifficulty = 30;
    ASSERT_TRUE(OpenLibraries());
}

void cColonyTest::TearDown()
{
    if (HasMainMap() && bCheckInvariants && !bJrMode && !HasFailure())
        SaveAndReload();
    DeleteWorld();
    mapCleanup();
    cWorkPlace::FreeTables();
    routFree();
    CloseLibraries();
}

void cColonyTest::BuildMap(TextMap newMap, U32 nSeed)
{
    map = std::move(newMap);
    nTicksRun = 0;
    Load(ComposeTextMap(map));
    // Seeded after the load and before the first creature, so that whatever was drawn earlier
    // cannot change the run.
    SeedThreadRandom(nSeed);
    for (int y = map.ptOrigin.y; y < map.ptOrigin.y + std::ssize(map.asRows); ++y) {
        for (int x = 0; x < map.nWidth; ++x)
            MakeCreature(map.At(x, y), x, y);
    }
}

void cColonyTest::Load(std::span<const U8> aFile)
{
    DeleteWorld();
    ASSERT_TRUE(AdoptMapImage(aFile));
    BuildWorld(false);
}

POINT cColonyTest::At(char cName) const
{
    const POINT ptCell = map.Find(cName);
    EXPECT_GE(ptCell.x, 0) << "the map has no '" << cName << "'";
    return ptCell;
}

void cColonyTest::Step()
{
    TickObjects();
    if (++nTicksRun % TICKS_PER_CHECK == 0)
        CheckInvariants();
}

void cColonyTest::Tick(int nTicks)
{
    for (int i = 0; i < nTicks; ++i)
        Step();
}

bool cColonyTest::TickUntil(const std::function<bool()>& isDone, int nMaxTicks)
{
    // The condition is asked before the first tick, so one that holds already costs no time. It is
    // asked again after the last, so isDone must bear being called twice on the same tick.
    for (int i = 0; i < nMaxTicks && !isDone(); ++i)
        Step();
    CheckInvariants();
    return isDone();
}

void cColonyTest::CheckInvariants() const
{
    // One report is enough; what is broken mostly stays so.
    if (!bCheckInvariants || HasFailure())
        return;
    for (const std::string& sComplaint : FindBrokenInvariants())
        ADD_FAILURE() << "after tick " << nTicksRun << ": " << sComplaint;
}

void cColonyTest::SaveAndReload()
{
    CheckInvariants();
    // Cleared before the first save, so a selection cannot make the two files differ.
    for (cInfo* pInfo : cInfo::All())
        pInfo->nSelected = 0;

    const int nObjects = Count<cInfo>();
    const std::vector<U8> aSaved = ComposeSavedGame();
    Load(aSaved);
    EXPECT_EQ(Count<cInfo>(), nObjects) << "the load has dropped an object";

    const std::vector<U8> aSavedAgain = ComposeSavedGame();
    // The comparison stops at the end of the shorter file, so both iterators must have reached
    // their ends: a file that merely begins like the other still fails.
    const auto [pByte, pOther] = std::ranges::mismatch(BodyOf(aSaved), BodyOf(aSavedAgain));
    EXPECT_TRUE(pByte == BodyOf(aSaved).end() && pOther == BodyOf(aSavedAgain).end())
        << "the loaded world saves differently, " << BodyOf(aSaved).end() - pByte << " bytes before the end";
    CheckInvariants();
}

void cColonyTest::Drop(POINT ptCell, int nMaterial, int nAmount)
{
    cMaterial load;
    load.Add(nMaterial, nAmount);
    if (cHaufenPlace* pHeap = cHaufenPlace::FindAt(ptCell.x, ptCell.y))
        pHeap->Contents.Add(load);
    else
        new cHaufenPlace(ptCell.x, ptCell.y, load);
}

void PrintTo(const POINT& pt, std::ostream* pStream)
{
    *pStream << '(' << pt.x << ", " << pt.y << ')';
}
