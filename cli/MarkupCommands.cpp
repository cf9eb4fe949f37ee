// strip and render: the markup routines and the preview renderer from the shell.

#include "app/QtDrawingSurface.h"
#include "cli/Commands.h"
#include "markup/Markup.h"
#include "markup/Preview.h"
#include "markup/RecordingSurface.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace velnor::cli
{

namespace
{

struct RenderOptions
{
  bool q3 = false;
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
      options.q3 = true;
    }
    else if (arg == "--ticks")
    {
      options.ticks = ParseInteger(value(), "--ticks");
      if (options.ticks < 0)
      {
        throw UsageError("--ticks cannot be negative");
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
      options.png = value();
    }
    else
    {
      TakeOperand(args, i, text, "render", "TEXT");
    }
  }
  options.text = RequireOperand(text, "render", "TEXT");
  return options;
}

// Writes the same frame through the Qt surface into a 545 x 25 image.
void SavePng(const Preview& state, const PreviewInputs& inputs, const std::string& path)
{
  int argc = 1;
  char name[] = "velnor-cli";
  char* argv[] = {name, nullptr};
  if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr)
  {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QGuiApplication app(argc, argv);
  QImage image(545, 25, QImage::Format_RGB32);
  image.fill(QColor(160, 160, 160)); // the panel's bevel
  Preview preview = state;
  {
    QtDrawingSurface surface(image);
    preview.DrawPreview(surface, inputs);
  }
  if (!image.save(QString::fromLocal8Bit(path.c_str()), "PNG"))
  {
    throw std::runtime_error("cannot write " + path);
  }
}

} // namespace

int RunStrip(const Arguments& args)
{
  if (args.size() != 1)
  {
    throw UsageError("strip takes one TEXT");
  }
  const std::string visible = StripTags(args[0]);
  std::fwrite(visible.data(), 1, visible.size(), stdout);
  std::fputc('\n', stdout);
  return 0;
}

int RunRender(const Arguments& args)
{
  const RenderOptions options = ParseRender(args);
  const PreviewInputs inputs{options.text, options.q3, static_cast<int>(options.back),
                             options.fade1, options.fade2};
  Preview preview;
  preview.BackColor = options.backColor;
  for (long long tick = 0; tick < options.ticks; ++tick)
  {
    preview.AdvanceFlashPhases();
  }
  // The draw that the ticks end with; the phases stay where the ticks left them.
  const Preview beforeDraw = preview;
  RecordingSurface surface;
  preview.DrawPreview(surface, inputs);
  for (const DrawnCharacter& c : surface.characters)
  {
    std::fwrite(c.text.data(), 1, c.text.size(), stdout);
    std::printf("\t%d\t%d\t%d\t%d\n", c.x, c.fontColor, c.style.bold ? 1 : 0,
                c.style.italic ? 1 : 0);
  }
  std::printf("back\t%d\n", preview.BackColor);
  if (options.png)
  {
    SavePng(beforeDraw, inputs, *options.png);
  }
  return 0;
}

} // namespace velnor::cli
