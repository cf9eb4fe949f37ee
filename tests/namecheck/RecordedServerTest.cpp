// What the real OpenArena server announced for names its client sent from
// configs velnor-cli wrote (recorded by scripts/game-test.sh), against what the
// check says others see. The server gave the client the number 0.

#include "namecheck/NameCheck.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace velnor
{
namespace
{

// The recorded field with each \xNN turned into its byte.
std::string Unescaped(const std::string& field)
{
  std::string bytes;
  for (std::size_t i = 0; i < field.size(); ++i)
  {
    if (field.compare(i, 2, "\\x") == 0 && i + 3 < field.size())
    {
      bytes += static_cast<char>(std::stoi(field.substr(i + 2, 2), nullptr, 16));
      i += 3;
    }
    else
    {
      bytes += field[i];
    }
  }
  return bytes;
}

TEST(RecordedServer, OpenArenaAnnouncedWhatTheCheckSaysOthersSee)
{
  std::ifstream table(VELNOR_RECORDED_NAMES);
  ASSERT_TRUE(table) << VELNOR_RECORDED_NAMES;
  int names = 0;
  for (std::string line; std::getline(table, line);)
  {
    if (line.empty() || line[0] == '#')
    {
      continue;
    }
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const std::string name = Unescaped(line.substr(0, tab));
    const std::string announced = Unescaped(line.substr(tab + 1));
    std::string predicted = CheckName(Game::OpenArena, name).shown;
    const std::size_t number = predicted.find("<n>");
    if (number != std::string::npos)
    {
      predicted.replace(number, 3, "0");
    }
    EXPECT_EQ(predicted, announced) << line;
    ++names;
  }
  EXPECT_GE(names, 12);
}

} // namespace
} // namespace velnor
