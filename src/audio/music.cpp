/*
 * Keeps a ring of the MIDI files found and plays them one after another through MCI. BuildPlaylist
 * fills the ring and starts a song, and the notice of its end comes back to OnMusicNotify, which
 * starts the next.
 */
#include "audio/music.h"

#include "core/application.h"
#include "core/memory.h"
#include "core/random.h"
#include "core/ring_list.h"
#include "core/trace.h"
#include "platform/files.h"
#include "platform/mci.h"
#include "storage/data_disc.h"

#include <utility>

bool bMusicOn = true;

namespace {

class cMusic : public cManaged, public cRingList<cMusic> {
public:
    static inline cMusic* pFirst = nullptr;

    std::string sFile;
    int nCountdown = 0; // passes of the choice that the song still sits out

    // A song enters the ring as it is made and leaves it as it is deleted, so the ring is the
    // owner.
    explicit cMusic(std::string sPath) : sFile(std::move(sPath)) { Append(pFirst, this); }
    ~cMusic() { Unlink(pFirst, this); }
};

void AddSongs(const std::string& sFolder)
{
    for (const std::string& sName : FindFiles(sFolder + "*.mid")) {
        DebugTrace("Found: %s\r\n", sName.c_str());
        new cMusic(sFolder + sName);
    }
}

void CloseSong()
{
    mciSendStringA("close Music");
}

void PlaySong(const cMusic* pSong)
{
    // The alias must be free before the next file can be opened under it.
    CloseSong();
    mciSendStringA("open " + mciQuote(pSong->sFile) + " alias Music");
    mciSendStringA("play Music from 0 notify", hMainWnd);
}

cMusic* ChooseSong()
{
    // Needs a song in the ring, or it would loop for good. In each pass a rested song has one
    // chance in twelve; countdowns fall only after a pass that chose nothing.
    constexpr int ODDS = 12;
    for (;;) {
        for (cMusic* pSong : cMusic::Walk(cMusic::pFirst)) {
            if (pSong->nCountdown == 0 && Random(ODDS) == 0)
                return pSong;
        }
        for (cMusic* pSong : cMusic::Walk(cMusic::pFirst))
            pSong->nCountdown -= pSong->nCountdown != 0;
    }
}

void PlayNextSong()
{
    if (!cMusic::pFirst)
        return;
    cMusic* pSong = ChooseSong();
    // Of ten songs, the chosen one sits out five fruitless passes. A single song gets 0 and may
    // repeat at once.
    pSong->nCountdown = cMusic::Count(cMusic::pFirst) / 2;
    PlaySong(pSong);
}

} // namespace

void BuildPlaylist()
{
    AddSongs("midi\\");
    if (bDiscFound)
        AddSongs(szDiscDir + "midi\\");
    if (bMusicOn)
        PlayNextSong();
}

void ClosePlaylist()
{
    CloseSong();
    while (cMusic::pFirst)
        delete cMusic::pFirst;
}

void MusicOn()
{
    bMusicOn = true;
    PlayNextSong();
}

void MusicOff()
{
    bMusicOn = false;
    CloseSong();
}

void OnMusicNotify(WPARAM nCode)
{
    // A song that was closed or replaced reports another code and starts nothing.
    if (nCode == MCI_NOTIFY_SUCCESSFUL && bMusicOn)
        PlayNextSong();
}
