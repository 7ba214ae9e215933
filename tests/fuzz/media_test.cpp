// Clips, sounds and tunes are refused, or else play to their end within their own bytes.

#include "fuzz/fuzzing.h"
#include "platform/bytes.h"
#include "platform/media/avi.h"
#include "platform/media/midi_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// Counts 0, 1, 2 and so on, starting again at 0 after 255, so that no two neighbours are equal.
Bytes Ramp(std::size_t nSize)
{
    Bytes aBytes(nSize);
    std::iota(aBytes.begin(), aBytes.end(), U8(0));
    return aBytes;
}

// Its frames need every code: runs, literal pixels and skips.
Bytes SmallClip(const Wave& sound)
{
    constexpr SIZE FRAME = {13, 6};
    cAviWriter writer(FRAME, 10, {});
    Bytes aPixels = Ramp(FRAME.cx * FRAME.cy);
    for (int nFrame = 0; nFrame < 3; ++nFrame) {
        writer.AddFrame(aPixels);
        // Changed after the frame is added, so the second frame differs from the first in pixels
        // 30 to 36 alone, and the third from the second in 50 to 56.
        std::fill_n(aPixels.begin() + 30 + 20 * nFrame, 7, U8(nFrame));
    }
    return writer.Finish(sound);
}

// Two tracks at 100 ticks to the quarter note. The first sets a quarter to 0x0F4240 microseconds,
// one second, so a tick lasts 10 ms, and has a system exclusive message. In the second a note ends
// after 100 ticks by running status with velocity 0, and a program change follows after a delay of
// two bytes, 0x81 0x48, which is 200 ticks.
Bytes SmallSong()
{
    Bytes aFile = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0, 100};
    for (const Bytes& aTrack : {Bytes{0, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40, 0, 0xF0, 1, 0xF7, 9, 0xFF, 0x2F, 0},
                                Bytes{0, 0x90, 60, 90, 100, 60, 0, 0x81, 0x48, 0xC1, 5, 0, 0xFF, 0x2F, 0}}) {
        // One byte is enough for the length, as both tracks are 15 bytes long.
        AppendBytes(aFile, Bytes{'M', 'T', 'r', 'k', 0, 0, 0, U8(aTrack.size())});
        AppendBytes(aFile, aTrack);
    }
    return aFile;
}

void PlayWave(const Wave& wave)
{
    const U32 nLength = wave.Milliseconds();
    std::array<S32, 64 * AUDIO_CHANNELS> anSum{};
    // Starts at the beginning, in the middle, at the very end and a millisecond past it.
    for (const U32 nFrom : {0U, nLength / 2, nLength, nLength + 1})
        MakeWaveVoice(wave, nFrom)->AddTo(anSum);
}

void PlayClip(const AviClip& clip)
{
    // One buffer for all frames, decoded in order, because skipped pixels keep what the frame
    // before left there.
    Bytes aPixels(std::size_t(clip.size.cx) * clip.size.cy);
    for (std::size_t nFrame = 0; nFrame < clip.aFrames.size(); ++nFrame)
        clip.DecodeFrame(nFrame, aPixels);
    PlayWave({clip.soundFormat, clip.aSound});
}

void CheckSong(const MidiSong& song)
{
    EXPECT_TRUE(std::ranges::is_sorted(song.aMessages, {}, &MidiMessage::nMicroseconds));
    for (const MidiMessage& message : song.aMessages) {
        EXPECT_LE(message.nMicroseconds, song.nMicroseconds);
        EXPECT_GE(message.nStatus, MIDI_NoteOff);
        // The two numbers joined by OR stay below 0x80 only if both do.
        EXPECT_LT(message.nData1 | message.nData2, 0x80);
    }
}

// Whether any of the three readers took it.
bool Play(std::span<const U8> aFile)
{
    const auto clip = ReadAvi(aFile);
    const auto wave = ReadWave(aFile);
    const auto song = ReadMidiFile(aFile);
    if (clip)
        PlayClip(*clip);
    if (wave)
        PlayWave(*wave);
    if (song)
        CheckSong(*song);
    return clip || wave || song;
}

} // namespace

TEST(FileFuzz, Media)
{
    const Bytes aSamples = Ramp(64);
    const Wave mono{{}, aSamples};
    // Two channels of one byte at 8000 a second make 16000 bytes, so the 64 samples last 4 ms.
    const Wave stereo{{.nChannels = 2, .nRate = 8000, .nBytesPerSecond = 16000, .nBits = 8}, aSamples};
    const std::vector aSeeds = {SmallClip({}), SmallClip(mono), EncodeWave(mono), EncodeWave(stereo),
                                SmallSong()};
    ASSERT_TRUE(std::ranges::all_of(aSeeds, Play));
    Fuzz({.aSeeds = aSeeds, .Try = Play, .nFixedMutations = 5000});
}
