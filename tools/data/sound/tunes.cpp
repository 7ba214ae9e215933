/*
 * Turns the rows of a tune's table into a MIDI file with a single track. cScore takes the rows in
 * order and keeps the bar length, voices, chords and melodies, so a row can use only what stands
 * above it. A play row turns a section into events with absolute ticks and moves nNow to the
 * section's end. Finish sorts the events and writes them with the gaps between them.
 */
#include "data/sound/tunes.h"

#include "data/noise.h"
#include "platform/media/midi_file.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr int TICKS_PER_EIGHTH = 48;
constexpr int OCTAVE = 12;
constexpr U8 CONTROL_Volume = 7;
constexpr U8 CONTROL_Pan = 10;
constexpr U8 CONTROL_Reverb = 91;
constexpr U8 REVERB_Depth = 70;

constexpr int VELOCITY_Stressed = 78;
constexpr int VELOCITY_Plain = 66;
constexpr int VELOCITY_Spread = 12;
constexpr int TICKS_BETWEEN_NOTES = 3;

// A note's or a figure's word without its length, and that length in eighths.
struct Step {
    std::string sWhat;
    int nEighths;
};
using Steps = std::vector<Step>;

struct Voice {
    // Voices are numbered from 0 in the order of their rows. The number shares a status byte with
    // the kind of event and has only its lower four bits, so it must stay below 16.
    U8 nChannel;
    int nLowestRoot = 0; // of its figure
    Steps aFigure;
};

struct Event {
    // Counted from the start of the tune; Finish turns it into the distance from the event before.
    int nTick;
    Bytes aBytes;
};

// Takes a letter and its accidental off the front; returns the semitones above C.
int TakeTone(std::string_view& sName)
{
    // The place of a letter in this string is its semitone: c is at 0, e at 4, f at 5 and b at 11,
    // with blanks for the black keys.
    const std::size_t nTone = std::string_view("c d ef g a b").find(char(std::tolower(sName.at(0))));
    if (nTone == std::string_view::npos)
        Fail("no such note: " + std::string(sName));
    // Only the second character is an accidental, so "b3" is a plain b and "bb3" is b flat.
    const int nShift = sName.substr(1).starts_with('#') - sName.substr(1).starts_with('b');
    sName.remove_prefix(nShift != 0 ? 2 : 1);
    return int(nTone) + nShift;
}

int KeyOf(std::string_view sNote)
{
    const int nTone = TakeTone(sNote);
    // Key 60 is c4: (4 + 1) * 12 + 0. The tone may lie outside the octave, so cb4 is 59.
    return (ToInteger(sNote) + 1) * OCTAVE + nTone;
}

// The degrees 1, 3, 5, 8 and t, the tenth, of a chord such as F#m.
int KeyInChord(std::string_view sChord, char cDegree, int nLowestRoot)
{
    // Lifts the root to the first such tone from nLowestRoot upwards: with 40 as the lowest, C
    // becomes 48. TakeTone also cuts the root off sChord, so this must come before the test for
    // "m". Any other ending counts as major.
    const int nRoot = nLowestRoot + Wrap(TakeTone(sChord) - nLowestRoot, OCTAVE);
    const int nThird = sChord == "m" ? 3 : 4;
    const std::map<char, int> degrees = {
        {'1', 0}, {'3', nThird}, {'5', 7}, {'8', OCTAVE}, {'t', OCTAVE + nThird}};
    return nRoot + degrees.at(cDegree);
}

// The highest byte goes first: 500000 in three bytes is 07 A1 20.
void AppendBigEndian(Bytes& aBytes, std::size_t nValue, int nBytes)
{
    while (nBytes-- > 0)
        aBytes.push_back(U8(nValue >> 8 * nBytes));
}

// Seven bits go into a byte, the highest group first, and nMore marks each byte but the last. 200
// becomes 81 48. The value must not be negative, which the sorting in Finish ensures for the gaps.
void AppendVarint(Bytes& aBytes, int nValue, U8 nMore = 0)
{
    if (nValue >= 0x80)
        AppendVarint(aBytes, nValue >> 7, 0x80);
    aBytes.push_back((nValue & 0x7F) | nMore);
}

class cScore {
public:
    void Read(const Words& aRow)
    {
        // MakeTune has already refused rows of fewer than two words, without which this subspan
        // would be undefined.
        const auto aRest = std::span(aRow).subspan(2);
        if (aRow[0] == "tempo")
            SetTempo(ToInteger(aRow[1]));
        else if (aRow[0] == "bar")
            nBar = ToInteger(aRow[1]);
        else if (aRow[0] == "voice")
            AddVoice(aRow);
        else if (aRow[0] == "figure")
            SetFigure(voices.at(aRow[1]), aRest);
        else if (aRow[0] == "chords")
            chords[aRow[1]].insert(chords[aRow[1]].end(), aRest.begin(), aRest.end());
        else if (aRow[0] == "melody")
            std::ranges::copy(ReadBars(aRest), std::back_inserter(melodies[aRow[1]]));
        else if (aRow[0] == "play")
            Play(aRow[1], aRest);
        else
            Fail("unknown line " + aRow[0]);
    }

    Bytes Finish()
    {
        aEvents.push_back({nNow, {STATUS_Meta, META_EndOfTrack, 0}});
        // Events of the same tick must keep the order in which they were added: a voice's program
        // and volume before its first note, and the end of the track after all else at that tick.
        std::ranges::stable_sort(aEvents, {}, &Event::nTick);
        Bytes aTrack;
        for (int nTick = 0; const Event& event : aEvents) {
            AppendVarint(aTrack, event.nTick - nTick);
            AppendBytes(aTrack, event.aBytes);
            nTick = event.nTick;
        }
        // The header has 6 bytes of data: format 0, one track, and 96 ticks to the quarter. The
        // track is built first because its length stands before it.
        Bytes aFile = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 2 * TICKS_PER_EIGHTH,
                       'M', 'T', 'r', 'k'};
        AppendBigEndian(aFile, aTrack.size(), 4);
        AppendBytes(aFile, aTrack);
        return aFile;
    }

private:
    void SetTempo(int nQuartersPerMinute)
    {
        // The tempo is stored as microseconds a quarter, in three bytes: 120 quarters a minute
        // give 500000. It holds from the current place in the tune onwards.
        aEvents.push_back({nNow, {STATUS_Meta, META_Tempo, 3}});
        AppendBigEndian(aEvents.back().aBytes, 60'000'000 / nQuartersPerMinute, 3);
    }

    void AddVoice(const Words& aRow)
    {
        // This must be read before the new entry below makes the map larger.
        const U8 nChannel = U8(voices.size());
        const auto Number = [&](int nWord) { return U8(ToInteger(aRow.at(nWord))); };
        voices[aRow[1]] = {nChannel};
        aEvents.push_back({0, {U8(MIDI_Program | nChannel), Number(2)}});
        aEvents.push_back({0, {U8(MIDI_Control | nChannel), CONTROL_Volume, Number(3)}});
        aEvents.push_back({0, {U8(MIDI_Control | nChannel), CONTROL_Pan, Number(4)}});
        aEvents.push_back({0, {U8(MIDI_Control | nChannel), CONTROL_Reverb, REVERB_Depth}});
    }

    void SetFigure(Voice& voice, std::span<const std::string> aWords) const
    {
        // The first word is a note, not a step. PlayFigure repeats the rest for each chord, and
        // Play allows each chord one bar.
        voice.nLowestRoot = KeyOf(aWords[0]);
        voice.aFigure = ReadBars(aWords.subspan(1));
    }

    Steps ReadBars(std::span<const std::string> aWords) const
    {
        Steps aSteps;
        int nEighths = 0;
        for (const std::string& sWord : aWords) {
            // "c4:2" lasts two eighths, and a bare "c4" lasts one.
            const Words aParts = SplitAt(sWord, ':');
            if (sWord != "|")
                nEighths += aSteps.emplace_back(Step{aParts[0], aParts.size() > 1 ? ToInteger(aParts[1]) : 1})
                                .nEighths;
            // The count is checked and reset at each bar line and at the last word, so a row need
            // not end with a line but must end with a full bar. The last word is known by its
            // address, since the same note may also stand earlier.
            if ((sWord == "|" || &sWord == &aWords.back()) && std::exchange(nEighths, 0) != nBar)
                Fail("a bar has the wrong length");
        }
        return aSteps;
    }

    // Each player is a voice, which plays its figure, or voice=octaves, which plays the melody so shifted.
    void Play(const std::string& sSection, std::span<const std::string> aPlayers)
    {
        // Every section needs chords, even if only melodies play in it, since their number gives
        // its length.
        const Words& aChords = chords.at(sSection);
        for (const std::string& sPlayer : aPlayers) {
            const Words aParts = SplitAt(sPlayer, '=');
            if (aParts.size() > 1)
                PlayMelody(voices.at(aParts[0]), melodies.at(sSection), ToInteger(aParts[1]) * OCTAVE);
            else
                PlayFigure(voices.at(sPlayer), aChords);
        }
        // Moved only after all players are done, so that they start together. Four chords in bars
        // of 8 eighths take 1536 ticks.
        nNow += int(aChords.size()) * nBar * TICKS_PER_EIGHTH;
    }

    void PlayMelody(const Voice& voice, const Steps& aMelody, int nShift)
    {
        for (int nAt = 0; const Step& step : aMelody) {
            if (step.sWhat != "r")
                AddNote(voice, KeyOf(step.sWhat) + nShift, nAt, step.nEighths);
            nAt += step.nEighths;
        }
    }

    void PlayFigure(const Voice& voice, const Words& aChords)
    {
        for (int nAt = 0; const std::string& sChord : aChords) {
            for (const Step& step : voice.aFigure) {
                // Each character is a degree, and all are struck at once: "135:2" is a chord of
                // two eighths. A rest strikes nothing but still takes its time.
                for (const char cDegree : step.sWhat == "r" ? "" : step.sWhat)
                    AddNote(voice, KeyInChord(sChord, cDegree, voice.nLowestRoot), nAt, step.nEighths);
                nAt += step.nEighths;
            }
        }
    }

    // A bar's first note is stressed, and no two are struck quite alike.
    void AddNote(const Voice& voice, int nKey, int nEighth, int nEighths)
    {
        const int nTick = nNow + nEighth * TICKS_PER_EIGHTH;
        // The spread equals the distance from plain to stressed, so a plain note does not outdo a
        // stressed one as long as Scatter stays within 0 to 1.
        const int nVelocity = (nEighth % nBar == 0 ? VELOCITY_Stressed : VELOCITY_Plain) +
                              int(VELOCITY_Spread * Scatter(nTick, nKey, voice.nChannel));
        aEvents.push_back({nTick, {U8(MIDI_NoteOn | voice.nChannel), U8(nKey), U8(nVelocity)}});
        // A note ends 3 ticks early, so that the same key is released before it is struck again:
        // an eighth from tick 48 ends at 93, not 96.
        aEvents.push_back({nTick + nEighths * TICKS_PER_EIGHTH - TICKS_BETWEEN_NOTES,
                           {U8(MIDI_NoteOff | voice.nChannel), U8(nKey), 0}});
    }

    int nBar = 8; // eighths
    int nNow = 0; // ticks
    std::map<std::string, Voice> voices;
    std::map<std::string, Words> chords;
    std::map<std::string, Steps> melodies;
    std::vector<Event> aEvents;
};

} // namespace

Bytes MakeTune(const std::string& sSource)
{
    cScore score;
    ReadTable(sSource, [&](const Words& aRow) {
        if (aRow.size() < 2)
            Fail("this line says nothing");
        score.Read(aRow);
    });
    return score.Finish();
}
