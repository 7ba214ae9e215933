// Prints the game's figures of speed and size, one "name value" line each; see README.md.

#include "figures.h"

#include <filesystem>

int main()
{
    std::string sFolder = std::filesystem::temp_directory_path() / "delvmoor-bench-XXXXXX";
    Require(mkdtemp(sFolder.data()), "there is no folder for its files");
    setenv("XDG_CONFIG_HOME", sFolder.c_str(), 1);
    setenv("XDG_DATA_HOME", sFolder.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    MeasureColony(sFolder);
    MeasureProgram();
    std::filesystem::remove_all(sFolder);
}
