// The records of an AVI file and the codes of its run-length frames, for the reader and the writer.
#pragma once

#include "platform/media/riff.h"

constexpr U32 AVI_File = FourCC("AVI ");
constexpr U32 AVI_Headers = FourCC("hdrl");
constexpr U32 AVI_MainHeader = FourCC("avih");
constexpr U32 AVI_Stream = FourCC("strl");
constexpr U32 AVI_StreamHeader = FourCC("strh");
constexpr U32 AVI_StreamFormat = FourCC("strf");
constexpr U32 AVI_Movie = FourCC("movi");
constexpr U32 AVI_Record = FourCC("rec ");
constexpr U32 AVI_Index = FourCC("idx1");
constexpr U32 AVI_Video = FourCC("vids");
constexpr U32 AVI_Audio = FourCC("auds");

// The chunks of the first stream, which is the video, and of the second.
constexpr U32 AVI_CodedFrame = FourCC("00dc");
constexpr U32 AVI_RawFrame = FourCC("00db");
constexpr U32 AVI_Samples = FourCC("01wb");

constexpr U32 BI_RLE8 = 1;

struct AviMainHeader {
    U32 nFrameMicroseconds, nMaxBytesPerSecond, nPadding, nFlags, nFrames, nInitialFrames, nStreams,
        nBufferSize;
    S32 nWidth, nHeight;
    U32 anReserved[4];
};

// A second has nRate / nScale frames or samples.
struct AviStreamHeader {
    U32 nType, nHandler, nFlags, nPriority, nInitialFrames, nScale, nRate, nStart, nLength, nBufferSize,
        nQuality;
    U32 nSampleSize;
    S16 anFrame[4];
};

struct AviIndexEntry {
    U32 nId, nFlags, nOffset, nSize;
};

// A frame runs from the bottom row up, in pairs of bytes: a count and a colour, or 0 and one of these.
// Any other second byte is a number of literal pixels, padded to a whole pair.
enum RleCode : U8 { RLE_EndOfRow, RLE_EndOfFrame, RLE_Skip /* then columns and rows */, RLE_MinLiteral };
