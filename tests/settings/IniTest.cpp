/*
 * Checks how INI text is parsed, read and changed in memory, mostly through tables in which a row
 * states one rule and its exact result. Reading goes from the text through an IniFile to an
 * optional string, so a key that is absent stays distinct from one with an empty value. The typed
 * reads replace what they cannot use with the caller's default. Writing edits the loaded lines,
 * and Bytes gives back the whole text, so a row also pins down the lines that the write had no
 * business with.
 */
#include "settings/Ini.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace velnor
{
namespace
{

// No value in expected means the text is refused as a whole: the 12 in front of "12a" is not kept.
struct IntegerCase
{
  const char* name;
  const char* text;
  std::optional<std::int32_t> expected;
};

TEST(ParseIniInteger, ReadsDecimalAndBothHexForms)
{
  // Hex digits count modulo 2^32 and are then read as signed: $100000001 is 2^32 + 1 and leaves 1,
  // $FFFFFFFF leaves -1. Decimal text does not wrap, so 2147483648, one above the largest int32,
  // is refused. The sign goes before the prefix: -0x10 is -16, while 0x-1 is no number.
  const IntegerCase cases[] = {
    {"decimal",           "20480",       20480},
    {"plus sign",         "+7",          7},
    {"minus sign",        "-1",          -1},
    {"dollar hex",        "$FF",         255},
    {"0x hex",            "0xFF",        255},
    {"0X hex mixed case", "0XfF",        255},
    {"negative hex",      "-0x10",       -16},
    {"hex wraps to -1",   "$FFFFFFFF",   -1},
    {"hex wraps mod 2^32","$100000001",  1},
    {"int32 max",         "2147483647",  std::numeric_limits<std::int32_t>::max()},
    {"int32 min",         "-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"above int32",       "2147483648",  std::nullopt},
    {"below int32",       "-2147483649", std::nullopt},
    {"word",              "red",         std::nullopt},
    {"no",                "no",          std::nullopt},
    {"empty",             "",            std::nullopt},
    {"sign alone",        "-",           std::nullopt},
    {"prefix alone",      "0x",          std::nullopt},
    {"dollar alone",      "$",           std::nullopt},
    {"trailing letter",   "12a",         std::nullopt},
    {"inner blank",       "1 2",         std::nullopt},
    {"leading blank",     " 12",         std::nullopt},
    {"exponent",          "1e3",         std::nullopt},
    {"sign after prefix", "0x-1",        std::nullopt},
  };
  for (const IntegerCase& c : cases)
  {
    EXPECT_EQ(ParseIniInteger(c.text), c.expected) << c.name;
  }
}

struct ReadCase
{
  const char* name;
  const char* file;
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

TEST(IniFile, ReadsAsTheProfileFunctionsDo)
{
  // Outer blanks go first, then one pair of matching quotes: a quoted value keeps its inner
  // blanks, and ""x"" loses just the outer pair. A second section of the same name is not
  // searched, so b below [e] stays unfound although the first [E] matches.
  const ReadCase cases[] = {
    {"case of both names",   "[Editor]\nKey=v\n",           "editor", "KEY", "v"},
    {"CR LF lines",          "[E]\r\nk=v\r\n",              "E", "k", "v"},
    {"no final line end",    "[E]\nk=v",                    "E", "k", "v"},
    {"first key wins",       "[E]\nk=1\nK=2\n",             "E", "k", "1"},
    {"first section only",   "[E]\na=1\n[e]\nb=2\n",        "E", "b", std::nullopt},
    {"other section",        "[F]\nk=1\n",                  "E", "k", std::nullopt},
    {"before any section",   "k=1\n[E]\n",                  "E", "k", std::nullopt},
    {"blanks trimmed",       "[ E ]\n  k \t= a b \t\n",     "E", "k", "a b"},
    {"double quotes",        "[E]\nk = \" a \" \n",         "E", "k", " a "},
    {"single quotes",        "[E]\nk='x'\n",                "E", "k", "x"},
    {"one pair only",        "[E]\nk=\"\"x\"\"\n",          "E", "k", "\"x\""},
    {"unmatched quotes",     "[E]\nk=\"x'\n",               "E", "k", "\"x'"},
    {"lone quote",           "[E]\nk=\"\n",                 "E", "k", "\""},
    {"empty quotes",         "[E]\nk=\"\"\n",               "E", "k", ""},
    {"empty value",          "[E]\nk=\n",                   "E", "k", ""},
    {"first equals splits",  "[E]\nk=a=b\n",                "E", "k", "a=b"},
    {"comment skipped",      "[E]\n;k=1\nk=2\n",            "E", "k", "2"},
    {"line without equals",  "[E]\nk\nk=2\n",               "E", "k", "2"},
    {"header without close", "[E\nk=1\n",                   "E", "k", "1"},
    {"bytes kept",           "[E]\nk=C:\\Spiele\\\xe4\n",   "E", "k", "C:\\Spiele\\\xe4"},
    {"byte-order mark",      "\xEF\xBB\xBF[E]\r\nk=v\r\n",  "E", "k", "v"},
    {"CR line ends",         "[E]\rj=1\rk=v\r",            "E", "k", "v"},
    {"mixed line ends",      "[E]\rj=1\r\nk=v\nl=2",        "E", "k", "v"},
  };
  for (const ReadCase& c : cases)
  {
    EXPECT_EQ(IniFile(c.file).ReadString(c.section, c.key), c.expected) << c.name;
  }
}

TEST(IniFile, NumbersAndBooleansFallBackToTheirDefault)
{
  // The word "no" is read with both defaults, because a single check could not tell a fallback
  // from a word understood as false. A number other than 0, such as 2, counts as true.
  const IniFile ini("[E]\nhex=$FF\nred=red\nempty=\ntwo=2\nzero=0\nno=no\n");
  EXPECT_EQ(ini.ReadInteger("E", "hex", 7), 255);
  EXPECT_EQ(ini.ReadInteger("E", "red", 7), 7);
  EXPECT_EQ(ini.ReadInteger("E", "empty", 7), 7);
  EXPECT_EQ(ini.ReadInteger("E", "missing", 7), 7);
  EXPECT_TRUE(ini.ReadBool("E", "two", false));
  EXPECT_FALSE(ini.ReadBool("E", "zero", true));
  EXPECT_TRUE(ini.ReadBool("E", "no", true));
  EXPECT_FALSE(ini.ReadBool("E", "no", false));
}

struct WriteCase
{
  const char* name;
  const char* before;
  const char* key;
  const char* value;
  const char* after;
};

TEST(IniFile, WritesInPlaceAndKeepsEveryOtherLine)
{
  // Lines that are not written to still change their line ends to CR LF. A replaced line keeps the
  // file's spelling of the key but loses indent, blanks and quotes: '  K = "old" ' becomes
  // 'K=new'. A new key goes straight after the section's last key, ahead of the blank line and
  // comment that lead to the next section.
  const WriteCase cases[] = {
    {"empty file", "", "k", "v", "[E]\r\nk=v\r\n"},
    {"replaced where it stands, spelt as in the file",
     "; c\n[e]\n  K = \"old\" \nz=1\n", "k", "new", "; c\r\n[e]\r\nK=new\r\nz=1\r\n"},
    {"only the first of two", "[E]\nk=1\nk=2\n", "k", "v", "[E]\r\nk=v\r\nk=2\r\n"},
    {"new key after the section's last key",
     "[E]\na=1\n\n; next\n[F]\nb=2\n", "c", "3",
     "[E]\r\na=1\r\nc=3\r\n\r\n; next\r\n[F]\r\nb=2\r\n"},
    {"new key in an empty section", "[E]\n[F]\n", "k", "v", "[E]\r\nk=v\r\n[F]\r\n"},
    {"new section at the end", "[F]\nb=2", "k", "v", "[F]\r\nb=2\r\n\r\n[E]\r\nk=v\r\n"},
    {"no second blank before a new section", "[F]\n\n", "k", "", "[F]\r\n\r\n[E]\r\nk=\r\n"},
    {"byte-order mark kept", "\xEF\xBB\xBF[E]\nk=1\n", "k", "2", "\xEF\xBB\xBF[E]\r\nk=2\r\n"},
    {"CR line ends become CR LF", "[E]\rk=1\rz=2", "k", "3", "[E]\r\nk=3\r\nz=2\r\n"},
  };
  for (const WriteCase& c : cases)
  {
    IniFile ini(c.before);
    ini.WriteString("E", c.key, c.value);
    EXPECT_EQ(ini.Bytes(), c.after) << c.name;
  }
}

TEST(IniFile, WritesNumbersInDecimalAndBooleansAsOneOrZero)
{
  // Starting from no text, the first write makes the section and the later ones append to it, so
  // the keys come out in the order of the calls.
  IniFile ini;
  ini.WriteInteger("E", "n", -20480);
  ini.WriteBool("E", "t", true);
  ini.WriteBool("E", "f", false);
  EXPECT_EQ(ini.Bytes(), "[E]\r\nn=-20480\r\nt=1\r\nf=0\r\n");
}

} // namespace
} // namespace velnor
