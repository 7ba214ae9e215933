/*
 * Carries out MCI command strings on clips and songs known by an alias. mciSendStringA splits the
 * text with cCommand, then either opens a Device or looks one up by the command's second word. The
 * devices live in one lasting map between calls, and each owns both its mapped file and its
 * player. Play and close work on both kinds of player; the other commands go to SteerClip and need
 * a clip.
 */
#include "platform/mci.h"

#include "platform/files.h"
#include "platform/media/clip_player.h"
#include "platform/media/song_player.h"
#include "platform/system/lasting.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace {

// A command's words: the verb, its subject, and the arguments.
class cCommand {
public:
    explicit cCommand(std::string_view sText)
    {
        while (!sText.empty()) {
            if (sText.front() == ' ')
                sText.remove_prefix(1);
            else
                aWords.push_back(TakeWord(sText));
        }
        // Even an empty command gets two words, so Verb and Subject can be read and Find can start
        // behind them.
        aWords.resize(std::max<std::size_t>(aWords.size(), FIRST_ARGUMENT));
    }

    const std::string& Verb() const { return aWords[0]; }
    const std::string& Subject() const { return aWords[1]; }
    bool Has(std::string_view sKeyword) const { return Find(sKeyword) != aWords.end(); }

    // Gives an empty word if the keyword is missing or too few words follow. After "at 10 20 300
    // 200", skipping two gives 300.
    std::string WordAfter(std::string_view sKeyword, int nSkipped = 0) const
    {
        const auto keyword = Find(sKeyword);
        return aWords.end() - keyword > nSkipped + 1 ? keyword[nSkipped + 1] : "";
    }

    std::optional<int> NumberAfter(std::string_view sKeyword, int nSkipped = 0) const
    {
        const std::string sWord = WordAfter(sKeyword, nSkipped);
        int nValue = 0;
        // Leading digits are enough, so "12ab" reads as 12; a number too large for an int gives
        // nothing.
        const bool bRead =
            std::from_chars(sWord.data(), sWord.data() + sWord.size(), nValue).ec == std::errc();
        return bRead ? std::optional(nValue) : std::nullopt;
    }

private:
    static constexpr int FIRST_ARGUMENT = 2;

    // Inside quotation marks a blank belongs to the word, and a doubled mark stands for one.
    static std::string TakeWord(std::string_view& sText)
    {
        std::string sWord;
        for (bool bQuoted = false; !sText.empty() && (bQuoted || sText.front() != ' ');
             sText.remove_prefix(1)) {
            // One mark is removed here and the other by the loop. Outside quotation marks a pair
            // just opens and closes, which allows an empty word.
            if (bQuoted && sText.starts_with("\"\"")) {
                sWord += '"';
                sText.remove_prefix(1);
            } else if (sText.front() == '"') {
                bQuoted = !bQuoted;
            } else {
                sWord += sText.front();
            }
        }
        return sWord;
    }

    std::vector<std::string>::const_iterator Find(std::string_view sKeyword) const
    {
        // The search leaves out verb and subject, so an alias such as "from" is not taken for a
        // keyword.
        return std::find(aWords.begin() + FIRST_ARGUMENT, aWords.end(), sKeyword);
    }

    std::vector<std::string> aWords;
};

// An open file and its player, which reads the file in place.
struct Device {
    std::span<const U8> aFile;
    std::unique_ptr<cPlayer> pPlayer;

    ~Device()
    {
        // The player must go first, because its clip still points into the mapped file.
        pPlayer.reset();
        UnmapViewOfFile(aFile);
    }
};

using Devices = std::map<std::string, Device>; // by alias

std::unique_ptr<cPlayer> MakePlayer(std::span<const U8> aFile, HWND hParent)
{
    // The content decides, not the file's name: each reader gives nothing for a file it does not
    // accept.
    if (auto clip = ReadAvi(aFile))
        return std::make_unique<cClipPlayer>(std::move(*clip), hParent);
    if (auto song = ReadMidiFile(aFile))
        return std::make_unique<cSongPlayer>(std::move(*song));
    return nullptr;
}

MCIERROR Open(const cCommand& command, Devices& devices)
{
    const std::string sAlias = command.WordAfter("alias");
    if (devices.contains(sAlias))
        return MCIERR_DuplicateAlias;
    const HANDLE hFile = CreateFileA(command.Subject(), OPEN_EXISTING);
    if (!hFile)
        return MCIERR_FileNotFound;

    // The device is built inside the map because it cannot be copied or moved, and its destructor
    // unmaps the file.
    Device& device = devices[sAlias];
    device.aFile = MapViewOfFile(hFile);
    CloseHandle(hFile);
    device.pPlayer = MakePlayer(device.aFile, HWND(command.NumberAfter("parent").value_or(0)));
    if (device.pPlayer)
        return MCIERR_None;
    // This also unmaps the file, and leaves the alias free for another try.
    devices.erase(sAlias);
    return MCIERR_InvalidFile;
}

MCIERROR SteerClip(const cCommand& command, cClipPlayer& clip, HWND hNotify)
{
    // Missing numbers count as 0, which for "put" means the top left corner and the clip's own
    // size.
    const auto At = [&](int nSkipped) { return command.NumberAfter("at", nSkipped).value_or(0); };
    const auto nUserValue = command.NumberAfter("uservalue");

    // The cancelling form of "signal" is tested before the plain one, which would match it as
    // well. "realize", and "set" without "audio", are accepted without effect.
    if (command.Verb() == "put")
        clip.Place(At(0), At(1), At(2), At(3));
    else if (command.Verb() == "signal" && command.Has("cancel"))
        clip.CancelSignals(nUserValue);
    else if (command.Verb() == "signal")
        clip.AddSignal(At(0), nUserValue.value_or(0), hNotify);
    else if (command.Verb() == "set" && command.Has("audio"))
        clip.bSoundOn = command.Has("on");
    else if (command.Verb() != "set" && command.Verb() != "realize")
        return MCIERR_UnknownCommand;
    return MCIERR_None;
}

} // namespace

MCIERROR mciSendStringA(const std::string& sCommand, HWND hNotify)
{
    const cCommand command(sCommand);
    Devices& devices = Lasting<Devices>();
    if (command.Verb() == "open")
        return Open(command, devices);

    const auto device = devices.find(command.Subject());
    if (device == devices.end())
        return MCIERR_UnknownAlias;
    cPlayer* pPlayer = device->second.pPlayer.get();

    // Erasing destroys the player, which interrupts its play without a notice; pPlayer is not used
    // after that.
    if (command.Verb() == "close")
        devices.erase(device);
    else if (command.Verb() == "play")
        pPlayer->Play(command.NumberAfter("from"), command.Has("notify") ? hNotify : nullptr);
    else if (auto* pClip = dynamic_cast<cClipPlayer*>(pPlayer))
        return SteerClip(command, *pClip, hNotify);
    else
        return MCIERR_UnknownCommand;
    return MCIERR_None;
}

// Doubles the marks inside, so that TakeWord gives back the same path as a single word, blanks
// included.
std::string mciQuote(const std::string& sPath)
{
    std::string sQuoted = "\"";
    for (const char cLetter : sPath)
        sQuoted.append(cLetter == '"' ? 2 : 1, cLetter);
    return sQuoted + '"';
}
