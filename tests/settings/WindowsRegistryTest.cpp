// The registry of Windows itself, filled by reg add in either view as a 32-bit
// or a 64-bit installer would fill it. The values live below a key of the test's
// own, removed again after each test.

#include "settings/WindowsRegistry.h"

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velnor
{
namespace
{

enum class View
{
  Bits32,
  Native
};

class WindowsRegistryTest : public testing::Test
{
protected:
  // Below HKEY_LOCAL_MACHINE, where the games' installers write.
  const std::string m_key =
    std::string("Software\\VelnorTest\\") + testing::UnitTest::GetInstance()->current_test_info()->name();

  void TearDown() override
  {
    for (const char* view : {"/reg:32", "/reg:64"})
    {
      Reg({"delete", "HKLM\\" + m_key, "/f", view});
    }
  }

  test::Result Reg(const std::vector<std::string>& args) const
  {
    return test::RunProgram("reg", args, m_dir);
  }

  void Add(View view, const std::string& name, const std::string& type, const std::string& data) const
  {
    const test::Result result = Reg({"add", "HKLM\\" + m_key, "/v", name, "/t", type, "/d", data,
                                     "/f", view == View::Bits32 ? "/reg:32" : "/reg:64"});
    ASSERT_EQ(result.status, 0) << result.out << result.err;
  }

  std::string Read(const std::string& name) const
  {
    return WindowsRegistryReader().ReadRegistryString("\\" + m_key, name);
  }

private:
  test::TempDir m_dir;
};

TEST_F(WindowsRegistryTest, ReadsThe32BitViewFirstThenTheNativeOne)
{
  Add(View::Bits32, "Both", "REG_SZ", "C:\\Games\\32");
  Add(View::Native, "Both", "REG_SZ", "C:\\Games\\64");
  Add(View::Bits32, "Only32", "REG_SZ", "C:\\Games\\Only32");
  Add(View::Native, "OnlyNative", "REG_SZ", "C:\\Games\\OnlyNative");
  Add(View::Bits32, "Empty32", "REG_SZ", "");
  Add(View::Native, "Empty32", "REG_SZ", "C:\\Games\\Fallback");

  EXPECT_EQ(Read("Both"), "C:\\Games\\32");
  EXPECT_EQ(Read("Only32"), "C:\\Games\\Only32");
  EXPECT_EQ(Read("OnlyNative"), "C:\\Games\\OnlyNative");
  // An empty value counts as none: the other view is asked.
  EXPECT_EQ(Read("Empty32"), "C:\\Games\\Fallback");
  EXPECT_EQ(Read("Missing"), "");
  EXPECT_EQ(WindowsRegistryReader().ReadRegistryString("\\Software\\VelnorTest\\NoSuchKey", "Both"),
            "");
}

TEST_F(WindowsRegistryTest, GivesStringsAsStoredAndNothingForOtherTypes)
{
  Add(View::Bits32, "Expandable", "REG_EXPAND_SZ", "%ProgramFiles%\\Game");
  Add(View::Bits32, "Number", "REG_DWORD", "7");
  // Text outside every ANSI code page comes back as UTF-8.
  Add(View::Bits32, "Wide", "REG_SZ", "C:\\Spiele\\\xC3\xA9\xE2\x82\xAC\xE6\x97\xA5");

  EXPECT_EQ(Read("Expandable"), "%ProgramFiles%\\Game");
  EXPECT_EQ(Read("Number"), "");
  EXPECT_EQ(Read("Wide"), "C:\\Spiele\\\xC3\xA9\xE2\x82\xAC\xE6\x97\xA5");
}

} // namespace
} // namespace velnor
