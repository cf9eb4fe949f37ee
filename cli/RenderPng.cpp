#include "cli/RenderPng.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "app/QtDrawingSurface.h"
#include "gamefiles/SafeFile.h"

#include <optional>
#include <stdexcept>
#include <string_view>

namespace velnor::cli
{

void SavePng(const Preview& state, const PreviewInputs& inputs, const std::string& path)
{
  int argc = 1;
  char name[] = "velnor-cli";
  char* argv[] = {name, nullptr};
#ifndef Q_OS_WIN
  // Without an X display there is no screen to start on; Windows always has one.
  if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
  {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Qt asks for the session's runtime folder; without one it warns and makes
  // runtime-<user> in the temporary folder, which would stay. A private one
  // serves for the image's moment and goes with it.
  std::optional<QTemporaryDir> runtime;
  if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
  {
    runtime.emplace();
    if (runtime->isValid())
    {
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
  }
#endif
  QGuiApplication app(argc, argv);
  QImage image(545, 25, QImage::Format_RGB32);
  image.fill(QColor(160, 160, 160)); // the panel's bevel
  Preview preview = state;
  {
    QtDrawingSurface surface(image);
    preview.DrawPreview(surface, inputs);
  }
  // The image is made in memory and written as every file of the program is,
  // so that a failed write leaves the file that was there.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG"))
  {
    throw std::runtime_error("cannot make the PNG image for " + path);
  }
  ReplaceFileAtomically(path,
                        std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

} // namespace velnor::cli
