// strip and render: the markup routines and the preview renderer from the shell.

#include "cli/Commands.h"
#include "cli/GameOption.h"
#include "games/Games.h"
#include "cli/TerminalText.h"
#include "gamefiles/SafeFile.h"
#include "markup/Markup.h"
#include "markup/Preview.h"
#include "markup/RecordingSurface.h"

#ifdef VELNOR_CLI_PNG
#include "cli/RenderPng.h"
#endif

#include <cstdio>
#include <optional>
#include <string>

namespace velnor::cli
{

namespace
{

// Ten million ticks take a few seconds; more only count the phases round again.
constexpr long long MaxTicks = 10'000'000;

struct RenderOptions
{
  TextForm form = TextForm::Characters;
  // The colour codes of the game the text is for; nullptr: Sam markup.
  const ColourCodes* q3Codes = nullptr;
  long long ticks = 0;
  long long back = 0;
  TColor fade1 = 20480;
  TColor fade2 = 20480;
  TColor backColor = 20480;
  std::optional<std::string> png;
  std::string text;
};

TColor ParseColour(const std::string& text, const std::string& what)
{
  const long long value = ParseInteger(text, what);
  if (value < INT32_MIN || value > UINT32_MAX)
  {
    throw UsageError(what + " is out of the range of a colour");
  }
  return static_cast<TColor>(static_cast<std::uint32_t>(value));
}

RenderOptions ParseRender(const Arguments& args)
{
  RenderOptions options;
  std::optional<std::string> text;
  for (std::size_t i = 0; i < args.size(); ++i)
  {
    const std::string& arg = args[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size())
      {
        throw UsageError(arg + " needs a value");
      }
      return args[++i];
    };
    if (arg == "--q3")
    {
      options.q3Codes = InfoOf(Game::Quake3Arena).colours;
    }
    else if (arg == "--game")
    {
      options.q3Codes = InfoOf(GameOfOption(value())).colours;
    }
    else if (arg == "--raw")
    {
      options.form = TextForm::Raw;
    }
    else if (arg == "--ticks")
    {
      options.ticks = ParseInteger(value(), "--ticks");
      if (options.ticks < 0 || options.ticks > MaxTicks)
      {
        throw UsageError("--ticks takes 0 to " + std::to_string(MaxTicks));
      }
    }
    else if (arg == "--back")
    {
      options.back = ParseInteger(value(), "--back");
      if (options.back < -1 || options.back > 10)
      {
        throw UsageError("--back takes an item index from -1 to 10");
      }
    }
    else if (arg == "--fade1")
    {
      options.fade1 = ParseColour(value(), "--fade1");
    }
    else if (arg == "--fade2")
    {
      options.fade2 = ParseColour(value(), "--fade2");
    }
    else if (arg == "--back-color")
    {
      options.backColor = ParseColour(value(), "--back-color");
    }
    else if (arg == "--png")
    {
#ifndef VELNOR_CLI_PNG
      throw UsageError("--png needs a velnor-cli built with Qt");
#endif
      options.png = value();
      // Before any drawing: a FIFO, a device or a read-only file is refused at once.
      CheckWriteTarget(*options.png);
    }
    else
    {
      TakeOperand(args, i, text, "render", "TEXT");
    }
  }
  options.text = TextArgument(RequireOperand(text, "render", "TEXT"), options.form);
  return options;
}

} // namespace

int RunStrip(const Arguments& args)
{
  // One argument is the text, whatever it reads; with more, "--" ends the
  // options, before a text such as "--raw".
  TextForm form = TextForm::Characters;
  std::optional<std::string> text;
  if (args.size() == 1)
  {
    text = args[0];
  }
  for (std::size_t i = 0; i < args.size() && args.size() > 1; ++i)
  {
    if (args[i] == "--raw" && form == TextForm::Characters)
    {
      form = TextForm::Raw;
    }
    else
    {
      TakeOperand(args, i, text, "strip", "TEXT");
    }
  }
  const std::string given = RequireOperand(text, "strip", "TEXT");
  const std::string visible = TerminalText(StripTags(TextArgument(given, form)), form);
  std::fwrite(visible.data(), 1, visible.size(), stdout);
  std::fputc('\n', stdout);
  return 0;
}

int RunRender(const Arguments& args)
{
  const RenderOptions options = ParseRender(args);
  const PreviewInputs inputs{options.text, options.q3Codes, static_cast<int>(options.back),
                             options.fade1, options.fade2};
  Preview preview;
  preview.BackColor = options.backColor;
  for (long long tick = 0; tick < options.ticks; ++tick)
  {
    preview.AdvanceFlashPhases();
  }
  // The draw that the ticks end with; the image draws the same frame from a
  // copy of the state.
#ifdef VELNOR_CLI_PNG
  if (options.png)
  {
    SavePng(preview, inputs, *options.png);
  }
#endif
  RecordingSurface surface;
  preview.DrawPreview(surface, inputs);
  for (const DrawnCharacter& c : surface.characters)
  {
    const std::string text = TerminalText(c.text, options.form);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::printf("\t%d\t%d\t%d\t%d\n", c.x, c.fontColor, c.style.bold ? 1 : 0,
                c.style.italic ? 1 : 0);
  }
  std::printf("back\t%d\n", preview.BackColor);
  return 0;
}

} // namespace velnor::cli
