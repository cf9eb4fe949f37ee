// The window's size and place on the screen: a minimum that the screen holds,
// the first size and place, and the place kept in the settings.

#include "app/FormVelnor.h"

#include "app/widgets/PageControl.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

namespace velnor
{

namespace
{

// The window's minimum height at most: a 1920 x 1080 screen at 150 % leaves
// about 650 logical pixels under a title bar and a panel.
constexpr int MostMinimumHeight = 640;

// A page gets at least the room of a few lines, which it scrolls through.
constexpr int LeastPageHeight = 60;

bool FitsAScreen(const QRect& frame)
{
  const QList<QScreen*> screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(), [&frame](const QScreen* screen)
                     { return screen->availableGeometry().contains(frame); });
}

} // namespace

QMargins FormVelnor::FrameMargins() const
{
  const QWindow* handle = windowHandle();
  if (handle != nullptr && isVisible() && !handle->frameMargins().isNull())
  {
    return handle->frameMargins();
  }
  return {0, TitleBarAllowance, 0, 0};
}

QRect FormVelnor::Room() const
{
  return screen()->availableGeometry() - FrameMargins();
}

void FormVelnor::FitToScreen()
{
  // What the window needs besides the pages, which take the rest of the
  // height allowed and scroll when they need more.
  PageMenu->SetPageHeightCap(0);
  const int besidePages = layout()->totalMinimumSize().height();
  const int allowed = std::min(MostMinimumHeight, Room().height());
  PageMenu->SetPageHeightCap(std::max(LeastPageHeight, allowed - besidePages));
  // The minimum size follows at once, not when the layout next runs.
  layout()->activate();
}

void FormVelnor::PlaceWindow(const std::optional<WindowPlace>& saved)
{
  if (saved)
  {
    const QRect place(saved->left, saved->top, saved->width, saved->height);
    const QRect whole(place.topLeft(), place.size().expandedTo(minimumSize()));
    // A place on a screen that is gone, or on a smaller one, is not used. The
    // frame is not known yet: once shown, the window is kept on the screen.
    if (FitsAScreen(whole))
    {
      setGeometry(whole);
      FitToScreen();
      setWindowState(saved->maximized ? Qt::WindowMaximized : Qt::WindowNoState);
      return;
    }
  }
  const QRect room = Room();
  const QSize size = sizeHint().boundedTo(room.size()).expandedTo(minimumSize());
  QRect first(QPoint(), size);
  first.moveCenter(room.center());
  // A window larger than the screen shows its top left.
  first.moveTopLeft({std::max(first.left(), room.left()), std::max(first.top(), room.top())});
  setGeometry(first);
}

WindowPlace FormVelnor::Place() const
{
  const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
  return {normal.left(), normal.top(), normal.width(), normal.height(), isMaximized()};
}

void FormVelnor::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  if (event->spontaneous() || m_shownBefore)
  {
    return;
  }
  m_shownBefore = true;
  // The frame is known now, and the window may go to another screen later.
  connect(windowHandle(), &QWindow::screenChanged, this, [this] { FitToScreen(); });
  FitToScreen();
  KeepOnScreen();
}

void FormVelnor::KeepOnScreen()
{
  const QRect available = screen()->availableGeometry();
  if (isMaximized() || available.contains(frameGeometry()))
  {
    return;
  }
  resize(size().boundedTo(Room().size()).expandedTo(minimumSize()));
  const QRect frame = frameGeometry();
  const auto within = [](int start, int length, int first, int last)
  { return std::max(first, std::min(start, last - length + 1)); };
  move(within(frame.left(), frame.width(), available.left(), available.right()),
       within(frame.top(), frame.height(), available.top(), available.bottom()));
}

} // namespace velnor
