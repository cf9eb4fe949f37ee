// The yardstick of the window's budgets: the smallest Qt Widgets program that
// repaints a strip of text every 50 ms, as the preview does.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace
{

class Strip : public QWidget
{
protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 80, 0));
    painter.drawText(3, 15, QString("tick %1").arg(++m_ticks));
  }

private:
  int m_ticks = 0;
};

} // namespace

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
  Strip window;
  window.setWindowTitle("Minimal Qt window");
  window.resize(559, 570);
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, &window, [&window] { window.update(); });
  timer.start(50);
  window.show();
  return QApplication::exec();
}
