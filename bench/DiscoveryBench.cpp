// Discovery of a whole home: native and Flatpak Steam with three more
// libraries, the five games on Steam spread over them, a Proton prefix for
// every game's app with a system.reg of the size Proton makes (about 2 MB), the
// home folders of the native Serious Sam port, ioquake3, iortcw, OpenArena,
// Enemy Territory (with a profile), ET: Legacy, Urban Terror and World of Padman,
// and Debian's OpenArena in a system data folder. Budget: well under a second
// for the whole home; we hold it to 100 ms (about 30 ms of CPU time when
// measured, most of it going through the five registries).

#include "settings/Discovery.h"
#include "settings/HomePlaces.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using velnor::test::TempDir;

const char* const AppIds[] = {"41050", "41060", "2200", "2350", "9010"};
const char* const AppFolders[] = {
  "Serious Sam Classic The First Encounter/Players/",
  "Serious Sam Classic The Second Encounter/Players/",
  "Quake 3 Arena/baseq3/",
  "Quake 3 Arena/missionpack/",
  "Return to Castle Wolfenstein/main/",
};

// A prefix's registry: thousands of class keys like Proton's, and one
// installer's key near the end.
std::string ProtonRegistry()
{
  std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";
  for (int i = 0; i < 16000; ++i)
  {
    text += "[Software\\\\Classes\\\\CLSID\\\\{" + std::to_string(10000000 + i) +
            "-0000-0000-C000-000000000046}\\\\InprocServer32] 1700000000\n#time=1d9c8b7a6f5e4d3\n"
            "@=\"C:\\\\windows\\\\system32\\\\ole32.dll\"\n\"ThreadingModel\"=\"Both\"\n\n";
  }
  return text + "[Software\\\\Wow6432Node\\\\Croteam\\\\SeriousSam] 1700000000\n"
                "\"Path\"=\"C:\\\\Games\\\\Serious Sam\"\n";
}

struct Home
{
  TempDir dir;
  velnor::HomePlaces places;

  Home()
  {
    const fs::path home = dir.path() / "home";
    places.home = home.string();
    places.configHome = (home / ".config").string();
    places.dataHome = (home / ".local/share").string();
    const std::vector<fs::path> steams = {home / ".local/share/Steam",
                                          home / ".var/app/com.valvesoftware.Steam/.local/share/Steam"};
    for (const fs::path& steam : steams)
    {
      places.steamFolders.push_back(steam.string());
    }
    const std::vector<fs::path> libraries = {steams[0], dir.path() / "mnt/a", dir.path() / "mnt/b",
                                             steams[1], dir.path() / "mnt/c"};
    std::string list = "\"libraryfolders\"\n{\n";
    for (std::size_t i = 0; i < libraries.size(); ++i)
    {
      list += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + libraries[i].string() +
              "\"\n\t}\n";
      fs::create_directories(libraries[i] / "steamapps/common");
      fs::create_directories(libraries[i] / "steamapps" / AppFolders[i]);
      const fs::path prefix = libraries[i] / "steamapps/compatdata" / AppIds[i] / "pfx";
      fs::create_directories(prefix / "dosdevices");
      fs::create_directories(prefix / "drive_c/Games/Serious Sam");
      fs::create_symlink("../drive_c", prefix / "dosdevices/c:");
      velnor::test::WriteBytes(prefix / "system.reg", ProtonRegistry());
    }
    list += "}\n";
    for (const fs::path& steam : steams)
    {
      velnor::test::WriteBytes(steam / "steamapps/libraryfolders.vdf", list);
    }
    fs::create_directories(home / ".local/share/Serious-Engine/serioussam/Players");
    fs::create_directories(home / ".config/Quake3/baseq3");
    fs::create_directories(home / ".q3a/missionpack");
    fs::create_directories(home / ".wolf/main");
    fs::create_directories(home / ".openarena/baseoa");
    fs::create_directories(home / ".etwolf/etmain/profiles/Player");
    velnor::test::WriteBytes(home / ".etwolf/etmain/profiles/defaultprofile.dat", "\"Player\"");
    velnor::test::WriteBytes(home / ".etwolf/etmain/profiles/Player/etconfig.cfg", "seta name x\n");
    fs::create_directories(home / ".etlegacy/legacy");
    fs::create_directories(home / ".q3a/q3ut4");
    fs::create_directories(home / ".local/share/worldofpadman/wop");
    places.systemData.push_back((dir.path() / "usr/share").string());
    fs::create_directories(dir.path() / "usr/share/games/openarena/baseoa");
  }
};

void DiscoverAWholeHome(benchmark::State& state)
{
  const Home home;
  std::size_t found = 0;
  for (auto _ : state)
  {
    const velnor::Discovery discovery = velnor::DiscoverGames(home.places);
    found = discovery.found.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(DiscoverAWholeHome)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
