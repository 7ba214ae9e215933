/*
 * Reads, splits and writes the builder's files, and turns faults into exceptions that gather their
 * place on the way up. ReadSource keeps each text it has read, and WriteDependencies lists just
 * these, so a source read in another way would not be listed. The folder must be set before
 * anything is looked up in it.
 */
#include "data/sources.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <unistd.h>

namespace {

std::filesystem::path sourceFolder;
// ReadSource hands out references into this map. They last because a map does not move its entries
// when others are added, and nothing here erases one.
std::map<std::string, std::string> sourcesRead;
std::mutex sourcesLock;

} // namespace

void Fail(const std::string& sText)
{
    throw std::runtime_error(sText);
}

// Nested calls put the outermost place first. Faults from the standard library, such as a failed
// at(), gain their place too, but leave as a runtime_error.
void Within(const std::string& sWhere, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& fault) {
        Fail(sWhere + ": " + fault.what());
    }
}

void ForEachInParallel(std::size_t nCount, const std::function<void(std::size_t)>& work)
{
    // Declared before the workers so that it outlives them: if get() throws below, the futures'
    // destructors still wait for threads that use it.
    std::atomic<std::size_t> nNext = 0;
    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::future<void>> aWorkers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : aWorkers)
        worker = std::async(std::launch::async, [&] {
            // Each number is handed out once, and a worker that finishes early simply takes the
            // next.
            for (std::size_t n = nNext++; n < nCount; n = nNext++)
                work(n);
        });
    for (auto& worker : aWorkers)
        worker.get();
}

void SetSourceFolder(const std::filesystem::path& folder)
{
    sourceFolder = folder;
}

const std::string& ReadSource(const std::string& sName)
{
    // Held during the reading as well, so two threads never load the same text twice.
    const std::lock_guard guard(sourcesLock);
    if (const auto known = sourcesRead.find(sName); known != sourcesRead.end())
        return known->second;
    const Bytes aText = ReadBytes(sourceFolder / sName);
    // ReadBytes returns nothing for a missing file, so an empty source also counts as unreadable.
    if (aText.empty())
        Fail("cannot read " + sName);
    return sourcesRead[sName].assign(aText.begin(), aText.end());
}

Words FindSources(std::string_view sEnding)
{
    Words aNames;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder))
        if (entry.path().string().ends_with(sEnding))
            aNames.push_back(entry.path().lexically_relative(sourceFolder).string());
    // Directories are listed in no fixed order.
    std::ranges::sort(aNames);
    return aNames;
}

void WriteDependencies(const std::filesystem::path& file, const std::filesystem::path& target)
{
    std::ofstream out(file);
    const auto WritePath = [&](const std::filesystem::path& path) {
        for (const char c : path.string())
            out << (c == ' ' ? "\\" : "") << c;
    };
    WritePath(target);
    out << ": ";
    WritePath(sourceFolder); // with an empty list, the step would run in every build
    // Reads the map without the lock, so no thread may still be calling ReadSource.
    for (const auto& [sName, sText] : sourcesRead) {
        out << " \\\n  ";
        WritePath(sourceFolder / sName);
    }
    out << '\n';
}

Words SplitWords(std::string_view sText)
{
    Words aWords;
    bool bInWord = false;
    bool bQuoted = false;
    int nBraces = 0;
    for (const char c : sText) {
        // Without the cast, the bytes of UTF-8 letters could be negative and would pass for
        // blanks.
        if (U8(c) <= ' ' && !bQuoted && nBraces == 0) {
            bInWord = false;
            continue;
        }
        // A quote starts a word too, so "" gives an empty word. The line a "b c" {d e} gives
        // three: a, b c and {d e}.
        if (!std::exchange(bInWord, true))
            aWords.emplace_back();
        nBraces += (c == '{') - (c == '}');
        if (c == '"')
            bQuoted = !bQuoted;
        else
            aWords.back() += c;
    }
    return aWords;
}

Words SplitAt(std::string_view sText, char cMark)
{
    // There is always one piece more than there are marks, so the first piece exists even for an
    // empty text.
    Words aPieces(1);
    for (const char c : sText) {
        if (c == cMark)
            aPieces.emplace_back();
        else
            aPieces.back() += c;
    }
    return aPieces;
}

int ToInteger(std::string_view sWord)
{
    int nValue = 0;
    const auto [pEnd, nError] = std::from_chars(sWord.begin(), sWord.end(), nValue);
    // Refuses an empty word, a number too large for an int, and leftovers as in "12x".
    if (nError != std::errc() || pEnd != sWord.end())
        Fail("\"" + std::string(sWord) + "\" is not a whole number");
    return nValue;
}

void ReadTable(const std::string& sName, const std::function<void(const Words&)>& readRow)
{
    int nLine = 0;
    for (const std::string& sLine : SplitAt(ReadSource(sName), '\n')) {
        ++nLine;
        Words aWords = SplitWords(sLine);
        // Only a whole word "#" starts a remark, so a chord such as F#m survives. Without one,
        // find returns the end and nothing is erased.
        aWords.erase(std::ranges::find(aWords, "#"), aWords.end());
        if (!aWords.empty())
            Within(sName + ":" + std::to_string(nLine), [&] { readRow(aWords); });
    }
}

Bytes ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // The file is opened at its end, so the position is its size.
    Bytes aBytes(in ? std::size_t(in.tellg()) : 0);
    in.seekg(0).read(reinterpret_cast<char*>(aBytes.data()), aBytes.size());
    return aBytes;
}

// Written aside and then renamed, so that neither a running game nor another step meets half a file.
void WriteBytes(const std::filesystem::path& file, std::span<const U8> aBytes)
{
    // The thread's number keeps parallel writers apart, and the same folder lets the rename
    // replace the file in one step.
    const std::filesystem::path aside = file.string() + "." + std::to_string(gettid());
    std::ofstream out(aside, std::ios::binary);
    out.write(reinterpret_cast<const char*>(aBytes.data()), aBytes.size());
    // Closing writes out what is still buffered, so a full disk may show only now.
    out.close();
    if (!out)
        Fail("cannot write " + file.string());
    std::filesystem::rename(aside, file);
}

U64 HashOf(std::string_view sText)
{
    U64 nHash = 0xCBF29CE484222325; // FNV-1a
    for (const char c : sText)
        nHash = (nHash ^ U8(c)) * 0x100000001B3;
    return nHash;
}
