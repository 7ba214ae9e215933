/*
 * Builds an AVI file in memory from 8-bit frames and an optional sound. AddFrame codes each frame
 * at once as its difference from the last, one row at a time through cRowCoder, and keeps a copy
 * of the pixels for the next call. Finish then joins the headers, a movie in which frames and
 * sound alternate, and an index. Frames must be added in playing order, and only the first stands
 * on its own, so it is the only one marked as a key frame.
 */
#include "platform/media/avi.h"
#include "platform/media/avi_format.h"

#include <algorithm>

namespace {

constexpr U32 FLAG_HasIndex = 0x10;
constexpr U32 FLAG_Interleaved = 0x100;
constexpr U32 FLAG_KeyFrame = 0x10;
constexpr U32 QUALITY_Default = 0xFFFFFFFF;

constexpr std::size_t MAX_RUN = 255;
constexpr std::size_t WORTHWHILE_RUN = 4; // a shorter one is cheaper inside a literal
// A skip takes four bytes and the head of a literal resumed after it two more, so five unchanged
// pixels cost less inside the literal.
constexpr std::size_t WORTHWHILE_SKIP = 6;

// One row against the same row of the last frame, which is empty for the first.
class cRowCoder {
public:
    cRowCoder(std::span<const U8> aNewRow, std::span<const U8> aOldRow, std::vector<U8>& aCodes)
        : aRow(aNewRow), aOld(aOldRow), aOut(aCodes)
    {
    }

    void Code()
    {
        // Unchanged pixels at the end need no code, because the end of the row passes over them.
        // Only aRow is shortened, so positions still match those in aOld.
        while (!aOld.empty() && !aRow.empty() && aRow.back() == aOld[aRow.size() - 1])
            aRow = aRow.first(aRow.size() - 1);
        for (std::size_t x = 0; x < aRow.size();)
            x += CodeFrom(x);
        aOut.insert(aOut.end(), {0, RLE_EndOfRow});
    }

private:
    template <class Test>
    std::size_t CountWhile(std::size_t x, std::size_t nMost, Test test) const
    {
        std::size_t nCount = 0;
        while (nCount < nMost && x + nCount < aRow.size() && test(x + nCount))
            ++nCount;
        return nCount;
    }

    std::size_t Unchanged(std::size_t x, std::size_t nMost = MAX_RUN) const
    {
        // Without an old row nothing counts as unchanged, so the first frame codes all its pixels.
        return aOld.empty()
                   ? 0
                   : CountWhile(x, nMost, [this](std::size_t nAt) { return aRow[nAt] == aOld[nAt]; });
    }

    std::size_t Run(std::size_t x, std::size_t nMost = MAX_RUN) const
    {
        return CountWhile(x, nMost, [this, x](std::size_t nAt) { return aRow[nAt] == aRow[x]; });
    }

    // Counts the pixels up to the next run or skip that is worth a code of its own. For 1 2 3 7 7
    // 7 7 in a first frame it is 3, as the four 7s make a run. The limits passed on keep each look
    // ahead short.
    std::size_t Literal(std::size_t x) const
    {
        return CountWhile(x, MAX_RUN, [this](std::size_t nAt) {
            return Run(nAt, WORTHWHILE_RUN) < WORTHWHILE_RUN &&
                   Unchanged(nAt, WORTHWHILE_SKIP) < WORTHWHILE_SKIP;
        });
    }

    // Returns how many pixels the code covers.
    std::size_t CodeFrom(std::size_t x)
    {
        if (const std::size_t nSkip = Unchanged(x); nSkip >= WORTHWHILE_SKIP) {
            // The last two bytes are the way to the right and the rows upward, here none.
            aOut.insert(aOut.end(), {0, RLE_Skip, U8(nSkip), 0});
            return nSkip;
        }
        // A count below RLE_MinLiteral would be read as one of the other codes, so such short
        // stretches go out as runs. 5 9 9 9 9 becomes a run of one and a run of four.
        if (const std::size_t nLiteral = Literal(x); nLiteral >= RLE_MinLiteral) {
            aOut.insert(aOut.end(), {0, U8(nLiteral)});
            AppendBytes(aOut, aRow.subspan(x, nLiteral));
            // The zero byte added after an odd count is the padding that DecodeRunLength steps
            // over.
            aOut.resize(aOut.size() + nLiteral % 2);
            return nLiteral;
        }
        // This is at least 1, so the loop in Code moves on each time.
        const std::size_t nRun = Run(x);
        aOut.insert(aOut.end(), {U8(nRun), aRow[x]});
        return nRun;
    }

    std::span<const U8> aRow;
    std::span<const U8> aOld;
    std::vector<U8>& aOut;
};

void AppendStream(std::vector<U8>& aHeaders, const AviStreamHeader& header, std::span<const U8> aFormat)
{
    std::vector<U8> aChunks;
    AppendChunk(aChunks, AVI_StreamHeader, BytesOf(header));
    AppendChunk(aChunks, AVI_StreamFormat, aFormat);
    AppendList(aHeaders, AVI_Stream, aChunks);
}

} // namespace

cAviWriter::cAviWriter(SIZE frameSize, int nFramesPerSecond, const AviPalette& aColours)
    : size(frameSize), nRate(nFramesPerSecond), aPalette(aColours)
{
}

void cAviWriter::AddFrame(std::span<const U8> aPixels)
{
    const auto RowOf = [this](std::span<const U8> aFrame, int y) {
        return aFrame.empty() ? aFrame : aFrame.subspan(std::size_t(y) * size.cx, size.cx);
    };
    std::vector<U8>& aCodes = aFrames.emplace_back();
    // The pixels come from the top row down, but the codes start at the bottom row.
    for (int y = size.cy - 1; y >= 0; --y)
        cRowCoder(RowOf(aPixels, y), RowOf(aLastPixels, y), aCodes).Code();
    // The last row ended with the pair for the end of a row; changing its second byte makes it the
    // end of the frame. This needs a height of at least 1.
    aCodes.back() = RLE_EndOfFrame;
    aLastPixels.assign(aPixels.begin(), aPixels.end());
}

std::vector<U8> cAviWriter::Headers(const Wave& sound) const
{
    const bool bSound = sound.Frames() > 0;
    std::vector<U8> aHeaders;
    // The frame time is rounded down, 66666 for 15 a second, while the stream header below holds
    // the exact rate. A rate of 0 would divide by zero.
    AppendChunk(aHeaders, AVI_MainHeader,
                BytesOf(AviMainHeader{.nFrameMicroseconds = U32(1'000'000 / nRate),
                                      .nFlags = FLAG_HasIndex | FLAG_Interleaved,
                                      .nFrames = U32(aFrames.size()),
                                      .nStreams = bSound ? 2U : 1U,
                                      .nWidth = size.cx,
                                      .nHeight = size.cy}));

    BITMAPINFO format{{sizeof(BITMAPINFOHEADER), size.cx, size.cy, 1, 8, BI_RLE8, 0, 0, 0, 256, 0}};
    std::ranges::copy(aPalette, format.bmiColors);
    AppendStream(aHeaders,
                 {.nType = AVI_Video,
                  .nHandler = FourCC("mrle"),
                  .nScale = 1,
                  .nRate = U32(nRate),
                  .nLength = U32(aFrames.size()),
                  .nQuality = QUALITY_Default,
                  .anFrame = {0, 0, S16(size.cx), S16(size.cy)}},
                 BytesOf(format));
    if (bSound) {
        AppendStream(aHeaders,
                     {.nType = AVI_Audio,
                      .nScale = 1,
                      .nRate = sound.format.nRate,
                      .nLength = U32(sound.Frames()),
                      .nQuality = QUALITY_Default,
                      .nSampleSize = sound.format.nFrameBytes},
                     BytesOf(sound.format));
    }
    return aHeaders;
}

std::vector<U8> cAviWriter::Finish(const Wave& sound) const
{
    std::vector<U8> aMovie;
    std::vector<U8> aIndex;
    const auto Add = [&](U32 nId, std::span<const U8> aData, bool bKey) {
        // Offsets count from the list's type word, which comes before the first chunk, and must be
        // taken before the chunk is appended.
        const U32 nOffset = U32(sizeof AVI_Movie + aMovie.size());
        AppendBytes(aIndex,
                    BytesOf(AviIndexEntry{nId, bKey ? FLAG_KeyFrame : 0, nOffset, U32(aData.size())}));
        AppendChunk(aMovie, nId, aData);
    };

    // Each frame is followed by its share of the sound.
    const auto SoundBefore = [&](std::size_t nFrame) {
        // Counting from the start of the sound keeps rounding errors from adding up. At 11025
        // samples and 12 frames a second the bounds are 918, 1837 and 2756, so the shares are 918,
        // 919 and 919. Multiplying by the frame's bytes last keeps the cut between whole sound
        // frames.
        return std::min(sound.Frames(), nFrame * sound.format.nRate / nRate) * sound.format.nFrameBytes;
    };
    for (std::size_t nFrame = 0; nFrame < aFrames.size(); ++nFrame) {
        Add(AVI_CodedFrame, aFrames[nFrame], nFrame == 0);
        if (const auto aShare = sound.aSamples.first(SoundBefore(nFrame + 1)).subspan(SoundBefore(nFrame));
            !aShare.empty())
            Add(AVI_Samples, aShare, true);
    }

    std::vector<U8> aChunks;
    AppendList(aChunks, AVI_Headers, Headers(sound));
    AppendList(aChunks, AVI_Movie, aMovie);
    AppendChunk(aChunks, AVI_Index, aIndex);
    return ComposeRiffFile(AVI_File, aChunks);
}
