/*
 * Checks file names, mapped views, settings and resources. The file and settings tests write real
 * files on the host, use the layer's calls on the same paths and compare what comes back or what
 * is left on the disk. FailWritesAfter stands in for a full disk by limiting the bytes that can
 * still be written. The resource test encodes its data in memory and reads it back.
 */
#include "platform/files.h"
#include "platform/latin1.h"
#include "platform/registry.h"
#include "platform/resources.h"
#include "support/machine.h"

#include <gtest/gtest.h>

namespace {

std::string ReadThroughLayer(const std::string& sPath)
{
    const HANDLE hFile = CreateFileA(sPath, OPEN_EXISTING);
    if (!hFile)
        return "(not opened)";
    // The buffer holds at most 100 bytes and is then cut to the count that ReadFile returns.
    std::string sText(100, '\0');
    sText.resize(ReadFile(hFile, sText.data(), sText.size()));
    CloseHandle(hFile);
    return sText;
}

TEST(Files, NamesResolveInAnyCaseWithEitherSlash)
{
    // Neither the folder's letter nor its backslash can be held in the program's paths as they are.
    const std::string sHome = TempPath("Łu\\kasz");
    WriteHostFile(sHome + "/Midi/Brücke.MID", "bridge");
    WriteHostFile(sHome + "/Midi/a.mid", "small");
    WriteHostFile(sHome + "/Midi/A.mid", "capital");
    WriteHostFile(sHome + "/Midi/folder.mid/notes.txt", "");
    SetProgramFolder(sHome);
    const std::string sModule = GetModuleFileNameA();
    ASSERT_TRUE(SetCurrentDirectoryA("\\"));
    // The name that the layer gives for the module must work as a path again, although the real
    // folder has a letter outside Latin-1 and a backslash in its name.
    ASSERT_TRUE(SetCurrentDirectoryA(sModule.substr(0, sModule.rfind('\\'))));

    EXPECT_EQ(ReadThroughLayer("MIDI\\BRÜCKE.mid"_l1), "bridge");
    // a.mid and A.mid differ only in case, so an exact match has to win over one that ignores
    // case.
    EXPECT_EQ(ReadThroughLayer("midi/../midi/a.mid"), "small");
    EXPECT_EQ(ReadThroughLayer("midi\\A.mid"), "capital");
    EXPECT_EQ(ReadThroughLayer("midi"), "(not opened)");
    // The folder named folder.mid is left out, and Brücke.MID comes last because the order ignores
    // case: by bytes, its B would precede the a.
    EXPECT_EQ(FindFiles("midi\\*.mid"), (std::vector<std::string>{"A.mid", "a.mid", "Brücke.MID"_l1}));
}

TEST(Files, AViewSurvivesTheReplacementOfItsFile)
{
    WriteHostFile(TempPath("game.dms"), "old");
    const HANDLE hOld = CreateFileA(TempPath("game.dms"), OPEN_EXISTING);
    const std::span<const U8> view = MapViewOfFile(hOld);
    // The view has to outlive both this handle and, further down, the file's replacement.
    CloseHandle(hOld);

    const HANDLE hNew = CreateFileA(TempPath("draft"), CREATE_ALWAYS);
    // Five bytes hold all of "new" and two of "est", so the second write fails and still leaves
    // "newes".
    FailWritesAfter(5);
    EXPECT_TRUE(WriteFile(hNew, "new", 3));
    EXPECT_FALSE(WriteFile(hNew, "est", 3));
    EXPECT_TRUE(CloseHandle(hNew));
    EXPECT_TRUE(MoveFileExA(TempPath("draft"), TempPath("GAME.DMS")));
    EXPECT_EQ(ReadHostFile(TempPath("game.dms")), "newes");
    EXPECT_EQ(std::string(view.begin(), view.end()), "old");
    UnmapViewOfFile(view);
}

TEST(Settings, AProfileKeepsItsOtherLines)
{
    WriteHostFile(TempPath("game.INI"), "; mine\n[sounds]\n1 = 2\n[Windows]\n3=map\n");
    WritePrivateProfileStringA("Sounds", "3", "4", "game.INI");
    WritePrivateProfileStringA("Sounds", "1", "5", "game.INI");
    // [sounds] is found as "Sounds". Key 1 is rewritten in place, and the new key 3 goes to the
    // end of its own section, leaving the 3 under [Windows] alone.
    EXPECT_EQ(ReadHostFile(TempPath("game.INI")), "; mine\n[sounds]\n1=5\n3=4\n[Windows]\n3=map\n");
    EXPECT_EQ(GetPrivateProfileStringA("WINDOWS", "3", "game.INI"), "map");
    EXPECT_EQ(GetPrivateProfileStringA("Windows", "1", "game.INI"), "");
}

TEST(Settings, TheRegistrySurvivesAFullDiskAndADamagedFile)
{
    const HKEY hKey = RegCreateKeyExA("SOFTWARE\\Test");
    // A leading blank, a backslash, a letter beyond ASCII, a percent sign, a line break and a
    // quote would each be at risk in a file of plain lines.
    const RegistryValue text = {REG_SZ, " \\Höhle 100%\n\"\\"_l1};
    const RegistryValue bytes = {REG_BINARY, {'\7', '\0', '\xFF'}};
    ASSERT_TRUE(RegSetValueExA(hKey, "Text", text));
    ASSERT_TRUE(RegSetValueExA(hKey, "Bytes", bytes));
    // Ten bytes are too few for the new contents. The call has to fail with both old values still
    // readable and no second file left beside registry.ini.
    FailWritesAfter(10);
    EXPECT_FALSE(RegSetValueExA(hKey, "Text", bytes));
    FailWritesAfter(std::nullopt);
    EXPECT_EQ(RegQueryValueExA(hKey, "Text"), text);
    EXPECT_EQ(RegQueryValueExA(hKey, "Bytes"), bytes);
    EXPECT_EQ(FindFiles(TempPath("config/delvmoor/*")), std::vector<std::string>{"registry.ini"});

    // A text without its closing quote, a lone quote, an escape with one digit and a line that
    // makes no sense: each gives no value, yet must not stop the next write.
    for (const char* szDamage : {"Text=text:\"cut", "Text=text:\"", "Text=bytes:\"%4\"", "\xFF\xFE=[="}) {
        WriteHostFile(TempPath("config/delvmoor/registry.ini"), std::string("[SOFTWARE\\Test]\n") + szDamage);
        EXPECT_FALSE(RegQueryValueExA(hKey, "Text")) << szDamage;
        EXPECT_TRUE(RegSetValueExA(hKey, "Text", text));
        EXPECT_EQ(RegQueryValueExA(hKey, "Text"), text);
    }
}

TEST(Resources, AreFoundByTypeAndIdAndRefusedWhenCutShort)
{
    const DialogTemplate dialog = {.nStyle = DS_SETFONT,
                                   .cy = 90,
                                   .aItems = {{.nId = 1, .sClass = "Slot", .sTitle = "ö"_l1, .x = -2},
                                              {.nId = 195, .nAtom = ATOM_Edit, .cy = 40}}};
    // The string and the dialog share the id 7, so only the type tells them apart, and an icon 7
    // is not found.
    UseResources({{RT_STRING, 7, {'o', 'd', 'd'}}, {RT_DIALOG, 7, EncodeDialog(dialog)}});
    EXPECT_EQ(LoadStringA(7), "odd");
    // The low 16 bits of 0x10007 are 7, so an id cut to 16 bits would wrongly find the string.
    EXPECT_EQ(LoadStringA(0x10007), "");
    EXPECT_FALSE(LoadIconA(7));

    const std::span<const U8> data = FindResourceA(RT_DIALOG, 7);
    const auto read = DecodeDialog(data);
    ASSERT_TRUE(read && read->aItems.size() == 2);
    EXPECT_EQ(read->aItems[0].sTitle, "ö"_l1);
    EXPECT_EQ(read->aItems[0].x, -2);
    EXPECT_EQ(read->aItems[1].nAtom, ATOM_Edit);
    EXPECT_EQ(read->aItems[1].cy, 40);
    // Every shorter piece of the template, from nothing to one byte less than the whole, has to be
    // refused.
    for (std::size_t nSize = 0; nSize < data.size(); ++nSize)
        EXPECT_FALSE(DecodeDialog(data.first(nSize))) << nSize;

    const std::vector<U8> aFile = EncodeResourceFile({{RT_STRING, 7, {1, 2, 3, 4}}});
    for (std::size_t nSize = 0; nSize < aFile.size(); ++nSize)
        EXPECT_TRUE(FindInResourceFile(std::span(aFile).first(nSize), RT_STRING, 7).empty()) << nSize;
}

} // namespace
