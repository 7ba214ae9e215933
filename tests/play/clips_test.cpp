// The built clips in the real program: the splash box, the intro, the talking dwarf and the closing video.

#include "audio/music.h"
#include "audio/sound.h"
#include "colony/hooks.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "core/splash.h"
#include "core/text.h"
#include "gfx/view.h"
#include "platform/media/avi.h"
#include "storage/library.h"
#include "support/game.h"
#include "support/panel.h"
#include "temple/pieces.h"
#include "ui/controls/tool_bar.h"
#include "ui/main/main_window.h"
#include "ui/popups/stone_window.h"
#include "ui/popups/talk_window.h"
#include "ui/popups/talker_window.h"
#include "world/orders.h"

namespace {

constexpr int INTRO_CLIPS = 13;
constexpr SIZE FILM_SIZE = {570, 326};
constexpr int BAND_Closing = 30; // black rows that hide the rest of the picture
constexpr int FRAME_MouthOpens = 3;
constexpr int FRAME_MouthCloses = 47;

// The expected side of each comparison: a clip decoded here straight from its file, from which the
// tests work out both what the screen should show and how far to move the clock.
class cFilm {
public:
    explicit cFilm(const std::string& sFile)
        : sBytes(ReadHostFile(DELVMOOR_DATA_DIR "/" + sFile)),
          clip(ReadAvi({reinterpret_cast<const U8*>(sBytes.data()), sBytes.size()}).value())
    {
    }

    // Multiplies before it divides, so the rounding down happens once and does not add up: at
    // 66667 microseconds a frame, frame 3 starts at 200001 / 1000 = 200 ms, not at 3 * 66 = 198.
    U32 TimeOf(std::size_t nFrame) const { return U32(nFrame * clip.nFrameMicroseconds / 1000); }
    U32 Length() const { return TimeOf(clip.aFrames.size()); }

    // Whether the screen has just that frame there.
    bool IsShown(std::size_t nFrame, POINT pt) const
    {
        // One buffer takes the frames from 0 up to nFrame in turn, so that a frame which changes
        // only part of the picture finds the one before it already there.
        std::vector<U8> aPixels(std::size_t(clip.size.cx) * clip.size.cy);
        for (std::size_t n = 0; n <= nFrame; ++n)
            clip.DecodeFrame(n, aPixels);
        const Screenshot shown = TakeScreenshot().Part(RectAt(pt.x, pt.y, clip.size.cx, clip.size.cy));
        return std::ranges::equal(shown.aPixels, aPixels, {}, {}, [this](U8 nIndex) {
            const RGBQUAD& colour = clip.aPalette[nIndex];
            return RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue);
        });
    }

    // Has to stay declared before clip, which is read from these bytes while the object is being
    // constructed.
    const std::string sBytes;
    const AviClip clip;
};

// Takes the next seconds from the mixer, whatever the clock says.
bool IsAnythingHeard(int nSeconds = 2)
{
    Settle();
    std::vector<S16> anHeard(nSeconds * AUDIO_RATE * AUDIO_CHANNELS);
    MixAudio(anHeard);
    // Only the upper peak is looked at. A loudest sample of 1000 or less, out of a possible 32767,
    // counts as silence.
    return std::ranges::max(anHeard) > 1000;
}

POINT CentredInHost(SIZE size)
{
    // Halves each size by itself: FILM_SIZE in a host of 640 by 480 starts at 320 - 285 = 35 and
    // 240 - 163 = 77.
    const SIZE host = TakeScreenshot().size;
    return {host.cx / 2 - size.cx / 2, host.cy / 2 - size.cy / 2};
}

TEST(Clips, FitTheirWindowsAndTheirShareOfTheDisc)
{
    std::size_t nBytes = 0;
    const auto Expect = [&](const cFilm& film, SIZE size, bool bSound) {
        EXPECT_EQ(film.clip.size.cx, size.cx);
        EXPECT_EQ(film.clip.size.cy, size.cy);
        EXPECT_EQ(!film.clip.aSound.empty(), bSound);
        nBytes += film.sBytes.size();
    };
    Expect(cFilm("Library5.dm"), {FILM_SIZE.cx, FILM_SIZE.cy + BAND_Closing}, true);
    for (int nClip = 1; nClip <= INTRO_CLIPS; ++nClip)
        Expect(cFilm(Format("avi/intro_%02d.avi", nClip)), FILM_SIZE, true);
    for (const char* szClip : {"C1", "C2", "C3", "C4", "D1", "D3", "D4"}) {
        SCOPED_TRACE(szClip);
        const cFilm film(Format("avi/zw_%s.avi", szClip));
        Expect(film, {200, 212}, false);
        // The mouth moves for 47 - 3 = 44 frames, so a frame has to last at least 125 ms to cover
        // these 5500 ms.
        EXPECT_GE(film.TimeOf(FRAME_MouthCloses - FRAME_MouthOpens), 5500U) << "the longest sentence";
        EXPECT_GT(film.Length(), film.TimeOf(FRAME_MouthCloses + 1));
    }
    EXPECT_LT(nBytes, 60'000'000U);
}

using MenuClips = cProgramTest;

TEST_F(MenuClips, TheIntroRunsThroughAllItsClipsAndEscapeStopsIt)
{
    constexpr POINT ptFilm = {35, 77};
    MoveMouse({1, 1});
    const Screenshot menu = TakeScreenshot();
    ClickMenuButton(MENU_Intro);
    MoveMouse({1, 1});
    for (int nClip = 1; nClip <= INTRO_CLIPS; ++nClip) {
        SCOPED_TRACE(nClip);
        const cFilm film(Format("avi/intro_%02d.avi", nClip));
        // Frame 40 lasts from 40 to 41 frame times, so half the time of frame 81 is its middle,
        // where rounding cannot tip the check into a neighbour. At 100 ms a frame that is 8100 / 2
        // = 4050 ms.
        const U32 nInFrame = film.TimeOf(81) / 2;
        AdvanceClock(nInFrame);
        EXPECT_TRUE(film.IsShown(40, ptFilm));
        EXPECT_TRUE(IsAnythingHeard());
        KeepScreenshot(Format("intro-%02d", nClip));
        // Moves on by just the rest of the clip, so that the next round begins with the next
        // clip's first frame.
        AdvanceClock(film.Length() - nInFrame);
    }
    EXPECT_TRUE(TakeScreenshot() == menu);

    ClickMenuButton(MENU_Intro);
    MoveMouse({1, 1});
    AdvanceClock(10'000);
    TypeText("\x1B");
    EXPECT_FALSE(IsAnythingHeard());
    // Ten more seconds let the intro show itself again if Escape had only silenced it.
    AdvanceClock(10'000);
    EXPECT_TRUE(TakeScreenshot() == menu);
}

TEST_F(MenuClips, TheSplashBoxMovesRoundAndRound)
{
    const Screenshot menu = TakeScreenshot();
    ShowSplash();
    AdvanceClock(50);
    const Screenshot first = TakeScreenshot();
    KeepScreenshot("splash");
    AdvanceClock(200);
    EXPECT_FALSE(TakeScreenshot() == first);
    // 200 + 1800 = 2000 ms after the first picture the same one has to be back, so a whole number
    // of rounds must fit into two seconds.
    AdvanceClock(1800);
    EXPECT_TRUE(TakeScreenshot() == first);
    HideSplash();
    Settle();
    EXPECT_TRUE(TakeScreenshot() == menu);
}

// A game in which only speech and clips are heard.
class cGameClips : public cGameTest {
protected:
    // The constructor runs before SetUp, so the command line is already empty when
    // cGameTest::SetUp begins.
    cGameClips() { sCommandLine = ""; }

    void SetUp() override
    {
        cGameTest::SetUp();
        // Music or background noise would make IsAnythingHeard true without any speech.
        MusicOff();
        SwitchSounds(SOUND_CAT_Background, false);
    }

    // Changes to the world are made between ticks.
    static bool GameRuns()
    {
        // While the game is halted the change stays queued and may run long after this function
        // has returned, so the flag is shared with it and not a local variable.
        const auto pbDone = std::make_shared<bool>();
        QueueWorldChange([pbDone] { *pbDone = true; });
        PlayTicks(3);
        return *pbDone;
    }

    // From the clip's first frame to its last.
    static void ExpectTalk(const cFilm& film, int nSample)
    {
        const POINT ptFilm = TopLeft(RectInHost(pTalkWindow->hWnd));
        IsAnythingHeard(); // the click
        // Speech has to start with the opening mouth: silence 10 ms before that frame, sound on
        // it.
        AdvanceClock(film.TimeOf(FRAME_MouthOpens) - 10);
        EXPECT_FALSE(IsAnythingHeard());
        AdvanceClock(10);
        EXPECT_TRUE(IsAnythingHeard());

        ClickControl(CMD_TALK_REPLAY); // too early
        MoveMouse({1, 1});
        AdvanceClock(film.TimeOf(8));
        // Frame 3 + 8 = 11 is due here only if the early press on replay did not start the clip
        // again.
        EXPECT_TRUE(film.IsShown(FRAME_MouthOpens + 8, ptFilm));
        KeepScreenshot("talker");

        // The mouth closes when the sentence ends, not when the clip would get there by itself.
        // Eight frames of the sentence are already over, and half a frame more avoids the border:
        // at 100 ms a frame, a sentence of 3000 ms leaves 3000 - 800 + 50 = 2250 ms to wait.
        AdvanceClock(ReadWave(FindSound(nSample))->Milliseconds() - film.TimeOf(8) + film.TimeOf(1) / 2);
        EXPECT_TRUE(film.IsShown(FRAME_MouthCloses, ptFilm));
        // A whole clip length later the last frame still stands, so the clip does not start over.
        AdvanceClock(film.Length());
        EXPECT_TRUE(film.IsShown(film.clip.aFrames.size() - 1, ptFilm));
        IsAnythingHeard(6); // the rest of the sentence
    }
};

TEST_F(cGameClips, TheTalkerHaltsTheGameSpeaksReplaysAndReleasesIt)
{
    constexpr int SAMPLE_PieceMissed = 3220;
    const cFilm film("avi/zw_C1.avi");
    Click(CentreInHost(pTalkerWindow->hWnd));
    ASSERT_FALSE(pTalkWindow) << "There is no news";

    AddTalkRequest(TOPIC_PieceMissed, nullptr);
    PlayTicks(2);
    Click(CentreInHost(pTalkerWindow->hWnd));
    ASSERT_TRUE(pTalkWindow);
    EXPECT_FALSE(FindControl(CMD_TALK_CENTRE));
    AdvanceClock(200);
    ExpectTalk(film, SAMPLE_PieceMissed);
    EXPECT_FALSE(GameRuns());

    ClickControl(CMD_TALK_REPLAY);
    ExpectTalk(film, SAMPLE_PieceMissed);

    ClickControl(CMD_CLOSE);
    EXPECT_FALSE(pTalkWindow);
    EXPECT_TRUE(GameRuns());
    EXPECT_FALSE(pTalkerWindow->IsWaiting());
}

TEST_F(cGameClips, TheTalkerAnswersOnlyAPressThatEndsOnItsShape)
{
    AddTalkRequest(TOPIC_PieceMissed, nullptr);
    PlayTicks(2);
    const POINT ptOn = CentreInHost(pTalkerWindow->hWnd);
    const POINT ptOff = {ptOn.x - 100, ptOn.y};
    Click(InHost(pTalkerWindow->hWnd, {0, 0}));
    EXPECT_FALSE(pTalkWindow) << "a corner outside the shape";
    Drag(ptOn, ptOff);
    EXPECT_FALSE(pTalkWindow) << "released beside it";

    // Leaving the shape with the button down does not cancel the press; where the button comes up
    // decides.
    MoveMouse(ptOn);
    PressMouse();
    MoveMouse(ptOff);
    MoveMouse(ptOn);
    ReleaseMouse();
    EXPECT_TRUE(pTalkWindow) << "back on it before the release";
}

TEST_F(cGameClips, NewsOutlivesWhatItIsAbout)
{
    // A heap that has gone again before anyone came for it.
    const int nHeaps = nInfoCount[INFO_WorkPlace][WORKPLACE_SUBKIND_Heap];
    QueueWorldChange([] {
        cMaterial load;
        load.Add(MATERIAL_Stones, 5);
        cHaufenPlace::DropLoad(StartHouse()->xDoor, StartHouse()->y2, load);
        cWorkPlace* pHeap = NewestPlace(WORKPLACE_Haufen);
        // The request names the heap, which is deleted within the same change, so the news is left
        // waiting without its subject.
        AddTalkRequest(TOPIC_EntranceFound, pHeap);
        delete pHeap;
    });
    PlayTicks(2);
    ASSERT_EQ(nInfoCount[INFO_WorkPlace][WORKPLACE_SUBKIND_Heap], nHeaps);

    Click(CentreInHost(pTalkerWindow->hWnd));
    ASSERT_TRUE(pTalkWindow);
    EXPECT_FALSE(FindControl(CMD_TALK_CENTRE)) << "there is nothing left to lead to";
    ClickControl(CMD_CLOSE);
    EXPECT_TRUE(GameRuns());
}

TEST_F(cGameClips, TheInformationButtonTellsWhatAHouseLacksAndLeadsToIt)
{
    cHousePlace* pHouse = StartHouse();
    QueueWorldChange([pHouse] { pHouse->Store.Slot[0].nFlags |= SLOT_Preferred; });
    PlayTicks(2);
    Show(pHouse);
    LookAt({pHouse->x1 + 20, pHouse->y2});
    PlayTicks(2);
    // The house must be out of sight first, or the check after CMD_TALK_CENTRE would pass without
    // any movement of the view.
    ASSERT_FALSE(MainView()->ShowsCell(pHouse->x1, pHouse->y2));

    const cToolBarWindow* pBar = Control<cToolBarWindow>();
    // The click below goes by position, so this makes sure which command lies there.
    ASSERT_EQ(pBar->nButtonCommand[1], CMD_INFORMATION);
    Click(InHost(pBar->hWnd, {10, 28}));
    ASSERT_TRUE(pTalkWindow);
    IsAnythingHeard(); // the click
    PlayTicks(2);
    EXPECT_FALSE(GameRuns());
    EXPECT_TRUE(IsAnythingHeard());
    KeepScreenshot("information");

    ClickControl(CMD_TALK_CENTRE); // in mid-sentence
    EXPECT_FALSE(pTalkWindow);
    EXPECT_TRUE(GameRuns());
    EXPECT_TRUE(MainView()->ShowsCell(pHouse->x1, pHouse->y2));
    // Runs the clock on after the window has closed, so that anything still timed for the
    // broken-off talk falls due within this test.
    AdvanceClock(6000);
}

TEST_F(cGameClips, TheClosingVideoPlaysOverThePictureUntilItEndsOrIsClicked)
{
    const cFilm film("Library5.dm");
    qwPiecesFound = qwPiecesShown = PIECES_All;
    PickItem(CMD_SHOW_STONES);
    ASSERT_TRUE(bEndVideoPlaying);
    const U32 nInFrame = film.TimeOf(481) / 2;
    AdvanceClock(nInFrame);
    // Placed by FILM_SIZE, without the band, though the comparison takes in the band's rows as
    // well.
    EXPECT_TRUE(film.IsShown(240, CentredInHost(FILM_SIZE)));
    EXPECT_TRUE(IsAnythingHeard());
    KeepScreenshot("closing");

    // Stops 100 ms short of the end; the 200 ms after it lead 100 ms past it.
    AdvanceClock(film.Length() - nInFrame - 100);
    EXPECT_TRUE(bEndVideoPlaying);
    AdvanceClock(200);
    EXPECT_FALSE(bEndVideoPlaying);
    KeepScreenshot("after-closing");
    ClickControl(CMD_STONES_CLOSE);

    PickItem(CMD_SHOW_STONES);
    ASSERT_TRUE(bEndVideoPlaying);
    Click({300, 200});
    // The click takes the stones window away along with the film, while after the film's own end
    // it had to be closed by its button.
    EXPECT_FALSE(bStonesOpen);
    EXPECT_FALSE(IsAnythingHeard());
    EXPECT_TRUE(GameRuns());
}

} // namespace
