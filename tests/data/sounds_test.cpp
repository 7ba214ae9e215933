/*
 * Checks that the sounds are present and last a fitting time. Effects and spoken lines come from
 * the libraries, which each of those tests opens first, and share one check of length and
 * loudness. The tunes are read from the data folder and measured by length alone.
 */
#include "platform/files.h"
#include "platform/media/midi_file.h"
#include "platform/media/wave.h"
#include "storage/library.h"
#include "support/machine.h"
#include "ui/popups/talk_topics.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Every effect that the code plays, as first and last of each run.
constexpr std::pair<int, int> aEffects[] = {
    {3263, 3264},   {10006, 10007}, {10009, 10012}, {10015, 10026}, {10029, 10029}, {10033, 10035},
    {10039, 10041}, {11007, 11013}, {11015, 11021}, {11028, 11028}, {11031, 11031}, {11036, 11036},
    {11040, 11043}, {11047, 11050}, {11055, 11059}, {11067, 11068}, {11072, 11075}, {11077, 11079},
    {11081, 11084}, {11088, 11089}, {11091, 11091}, {11093, 11093}, {11095, 11095}, {11097, 11098},
    {11102, 11102}, {11106, 11110}, {11112, 11112}, {11115, 11116}, {11119, 11120}, {11122, 11122},
    {11125, 11125}, {11152, 11152}, {11154, 11155}, {11157, 11169}, {11172, 11172},
};

// Bounds are in milliseconds and inclusive.
void ExpectSound(int nId, U32 nShortest, U32 nLongest)
{
    const auto wave = ReadWave(FindSound(nId));
    ASSERT_TRUE(wave) << nId;
    EXPECT_GE(wave->Milliseconds(), nShortest) << nId;
    EXPECT_LE(wave->Milliseconds(), nLongest) << nId;

    // Room for one second of sound, so the peak of a longer one is taken from its first second
    // only. The peak is the largest positive sum: above 1000 to be heard, below 24000 to leave
    // headroom.
    std::vector<S32> aSum(AUDIO_RATE * AUDIO_CHANNELS);
    MakeWaveVoice(*wave)->AddTo(aSum);
    EXPECT_GT(std::ranges::max(aSum), 1000) << nId;
    EXPECT_LT(std::ranges::max(aSum), 24000) << nId;
}

} // namespace

TEST(Sounds, EveryEffectIsThereAndAudible)
{
    ASSERT_TRUE(OpenLibraries());
    for (const auto& [nFirst, nLast] : aEffects) {
        for (int nId = nFirst; nId <= nLast; ++nId)
            ExpectSound(nId, 20, 2500);
    }
}

TEST(Sounds, EverySentenceFitsTheTalkingMouth)
{
    ASSERT_TRUE(OpenLibraries());
    int nLines = 0;
    for (int nTopic = 1; nTopic <= 1004; ++nTopic) {
        // A topic without lines adds nothing, so gaps in the numbering pass; the total below
        // catches a lost line.
        for (const TalkLine& line : FindTalkLines(nTopic)) {
            ExpectSound(line.nSample, 1000, 5500);
            ++nLines;
        }
    }
    EXPECT_EQ(nLines, 189);
}

TEST(Sounds, FourTunesLastTwoMinutesEach)
{
    const auto asTunes = FindFiles("midi\\*.mid");
    EXPECT_GE(asTunes.size(), 4U);
    for (const std::string& sName : asTunes) {
        const std::string sFile = ReadHostFile(DELVMOOR_DATA_DIR "/midi/" + sName);
        const auto song = ReadMidiFile(std::vector<U8>(sFile.begin(), sFile.end()));
        ASSERT_TRUE(song) << sName;
        // 120,000,000 microseconds are 120 seconds.
        EXPECT_GE(song->nMicroseconds, 120'000'000U) << sName;
    }
}
