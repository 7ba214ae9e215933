/*
 * Checks names that are made from a number and the totals that TakeCensus leaves in global
 * variables. The colony tests set fields of houses and dwarfs by hand, so that the expected text
 * or count follows from known values.
 */
#include "colony/census.h"
#include "colony/names.h"
#include "colony/places/house.h"
#include "core/modes.h"
#include "support/colony.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Names, FollowFromTheValueAlone)
{
    EXPECT_EQ(SynthesizeName(1U), "Wiane");
    EXPECT_EQ(SynthesizeName(62U), "Hux");
    EXPECT_EQ(SynthesizeName(123456U), "Bulakip");
    EXPECT_EQ(SynthesizeName(4000000000U), "Hynk");
    for (U32 nValue = 0; nValue < 2000; ++nValue)
        EXPECT_THAT(SynthesizeName(nValue), testing::MatchesRegex("[ABD-PR-Z][a-z]{2,6}"));
}

TEST_F(cColonyTest, AHouseGetsItsNameWhenItIsFinished)
{
    Build({"########", "#.a....#", "#......#", "########"});
    bCheckInvariants = false;
    auto* pHouse = new cHousePlace(HOUSE_Cinema, At('a').x, At('a').y);
    EXPECT_EQ(GetInfoName(pHouse, false), "Baustelle");
    EXPECT_EQ(GetInfoName(pHouse, true), "Baustelle: Kino");

    pHouse->nStage = HOUSE_STAGE_Complete;
    EXPECT_EQ(GetInfoName(pHouse, true), "Kino " + SynthesizeName(pHouse->nId + 0x45517668));
}

TEST_F(cColonyTest, TheCensusSharesOutTenTenthsOfMood)
{
    Build({"#####", "#PDF#", "#####"});
    Dwarf(0)->nMood = 0;
    Dwarf(2)->nMood = 100;
    Dwarf(0)->matLoad[MATERIAL_Gold] = 3;
    Dwarf(1)->matLoad[MATERIAL_Gold] = 4;
    TakeCensus();
    EXPECT_EQ(nDwarfCount, 3);
    EXPECT_EQ(aCarriedTotals[MATERIAL_Gold], 7);
    // Moods 0, 50 and 100 fall into buckets 0, 3 and 7. A third of ten rounds down to 3 for each
    // dwarf, and the tenth left over goes to bucket 0, which makes 4.
    EXPECT_THAT(aMoodBuckets, ElementsAre(4, 0, 0, 3, 0, 0, 0, 3));
    EXPECT_EQ(nMoodBucketMean, 3);
    EXPECT_EQ(nMeanMood, 50);

    bDisasterMode = true;
    TakeCensus();
    bDisasterMode = false;
    // In disaster mode all ten tenths lie in the lowest bucket, whatever the moods are.
    EXPECT_EQ(aMoodBuckets[0], 10);
}
