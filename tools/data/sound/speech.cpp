/*
 * Has espeak-ng speak a German sentence and reads the samples from a pipe. The header comes
 * through as if it were sound and is cut off at the end.
 */
#include "data/sound/speech.h"

#include "data/sources.h"

#include <cstdio>

namespace {

// espeak-ng writes a WAVE header that lacks its lengths, and then 16-bit samples at AUDIO_RATE.
constexpr std::size_t HEADER_SAMPLES = 44 / sizeof(S16);

// Within single quotes the shell takes everything literally except the quote itself, which has to
// close, be escaped and reopen: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& sText)
{
    std::string sQuoted = "'";
    for (const char cLetter : sText)
        sQuoted += cLetter == '\'' ? "'\\''" : std::string(1, cLetter);
    return sQuoted + "'";
}

} // namespace

Samples Speak(const std::string& sText, Speaker speaker)
{
    const std::string sCommand = "espeak-ng --stdout -b 1 -v de -p " + std::to_string(speaker.nPitch) +
                                 " -s " + std::to_string(speaker.nPace) + " -- " + ShellQuoted(sText);
    std::FILE* pSpeech = popen(sCommand.c_str(), "re");
    Samples aSound;
    for (S16 nSample = 0; pSpeech && std::fread(&nSample, sizeof nSample, 1, pSpeech) == 1;)
        aSound.push_back(nSample / 32768.f);
    // Output that is no longer than the header counts as failure, which also keeps the erase below
    // within bounds.
    if (!pSpeech || pclose(pSpeech) != 0 || aSound.size() <= HEADER_SAMPLES)
        Fail("espeak-ng could not say \"" + sText + '"');
    aSound.erase(aSound.begin(), aSound.begin() + HEADER_SAMPLES);
    return aSound;
}
