// Until the main window exists: a small window that animates the preview of a
// sample name, so the renderer can be looked at.

#include "app/CodePage.h"
#include "app/QtDrawingSurface.h"
#include "markup/Preview.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace
{

class PreviewStrip : public QWidget
{
public:
  explicit PreviewStrip(QWidget* parent) : QWidget(parent) { setFixedSize(545, 25); }
  QImage frame{545, 25, QImage::Format_RGB32};

protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, frame); }
};

} // namespace

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Velnor v1.4");
  auto* layout = new QVBoxLayout(&window);
  auto* edit = new QLineEdit(&window);
  edit->setText("^cff0000Red ^b^c00ff00Bold^B ^f5^c4080ffFlash^F ^a60Faded^A ^iItalic^r End");
  auto* strip = new PreviewStrip(&window);
  layout->addWidget(edit);
  layout->addWidget(strip);

  velnor::Preview preview;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const std::string text = velnor::QStringToBytes(edit->text());
    velnor::QtDrawingSurface surface(strip->frame);
    preview.TimerTimer(surface, {text, false, 3, 20480, 0x602000});
    strip->update();
  });
  timer.start(50);
  window.show();
  return app.exec();
}
