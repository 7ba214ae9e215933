/*
 * Turns a Standard MIDI file into one list of channel messages with times in microseconds.
 * ReadMidiFile checks the header and walks the chunks, ReadTrack collects the events of each track
 * with ticks counted from its start, and PlaceInTime merges them and converts ticks to time. Tempo
 * changes stay in the list until then, because one found in one track governs them all. Damage is
 * not tested at each read: cByteReader remembers it, and the flag is looked at after each chunk
 * and track.
 */
#include "platform/media/midi_file.h"

#include <algorithm>

namespace {

constexpr U32 ID_Header = 0x4D546864; // "MThd"
constexpr U32 ID_Track = 0x4D54726B;  // "MTrk"
constexpr U8 STATUS_FirstSystem = 0xF0;
constexpr U32 DEFAULT_TEMPO = 500000;  // microseconds a quarter note
constexpr U32 DIVISION_Smpte = 0x8000; // time in video frames, which is not read

// Big-endian numbers. Past the end it gives zeros, and is broken from then on.
class cByteReader {
public:
    explicit cByteReader(std::span<const U8> aBytes) : aRest(aBytes) {}

    bool AtEnd() const { return aRest.empty(); }
    bool IsBroken() const { return bBroken; }
    U8 Peek() const { return AtEnd() ? 0 : aRest[0]; }

    std::span<const U8> Take(std::size_t nCount)
    {
        bBroken |= nCount > aRest.size();
        const auto aTaken = aRest.first(std::min(nCount, aRest.size()));
        aRest = aRest.subspan(aTaken.size());
        return aTaken;
    }

    U32 Number(int nBytes)
    {
        U32 nValue = 0;
        for (const U8 nByte : Take(nBytes))
            nValue = nValue << 8 | nByte;
        return nValue;
    }

    // Seven bits a byte, the highest first, with the top bit set on all but the last: 0x81 0x48
    // gives 200. Past the end the zero byte stops the loop.
    U32 Varint()
    {
        U32 nValue = 0;
        for (U32 nByte = 0x80; nByte & 0x80;) {
            nByte = Number(1);
            nValue = nValue << 7 | (nByte & 0x7F);
        }
        return nValue;
    }

private:
    std::span<const U8> aRest;
    bool bBroken = false;
};

// A channel message, a change of tempo, or something that only marks the time.
struct TrackEvent {
    U64 nTick = 0;
    MidiMessage message;
    U32 nTempo = 0;
};

TrackEvent ReadEvent(cByteReader& track, U8& nRunningStatus)
{
    // A byte without the top bit is already data, so it is left unread and the last channel status
    // holds again.
    const U8 nStatus = track.Peek() & 0x80 ? U8(track.Number(1)) : nRunningStatus;
    TrackEvent event;
    if (nStatus >= STATUS_FirstSystem) {
        // Only a meta event has a byte for its kind before the length, and the order of the test
        // reads it only then.
        const bool bTempo = nStatus == STATUS_Meta && track.Number(1) == META_Tempo;
        cByteReader data(track.Take(track.Varint()));
        // Zero stands for no change of tempo. The bytes 07 A1 20 give 500000.
        event.nTempo = bTempo ? data.Number(3) : 0;
        return event;
    }

    const bool bOneByte = (nStatus & 0xF0) == MIDI_Program || (nStatus & 0xF0) == MIDI_ChannelPressure;
    event.message.nStatus = nRunningStatus = nStatus;
    event.message.nData1 = track.Number(1) & 0x7F;
    event.message.nData2 = bOneByte ? 0 : track.Number(1) & 0x7F;
    return event;
}

bool ReadTrack(cByteReader track, std::vector<TrackEvent>& aEvents)
{
    U8 nRunningStatus = 0;
    for (U64 nTick = 0; !track.AtEnd();) {
        nTick += track.Varint();
        aEvents.push_back(ReadEvent(track, nRunningStatus));
        aEvents.back().nTick = nTick;
    }
    return !track.IsBroken();
}

MidiSong PlaceInTime(std::vector<TrackEvent> aEvents, U32 nTicksPerQuarter)
{
    // Stability keeps events of the same tick in the order of the file.
    std::ranges::stable_sort(aEvents, {}, &TrackEvent::nTick);
    MidiSong song;
    U64 nTick = 0;
    U32 nTempo = DEFAULT_TEMPO;
    for (TrackEvent& event : aEvents) {
        // The time up to an event runs at the old tempo, so the new one is taken over only
        // afterwards. At 480 ticks a quarter and the default tempo, 240 ticks add 250000
        // microseconds.
        song.nMicroseconds += (event.nTick - nTick) * nTempo / nTicksPerQuarter;
        nTick = event.nTick;
        nTempo = event.nTempo != 0 ? event.nTempo : nTempo;
        event.message.nMicroseconds = song.nMicroseconds;
        // Events without a status only move the time on, so a pause before the end of a track
        // counts towards the song's length.
        if (event.message.nStatus != 0)
            song.aMessages.push_back(event.message);
    }
    return song;
}

} // namespace

std::optional<MidiSong> ReadMidiFile(std::span<const U8> aFile)
{
    cByteReader file(aFile);
    if (file.Number(4) != ID_Header)
        return std::nullopt;
    cByteReader header(file.Take(file.Number(4)));
    header.Take(4); // the file's form and its number of tracks
    const U32 nTicksPerQuarter = header.Number(2);
    // Zero would be a divisor in PlaceInTime.
    if (nTicksPerQuarter == 0 || nTicksPerQuarter & DIVISION_Smpte)
        return std::nullopt;

    std::vector<TrackEvent> aEvents;
    while (!file.AtEnd()) {
        const U32 nId = file.Number(4);
        const cByteReader chunk(file.Take(file.Number(4)));
        // Chunks with another id are passed over.
        if (file.IsBroken() || (nId == ID_Track && !ReadTrack(chunk, aEvents)))
            return std::nullopt;
    }
    return PlaceInTime(std::move(aEvents), nTicksPerQuarter);
}
