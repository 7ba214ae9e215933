/*
 * Plays sounds and songs and judges them by what comes out. The sound tests run WaveSystem on a
 * thread of its own, post a sound to it and look at the samples that MixAudio returns, either for
 * silence or against another sound. The playlist test has no message loop: it takes each end of a
 * song from the queue itself and hands it to OnMusicNotify.
 */
#include "audio/music.h"
#include "audio/sound.h"
#include "core/application.h"
#include "core/game_threads.h"
#include "core/trace.h"
#include "platform/mci.h"
#include "platform/media/wave.h"
#include "platform/window.h"
#include "storage/library.h"
#include "support/machine.h"

#include <gtest/gtest.h>

namespace {

std::vector<S16> Listen()
{
    Settle();
    std::vector<S16> anHeard(AUDIO_RATE / 10 * AUDIO_CHANNELS);
    MixAudio(anHeard);
    return anHeard;
}

bool IsSilent(const std::vector<S16>& anHeard)
{
    return std::ranges::count(anHeard, 0) == std::ssize(anHeard);
}

class cSoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenLibraries());
        hThread = CreateGameThread(WaveSystem, nSoundThreadId, "Sound thread");
        ResumeThread(hThread);
    }

    void TearDown() override
    {
        PostThreadMessageA(nSoundThreadId, WM_USER);
        EXPECT_EQ(WaitForSingleObject(hThread, 1000), WAIT_OBJECT_0);
        EXPECT_TRUE(IsSilent(Listen()));
    }

    // The beginning of that sound alone.
    static std::vector<S16> Hear(int nSound, U32 nCategory = SOUND_CAT_Work)
    {
        // Hear is called twice within one comparison, so what the first call left playing has to
        // be stopped before the second sound starts.
        ActivateSound(false);
        ActivateSound(true);
        PostSound(nSound, nCategory);
        return Listen();
    }

    HANDLE hThread;
};

// One rest of so many half seconds.
std::vector<U8> SilentSong(U8 nLength)
{
    // A length of 20 lasts ten seconds and one of 40 twenty. It must stay below 128, since a set
    // high bit in a MIDI delta time announces a further byte.
    return {'M', 'T', 'h', 'd', 0,   0, 0, 6, 0, 0,       0,    1,    0,
            1,   'M', 'T', 'r', 'k', 0, 0, 0, 4, nLength, 0xFF, 0x2F, 0};
}

// How long the song that is playing lasts, in whole tens of seconds; 0 if none ends within two minutes.
U32 AwaitEndOfSong()
{
    const U32 tStart = GetTickCount();
    // The timer makes GetMessageA return even if no song ends; setting it again under the same
    // number restarts it.
    SetTimer(hMainWnd, 1, 120'000);
    MSG message;
    GetMessageA(&message);
    if (message.message != MM_MCINOTIFY)
        return 0;
    const U32 nLength = (GetTickCount() - tStart) / 10'000;
    // The message is never dispatched, so the handler is called by hand to let the playlist move
    // on.
    OnMusicNotify(message.wParam);
    return nLength;
}

} // namespace

TEST_F(cSoundTest, ALogicalNumberPlaysItsSampleWhichCanBeChanged)
{
    EXPECT_FALSE(IsSilent(Hear(11021)));
    EXPECT_EQ(Hear(11), Hear(11021));
    EXPECT_TRUE(IsSilent(Hear(9999)));

    SetSoundSample(11, 11009);
    EXPECT_EQ(Hear(11), Hear(11009));
    EXPECT_EQ(GetPrivateProfileStringA("Sounds", "11", szInitFile), "11009");
}

TEST_F(cSoundTest, AMaskedCategoryAndAnInactiveWindowAreSilent)
{
    SoundCategoryMask &= ~SOUND_CAT_Background;
    EXPECT_TRUE(IsSilent(Hear(11021, SOUND_CAT_Machines)));
    EXPECT_FALSE(IsSilent(Hear(11021, SOUND_CAT_Interface)));

    // Posted directly, because Hear would activate the sound again.
    ActivateSound(false);
    PostSound(11021, SOUND_CAT_Interface);
    EXPECT_TRUE(IsSilent(Listen()));
}

TEST(Music, ThePlaylistMovesOnUntilItIsSwitchedOff)
{
    // Awkward names for an MCI command: one has spaces and the keyword alias, the other is long
    // with its extension in capitals.
    WriteHostFile(TempPath("midi/a alias b.mid"), SilentSong(20));
    WriteHostFile(TempPath("midi/" + std::string(120, 'x') + ".MID"), SilentSong(40));
    SetProgramFolder(TempPath());
    RegisterClassA({.lpszClassName = "Main", .lpfnWndProc = DefWindowProcA});
    hMainWnd = CreateWindowExA("Main", "", WS_POPUP, {}, nullptr);

    BuildPlaylist();
    // Counted by AwaitEndOfSong's result: 1 for the ten-second song, 2 for the twenty-second one,
    // 0 for a wait that timed out.
    std::array<int, 3> anPlayed{};
    for (int nSong = 0; nSong < 20; ++nSong)
        ++anPlayed.at(AwaitEndOfSong());
    EXPECT_EQ(anPlayed[0], 0);
    EXPECT_GT(anPlayed[1], 0);
    EXPECT_GT(anPlayed[2], 0);

    MusicOff();
    OnMusicNotify(MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(AwaitEndOfSong(), 0U);
    MusicOn();
    EXPECT_NE(AwaitEndOfSong(), 0U);
    ClosePlaylist();
}
