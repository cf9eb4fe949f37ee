#pragma once

// The panel the preview is drawn on. Qt paints only inside paintEvent, so the
// renderer draws each frame into an image of the panel's size and then calls
// update(); the panel shows the image and paints its 1-pixel lowered bevel on
// the outermost pixels, which the renderer leaves alone.

#include <QFrame>
#include <QImage>

namespace velnor
{

class PreviewPanel : public QFrame
{
  Q_OBJECT

public:
  explicit PreviewPanel(QWidget* parent = nullptr);

  /// The image of the panel's full size (RGB32), made anew when the size
  /// changed, also while the panel is hidden.
  QImage& Frame();

protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void FitFrame();

  QImage m_frame;
};

} // namespace velnor
