/*
 * Reads an AVI file held in memory into an AviClip and decodes its 8-bit frames into pixels.
 * ReadAvi takes the first stream for the picture and the second for the sound, then gathers the
 * movie's chunks. Frames stay views into the file's bytes, so those must outlive the clip, while
 * the sound is joined into one buffer. A run-length frame writes only the pixels it codes, so
 * DecodeFrame must be called in order on the same buffer.
 */
#include "platform/media/avi.h"
#include "platform/media/avi_format.h"

#include <algorithm>

namespace {

constexpr int MAX_SIDE = 4096;
constexpr U64 MIN_FRAME_MICROSECONDS = 1000;
constexpr U64 MAX_FRAME_MICROSECONDS = 10'000'000;

bool ReadVideoStream(std::span<const U8> aStream, AviClip& clip)
{
    const auto header = ReadRecord<AviStreamHeader>(FindChunk(aStream, AVI_StreamHeader), 0);
    const auto aFormat = FindChunk(aStream, AVI_StreamFormat);
    const auto format = ReadRecord<BITMAPINFOHEADER>(aFormat, 0);
    if (!header || !format || header->nType != AVI_Video || header->nRate == 0)
        return false;

    // The product needs 64 bits, as a scale of 4295 would already overflow 32. A scale of 1 and a
    // rate of 15 give 66666.
    const U64 nMicroseconds = U64(1'000'000) * header->nScale / header->nRate;
    clip.nFrameMicroseconds = U32(nMicroseconds);
    clip.size = {format->biWidth, format->biHeight};
    clip.bRunLength = format->biCompression == BI_RLE8;
    // Colours that a short format chunk leaves out get the default RGBQUAD.
    for (std::size_t nColour = 0; nColour < clip.aPalette.size(); ++nColour) {
        const std::size_t nAt = sizeof(BITMAPINFOHEADER) + nColour * sizeof(RGBQUAD);
        clip.aPalette[nColour] = ReadRecord<RGBQUAD>(aFormat, nAt).value_or(RGBQUAD());
    }
    // The range is tested on the 64-bit time, so a value cut short by the cast above is still
    // refused. A negative height, which means rows from the top, fails too.
    return format->biBitCount == 8 && (clip.bRunLength || format->biCompression == BI_RGB) &&
           std::min(clip.size.cx, clip.size.cy) > 0 && std::max(clip.size.cx, clip.size.cy) <= MAX_SIDE &&
           nMicroseconds >= MIN_FRAME_MICROSECONDS && nMicroseconds <= MAX_FRAME_MICROSECONDS;
}

bool ReadSoundStream(std::span<const U8> aStream, AviClip& clip)
{
    const auto format = ReadRecord<PcmFormat>(FindChunk(aStream, AVI_StreamFormat), 0);
    if (!format || !format->IsPlayable())
        return false;
    clip.soundFormat = *format;
    return true;
}

void TakeChunk(const RiffChunk& chunk, AviClip& clip)
{
    // The id does not choose the decoder; bRunLength does, for the whole clip.
    if (chunk.nId == AVI_CodedFrame || chunk.nId == AVI_RawFrame)
        clip.aFrames.push_back(chunk.aData);
    else if (chunk.nId == AVI_Samples)
        AppendBytes(clip.aSound, chunk.aData);
}

void ReadMovie(std::span<const U8> aMovie, AviClip& clip)
{
    for (const RiffChunk& chunk : SplitChunks(aMovie)) {
        // A record is unwrapped by one level; another chunk becomes a list of one, so that one
        // loop serves both.
        for (const RiffChunk& inner : chunk.nId == AVI_Record ? SplitChunks(chunk.aData) : std::vector{chunk})
            TakeChunk(inner, clip);
    }
}

// A frame's rows, counted from the bottom. What would lie outside is empty.
struct Canvas {
    SIZE size;
    std::span<U8> aPixels;

    std::span<U8> Run(S64 x, S64 nRow, S64 nLength) const
    {
        // Only the far edges need a test, because the decoders start at 0 and never move back.
        if (nRow >= size.cy || x >= size.cx)
            return {};
        return aPixels.subspan((size.cy - 1 - nRow) * size.cx + x, std::min(nLength, size.cx - x));
    }

    void Copy(S64 x, S64 nRow, std::span<const U8> aSource) const
    {
        const auto aRun = Run(x, nRow, std::ssize(aSource));
        std::copy_n(aSource.data(), aRun.size(), aRun.data());
    }
};

void DecodeRaw(std::span<const U8> aData, const Canvas& canvas)
{
    // Rows are padded to four bytes: a width of 318 gives 320, and Copy cuts off the padding.
    const U64 nPitch = (canvas.size.cx + 3) / 4 * 4;
    for (int nRow = 0; nRow < canvas.size.cy && Fits(aData, nRow * nPitch, nPitch); ++nRow)
        canvas.Copy(0, nRow, aData.subspan(nRow * nPitch, nPitch));
}

void DecodeRunLength(std::span<const U8> aData, const Canvas& canvas)
{
    S64 x = 0;
    S64 nRow = 0;
    for (std::size_t nAt = 0; Fits(aData, nAt, 2);) {
        const U8 nCount = aData[nAt++];
        const U8 nValue = aData[nAt++];
        if (nCount > 0) {
            std::ranges::fill(canvas.Run(x, nRow, nCount), nValue);
            x += nCount;
        } else if (nValue == RLE_EndOfRow) {
            x = 0;
            ++nRow;
        } else if (nValue == RLE_Skip && Fits(aData, nAt, 2)) {
            // The pixels jumped over keep what the last frame left there.
            x += aData[nAt++];
            nRow += aData[nAt++];
        } else if (nValue >= RLE_MinLiteral && Fits(aData, nAt, nValue)) {
            canvas.Copy(x, nRow, aData.subspan(nAt, nValue));
            x += nValue;
            // Literals are padded to an even length, so 5 values take 6 bytes.
            nAt += nValue + nValue % 2;
        } else {
            // The end of the frame, or a code cut short; what is drawn so far stays.
            return;
        }
    }
}

} // namespace

void AviClip::DecodeFrame(std::size_t nFrame, std::span<U8> aPixels) const
{
    (bRunLength ? DecodeRunLength : DecodeRaw)(aFrames[nFrame], {size, aPixels});
}

std::optional<AviClip> ReadAvi(std::span<const U8> aFile)
{
    const auto aChunks = FindChunk(aFile, AVI_File);
    auto aStreams = SplitChunks(FindChunk(aChunks, AVI_Headers));
    std::erase_if(aStreams, [](const RiffChunk& chunk) { return chunk.nId != AVI_Stream; });

    AviClip clip;
    if (aStreams.empty() || !ReadVideoStream(aStreams[0].aData, clip))
        return std::nullopt;
    if (aStreams.size() > 1 && !ReadSoundStream(aStreams[1].aData, clip))
        return std::nullopt;
    ReadMovie(FindChunk(aChunks, AVI_Movie), clip);
    // A clip has at least one frame, which lets a player decode frame 0 unasked.
    return clip.aFrames.empty() ? std::nullopt : std::optional(std::move(clip));
}
