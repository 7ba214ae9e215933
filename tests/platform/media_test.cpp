/*
 * Checks the mixer, the audio output, AVI clips, MIDI files and MCI command strings by what is
 * heard, shown and announced. Sound is drawn by hand through MixAudio, and time passes through
 * AdvanceClock. The media are built in the tests, so the expected samples, colours and times
 * follow from the numbers given there. In the window fixtures, NoticesWithin dispatches the
 * waiting messages and keeps those that concern media.
 */
#include "platform/mci.h"
#include "platform/media/avi.h"
#include "platform/media/midi_file.h"
#include "platform/media/riff.h"
#include "platform/mixer.h"
#include "platform/window.h"
#include "support/machine.h"

#include <gmock/gmock.h>
#include <random>

using testing::ElementsAre;
using Bytes = std::vector<U8>;
using Notice = std::pair<UINT, LPARAM>;

namespace {

std::array<S16, 2> NextSample()
{
    std::array<S16, 2> anSample{};
    MixAudio(anSample);
    return anSample;
}

// A second of one level.
Bytes LevelWave(S16 nLevel)
{
    return EncodeWave(WaveOf(std::vector<S16>(AUDIO_RATE, nLevel)));
}

// Ten frames a second; frame n is all of the colour n, which is that much red.
Bytes CountingClip(int nFrames, const Wave& sound = {})
{
    AviPalette aPalette{};
    for (int nColour = 0; nColour < 256; ++nColour)
        aPalette[nColour].rgbRed = U8(nColour);
    cAviWriter writer({8, 8}, 10, aPalette);
    // 64 bytes are the 8 x 8 pixels, each an index into the palette.
    for (int nFrame = 0; nFrame < nFrames; ++nFrame)
        writer.AddFrame(Bytes(64, U8(nFrame)));
    return writer.Finish(sound);
}

class cMediaTest : public testing::Test {
protected:
    HWND hWindow;

    void SetUp() override
    {
        RegisterClassA({.lpszClassName = "Stage", .lpfnWndProc = DefWindowProcA});
        hWindow = CreateWindowExA("Stage", "", WS_POPUP | WS_SYSMENU | WS_VISIBLE, {0, 0, 640, 480}, nullptr);
    }

    // The media's messages of the next so many milliseconds.
    static std::vector<Notice> NoticesWithin(U32 nMilliseconds)
    {
        AdvanceClock(nMilliseconds);
        std::vector<Notice> aNotices;
        for (MSG message; PeekMessageA(&message); DispatchMessageA(&message)) {
            // MM_WOM_DONE lies between these two values, so the mixer's notices are collected
            // along with those of MCI.
            if (message.message >= MM_MCINOTIFY && message.message <= MM_MCISIGNAL)
                aNotices.emplace_back(message.message, message.lParam);
        }
        return aNotices;
    }

    MCIERROR Send(const std::string& sCommand) const { return mciSendStringA(sCommand, hWindow); }

    MCIERROR Open(const std::string& sName, const Bytes& aFile) const
    {
        WriteHostFile(TempPath(sName), aFile);
        // The parent window travels in the command as a decimal number, and the path is quoted
        // because a name may hold blanks and quotes.
        return Send("open " + mciQuote(TempPath(sName)) + " alias it parent " +
                    std::to_string(hWindow.nValue));
    }
};

class cMixerTest : public cMediaTest {
protected:
    HMIXSESSION hMixer = WaveMixConfigureInit({});
    // Keeps the bytes of each played file until after the destructor has closed the session.
    // Growth of the outer vector moves the inner ones, whose buffers stay where they are.
    std::vector<Bytes> aFiles;

    cMixerTest()
    {
        WaveMixActivate(hMixer, true);
        WaveMixOpenChannel(hMixer, 8);
    }
    ~cMixerTest() override { WaveMixCloseSession(hMixer); }

    void Play(Bytes aFile, HWND hNotify = nullptr)
    {
        ASSERT_TRUE(
            WaveMixPlay({hMixer, WaveMixOpenWave(hMixer, aFiles.emplace_back(std::move(aFile))), hNotify}));
    }
};

} // namespace

// The first eight sounds give 1 + 7 * 10 = 71. The ninth takes the place of the level 1, which
// gives 70 + 100 = 170. Only the first sound was given a window, so the single notice shows which
// one was replaced.
TEST_F(cMixerTest, SoundsAddUpAndTheNinthReplacesTheOldest)
{
    Play(LevelWave(1), hWindow);
    for (int nSound = 1; nSound < 8; ++nSound)
        Play(LevelWave(10));
    EXPECT_THAT(NextSample(), ElementsAre(71, 71));

    Play(LevelWave(100));
    EXPECT_THAT(NextSample(), ElementsAre(170, 170));
    EXPECT_THAT(NoticesWithin(0), ElementsAre(Notice(MM_WOM_DONE, 0)));
}

TEST_F(cMixerTest, LoudSoundsNeitherWrapNorClip)
{
    // Eight levels of 20000 add up to 160000, while an S16 ends at 32767. Each further sound must
    // still raise the output, which rules out both wrapping round and a flat limit.
    S16 nBefore = 0;
    for (int nSound = 0; nSound < 8; ++nSound) {
        Play(LevelWave(20000));
        const S16 nLevel = NextSample()[0];
        EXPECT_GT(nLevel, nBefore);
        nBefore = nLevel;
    }
}

TEST_F(cMixerTest, EightBitStereoIsResampled)
{
    // Eight-bit samples have their zero at 128, so 130 and 124 become 2 * 256 = 512 and -4 * 256 =
    // -1024. At half the output rate each frame fills two: the one between is the mean, 256 and
    // -512, and the last frame is held once before silence.
    const Bytes aSamples = {128, 128, 130, 124};
    Play(EncodeWave({{.nChannels = 2, .nRate = AUDIO_RATE / 2, .nFrameBytes = 2, .nBits = 8}, aSamples}));
    std::array<S16, 10> anOut{};
    MixAudio(anOut);
    EXPECT_THAT(anOut, ElementsAre(0, 0, 256, -512, 512, -1024, 512, -1024, 0, 0));
}

TEST_F(cMixerTest, TheEndIsAnnouncedOnTimeAndDeactivationSilences)
{
    Play(LevelWave(5), hWindow);
    // The wave lasts one second, so the notice is due at 1000 ms and not a millisecond earlier.
    EXPECT_THAT(NoticesWithin(999), ElementsAre());
    EXPECT_THAT(NoticesWithin(1), ElementsAre(Notice(MM_WOM_DONE, 0)));

    Play(LevelWave(5));
    // Deactivation silences the sound that is playing as well as the one started afterwards, whose
    // Play still succeeds.
    WaveMixActivate(hMixer, false);
    Play(LevelWave(5));
    EXPECT_THAT(NextSample(), ElementsAre(0, 0));

    Bytes aCut = LevelWave(5);
    // The header still promises a whole second of samples, so the file is refused.
    aCut.resize(100);
    EXPECT_FALSE(WaveMixOpenWave(hMixer, aCut));
}

TEST(AudioOutput, MusicGivesWayToASoundTrack)
{
    const std::vector<S16> anLevel(AUDIO_RATE, 100);
    const auto Heard = [] {
        std::array<S16, AUDIO_CHANNELS> anOut;
        MixAudio(anOut);
        return anOut[0];
    };
    cPlayingVoice effect, music, soundTrack;
    effect.Start(MakeWaveVoice(WaveOf(anLevel)));
    music.Start(MakeWaveVoice(WaveOf(anLevel)), VOICE_Music);
    const std::vector<S16> anTrack(AUDIO_RATE, 7);
    soundTrack.Start(MakeWaveVoice(WaveOf(anTrack)), VOICE_SoundTrack);
    // The effect's 100 and the track's 7 are heard without the music. Once the track stops, the
    // music is back and makes 200.
    EXPECT_EQ(Heard(), 107);
    soundTrack.Stop();
    EXPECT_EQ(Heard(), 200);
}

TEST(Avi, FramesComeBackAsTheyWereWritten)
{
    // The odd width makes the length of a row in memory differ from one padded to four bytes.
    constexpr SIZE size = {301, 5};
    // The default seed gives the same frames in each run, so a failure can be repeated.
    std::mt19937 dice;
    std::vector<Bytes> aFrames(20, Bytes(size.cx * size.cy));
    cAviWriter writer(size, 10, {});
    for (std::size_t nFrame = 0; nFrame < aFrames.size(); ++nFrame) {
        // Each frame starts as a copy of the one before, the first as itself. The strokes grow
        // from none to 19 * 19 = 361, so that frames with no, few and many changes all occur.
        Bytes& aFrame = aFrames[nFrame] = aFrames[std::max<std::size_t>(nFrame, 1) - 1];
        for (std::size_t nStroke = 0; nStroke < nFrame * nFrame; ++nStroke) {
            const std::size_t nAt = dice() % aFrame.size();
            std::fill_n(&aFrame[nAt], std::min<std::size_t>(1 + dice() % 5, aFrame.size() - nAt), U8(dice()));
        }
        writer.AddFrame(aFrame);
    }

    const Bytes aFile = writer.Finish({});
    const auto clip = ReadAvi(aFile);
    ASSERT_TRUE(clip);
    // The first frame has to overwrite all of this filler. Afterwards the same buffer is passed
    // on, so that a frame can build on the picture before it.
    Bytes aPixels(aFrames[0].size(), 0xEE);
    for (std::size_t nFrame = 0; nFrame < aFrames.size(); ++nFrame) {
        clip->DecodeFrame(nFrame, aPixels);
        ASSERT_EQ(aPixels, aFrames[nFrame]) << "frame " << nFrame;
    }
}

TEST(Avi, RawFramesAreBottomUpAndRunsStopAtTheEdges)
{
    // Rows are padded to four bytes and the bottom one comes first, so 3, 4 is the upper row.
    const Bytes aRaw = {1, 2, 0, 0, 3, 4, 0, 0};
    // 200 pixels of 9 fill the lower row and stop at its edge, a jump by 255 each way leaves the
    // picture, 200 pixels of 8 then land nowhere, and the last pair announces 200 literal pixels
    // that do not follow.
    const Bytes aTooMuch = {200, 9, 0, 2, 255, 255, 200, 8, 0, 200};
    AviClip clip{.size = {2, 2}, .aFrames = {aRaw, aTooMuch}};
    Bytes aPixels(4);
    clip.DecodeFrame(0, aPixels);
    EXPECT_THAT(aPixels, ElementsAre(3, 4, 1, 2));
    clip.bRunLength = true;
    clip.DecodeFrame(1, aPixels);
    EXPECT_THAT(aPixels, ElementsAre(3, 4, 9, 9));
}

TEST_F(cMediaTest, AClipSignalsNotifiesAndKeepsItsLastFrame)
{
    const std::vector<S16> anSound(AUDIO_RATE, 7);
    ASSERT_EQ(Open("an \"odd\" alias name.avi", CountingClip(10, WaveOf(anSound))), MCIERR_None);
    Send("put it window client at 20 30 0 0");
    Send("signal it at 3 uservalue 1");
    Send("signal it at 5 uservalue 2");
    Send("signal it cancel uservalue 2");
    Send("play it notify");
    EXPECT_THAT(NoticesWithin(350), ElementsAre(Notice(MM_MCISIGNAL, 1)));
    // At ten frames a second, 350 ms is within frame 3. The point (27, 37) is the last pixel of an
    // 8 x 8 picture at (20, 30), so the size 0 0 has left the clip its own size.
    EXPECT_EQ(TakeScreenshot().At(27, 37), RGB(3, 0, 0));
    EXPECT_EQ(NextSample()[0], 7);
    // The point lies on the picture, yet the parent is found there.
    EXPECT_EQ(WindowFromPoint(ClientToScreen(hWindow, {22, 32})), hWindow);

    Send("set it audio all off");
    // Frames 8 and 9 last 200 ms, so nothing may come within 199. This play also supersedes the
    // first one, whose notice never arrives.
    Send("play it from 8 notify");
    EXPECT_EQ(NextSample()[0], 0);
    EXPECT_THAT(NoticesWithin(199), ElementsAre());
    EXPECT_THAT(NoticesWithin(5000), ElementsAre(Notice(MM_MCINOTIFY, 0))) << "and none for the first play";
    EXPECT_EQ(TakeScreenshot().At(20, 30), RGB(9, 0, 0));

    // Closing the clip while it plays drops the notice that was due.
    Send("play it from 0 notify");
    EXPECT_EQ(Send("close it"), MCIERR_None);
    EXPECT_THAT(NoticesWithin(5000), ElementsAre());
    EXPECT_EQ(Send("close it"), MCIERR_UnknownAlias);
}

TEST_F(cMediaTest, AnotherCodecOrADamagedFileFailsToOpen)
{
    Bytes aFile = CountingClip(3);
    constexpr std::size_t AT_Compression = 188;
    // This guards the offset: if the writer's layout changes, the test stops here instead of
    // spoiling some other byte.
    ASSERT_EQ(aFile[AT_Compression], 1);
    aFile[AT_Compression] = 'X';
    EXPECT_EQ(Open("other.avi", aFile), MCIERR_InvalidFile);

    aFile = CountingClip(3);
    aFile.resize(aFile.size() - 60);
    EXPECT_EQ(Open("cut.avi", aFile), MCIERR_InvalidFile);
    EXPECT_EQ(Open("empty.avi", {}), MCIERR_InvalidFile);
    EXPECT_EQ(Send("open missing.avi alias it"), MCIERR_FileNotFound);
}

TEST(Midi, TempoChangesAndRunningStatusGiveTheTimes)
{
    // The header gives 100 ticks to a quarter, and the track's 22 bytes are the 7 + 7 + 8 appended
    // below.
    Bytes aFile = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 100, 'M', 'T', 'r', 'k', 0, 0, 0, 22};
    AppendBytes(aFile, Bytes{0, 0x90, 60, 90, 100, 60, 0});            // a quarter at the usual tempo
    AppendBytes(aFile, Bytes{0, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40});     // from here a quarter is a second
    AppendBytes(aFile, Bytes{0x81, 0x48, 0xC1, 5, 50, 0xFF, 0x2F, 0}); // two quarters, and half of one
    const auto song = ReadMidiFile(aFile);
    ASSERT_TRUE(song);
    ASSERT_EQ(song->aMessages.size(), 3U);
    // The second note has no status byte and takes over 0x90. Its velocity of 0 does not turn it
    // into another kind of message.
    EXPECT_EQ(song->aMessages[1].nStatus, MIDI_NoteOn);
    EXPECT_EQ(song->aMessages[1].nMicroseconds, 500'000U);
    // 0x81 0x48 is 1 * 128 + 72 = 200 ticks, two seconds at the new tempo, on top of the first
    // 0.5. The last 50 ticks bring the song to 3 seconds.
    EXPECT_EQ(song->aMessages[2].nMicroseconds, 2'500'000U);
    EXPECT_EQ(song->nMicroseconds, 3'000'000U);

    aFile.pop_back();
    EXPECT_FALSE(ReadMidiFile(aFile));
}
