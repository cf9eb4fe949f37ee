#include "games/Colours.h"

#include <array>

namespace velnor
{

namespace
{

// A colour written as the games' sources write it, 0xRRGGBB, as a TColor (red in the low byte).
constexpr TColor Rgb(std::uint32_t rrggbb)
{
  return static_cast<TColor>(((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16));
}

constexpr NamedColour Black{Rgb(0x000000), "black"};
constexpr NamedColour Red{Rgb(0xFF0000), "red"};
constexpr NamedColour Green{Rgb(0x00FF00), "green"};
constexpr NamedColour Yellow{Rgb(0xFFFF00), "yellow"};
constexpr NamedColour Blue{Rgb(0x0000FF), "blue"};
constexpr NamedColour Cyan{Rgb(0x00FFFF), "cyan"};
constexpr NamedColour Magenta{Rgb(0xFF00FF), "magenta"};
constexpr NamedColour White{Rgb(0xFFFFFF), "white"};

constexpr int WhiteNumber = 7;

constexpr std::array<NamedColour, 8> EightColours = {Black, Red,  Green,   Yellow,
                                                     Blue,  Cyan, Magenta, White};

constexpr std::array<NamedColour, 9> OpenArenaPalette = {
    Black, Red, Green, Yellow, Blue, Cyan, Magenta, White, {Rgb(0xFF6E00), "orange"}};

constexpr std::array<NamedColour, 10> UrbanTerrorPalette = {Black,
                                                            Red,
                                                            Green,
                                                            Yellow,
                                                            Blue,
                                                            Cyan,
                                                            Magenta,
                                                            White,
                                                            {Rgb(0xE04F21), "orange"},
                                                            {Rgb(0x4A4C30), "olive"}};

// By code: 0 to 9, then : ; < = > ? @, then A to O (a to o alike).
constexpr std::array<NamedColour, 32> ThirtyTwoColours = {{
    Black,
    Red,
    Green,
    Yellow,
    Blue,
    Cyan,
    Magenta,
    White,
    {Rgb(0xFF8000), "orange"},
    {Rgb(0x808080), "grey"},
    {Rgb(0xBFBFBF), "light grey"},
    {Rgb(0xBFBFBF), "light grey"},
    {Rgb(0x008000), "dark green"},
    {Rgb(0x808000), "olive"},
    {Rgb(0x000080), "navy"},
    {Rgb(0x800000), "maroon"},
    {Rgb(0x804000), "brown"},
    {Rgb(0xFF991A), "light orange"},
    {Rgb(0x008080), "teal"},
    {Rgb(0x800080), "purple"},
    {Rgb(0x0080FF), "azure"},
    {Rgb(0x8000FF), "violet"},
    {Rgb(0x3399CC), "steel blue"},
    {Rgb(0xCCFFCC), "pale green"},
    {Rgb(0x006633), "forest green"},
    {Rgb(0xFF0033), "crimson"},
    {Rgb(0xB21A1A), "dark red"},
    {Rgb(0x993300), "rust"},
    {Rgb(0xCC9933), "ochre"},
    {Rgb(0x999933), "khaki"},
    {Rgb(0xFFFFBF), "cream"},
    {Rgb(0xFFFF80), "light yellow"},
}};

constexpr unsigned char Caret = '^';

// (byte - '0') within a palette of a power-of-two size; the same for signed
// and unsigned bytes, as the masks keep only low bits.
constexpr int Masked(unsigned char byte, int mask)
{
  return (static_cast<int>(byte) - '0') & mask;
}

bool IsDigit(unsigned char byte)
{
  return byte >= '0' && byte <= '9';
}

bool IsLetter(unsigned char byte)
{
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

int IdNumber(unsigned char byte)
{
  return byte == Caret ? -1 : Masked(byte, 7);
}

int IoQuake3Number(unsigned char byte)
{
  return IsDigit(byte) || IsLetter(byte) ? Masked(byte, 7) : -1;
}

int OpenArenaNumber(unsigned char byte)
{
  return byte >= '0' && byte <= '8' ? byte - '0' : -1;
}

// ^* goes back to the base colour of the text, white for a name.
int EnemyTerritoryNumber(unsigned char byte)
{
  if (byte == '*')
  {
    return WhiteNumber;
  }
  return byte == Caret ? -1 : Masked(byte, 31);
}

// A blank after the caret makes no code: the test wants a printable byte
// that is not a blank.
int EtLegacyNumber(unsigned char byte)
{
  if (byte == '*')
  {
    return WhiteNumber;
  }
  const bool printable = byte > 0x20 && byte < 0x7F;
  return byte != Caret && (printable || byte >= 0x80) ? Masked(byte, 31) : -1;
}

int UrbanTerrorNumber(unsigned char byte)
{
  return IsDigit(byte) ? byte - '0' : -1;
}

} // namespace

const ColourCodes Quake3Colours{EightColours, IdNumber, "0123456789", WhiteNumber};
const ColourCodes IoQuake3Colours{EightColours, IoQuake3Number, "0123456789", WhiteNumber};
const ColourCodes OpenArenaColours{OpenArenaPalette, OpenArenaNumber, "012345678", WhiteNumber};
// Colour 11 is offered as ^[ rather than ^;, which means the same: a name
// holding a ; never leaves the player's engine.
const ColourCodes EnemyTerritoryColours{ThirtyTwoColours, EnemyTerritoryNumber,
                                        "0123456789:[<=>?@ABCDEFGHIJKLMNO", WhiteNumber};
const ColourCodes EtLegacyColours{ThirtyTwoColours, EtLegacyNumber,
                                  "0123456789:[<=>?@ABCDEFGHIJKLMNO", WhiteNumber, true};
const ColourCodes UrbanTerrorColours{UrbanTerrorPalette, UrbanTerrorNumber, "0123456789",
                                     WhiteNumber};

} // namespace velnor
