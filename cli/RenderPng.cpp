#include "cli/RenderPng.h"

#include "app/QtDrawingSurface.h"

#include <QGuiApplication>
#include <QImage>

#include <stdexcept>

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
#endif
  QGuiApplication app(argc, argv);
  QImage image(545, 25, QImage::Format_RGB32);
  image.fill(QColor(160, 160, 160)); // the panel's bevel
  Preview preview = state;
  {
    QtDrawingSurface surface(image);
    preview.DrawPreview(surface, inputs);
  }
  // Paths are UTF-8 inside the program, on Windows as on Linux.
  if (!image.save(QString::fromUtf8(path), "PNG"))
  {
    throw std::runtime_error("cannot write " + path);
  }
}

} // namespace velnor::cli
