// The text files under assets/, the files that the builder writes, and how it reports a fault.
#pragma once

#include "platform/bytes.h"

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<U8>;
using Words = std::vector<std::string>;

// Ends the step; main prints the text.
[[noreturn]] void Fail(const std::string& sText);

// Runs the work, and puts sWhere before the text of a fault in it.
void Within(const std::string& sWhere, const std::function<void()>& work);

// Calls work(0) to work(nCount - 1) on all cores.
void ForEachInParallel(std::size_t nCount, const std::function<void(std::size_t)>& work);

// Sources are named by their path from the assets folder.
void SetSourceFolder(const std::filesystem::path& folder);
const std::string& ReadSource(const std::string& sName);
Words FindSources(std::string_view sEnding); // sorted

// Tells the build system which sources the target was made from.
void WriteDependencies(const std::filesystem::path& file, const std::filesystem::path& target);

// Blanks part words, but not within "quotes", which are dropped, or within {braces}.
Words SplitWords(std::string_view sText);
Words SplitAt(std::string_view sText, char cMark);
int ToInteger(std::string_view sWord);

// Hands over each line's words. Empty lines and all from a word "#" on are left out.
void ReadTable(const std::string& sName, const std::function<void(const Words&)>& readRow);

Bytes ReadBytes(const std::filesystem::path& file); // empty when there is no such file
void WriteBytes(const std::filesystem::path& file, std::span<const U8> aBytes);

U64 HashOf(std::string_view sText);
