// The fixture of every scenario: a colony on a map drawn in text, with no window.
//
//     TEST_F(cColonyTest, ADwarfWalks)
//     {
//         Build({"#######",
//                "#D...a#",
//                "#######"});
//         Dwarf()->SetCommand(nullptr, COMMAND_GoTo, At('a').x, At('a').y);
//         ASSERT_TRUE(TickUntil([&] { return CellOf(Dwarf()) == At('a'); }));
//     }
//
// The world's invariants are checked while it ticks. At the test's end it is saved and loaded once more.
#pragma once

#include "colony/creatures/dwarf.h"
#include "colony/places/workplace.h"
#include "support/text_map.h"
#include "world/grid.h"

#include <functional>
#include <gtest/gtest.h>

class cColonyTest : public testing::Test {
protected:
    // For a scenario that sets bits or fields by hand, as play never would.
    bool bCheckInvariants = true;

    // Makes the map current, with nothing on it but the drawing's creatures, in reading order. It also
    // seeds the generator. A test may build as often as it likes; nDifficulty (30) stays as it is.
    void Build(std::initializer_list<std::string> asRows) { BuildMap({asRows}); }
    void BuildMap(TextMap newMap, U32 nSeed = 1);

    POINT At(char cName) const;

    void Tick(int nTicks = 1);

    // False if the condition has not come true within that many ticks.
    [[nodiscard]] bool TickUntil(const std::function<bool()>& isDone, int nMaxTicks = 5000);
    int TicksRun() const { return nTicksRun; } // since the map was built

    void CheckInvariants() const;

    // Fails the test unless the loaded world saves to the same file. All pointers to objects die.
    void SaveAndReload();

    // Replaces the world by a file's.
    static void Load(std::span<const U8> aFile);

    // The nIndex-th live object of that class in order of creation, or null.
    template <class T>
    static T* Find(int nIndex = 0)
    {
        for (cInfo* pInfo : cInfo::All()) {
            if (T* pObject = dynamic_cast<T*>(pInfo); pObject && nIndex-- == 0)
                return pObject;
        }
        return nullptr;
    }

    template <class T>
    static int Count()
    {
        int nCount = 0;
        for (const cInfo* pInfo : cInfo::All())
            nCount += dynamic_cast<const T*>(pInfo) != nullptr;
        return nCount;
    }

    static cDwarf* Dwarf(int nIndex = 0) { return Find<cDwarf>(nIndex); }
    static POINT CellOf(const cDwarf* pDwarf) { return {pDwarf->x, pDwarf->y}; }

    // Adds to the cell's heap, or starts one.
    static void Drop(POINT ptCell, int nMaterial, int nAmount);

    void SetUp() override;
    void TearDown() override;

private:
    TextMap map;
    int nTicksRun = 0;

    void Step();
};

void PrintTo(const POINT& pt, std::ostream* pStream);
