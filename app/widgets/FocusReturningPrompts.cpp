/*
 * Wraps another set of prompts and restores the keyboard focus after each call. Every override
 * hands its arguments unchanged to m_inner inside a lambda, and Returning runs that lambda while a
 * FocusReturn object remembers the focused control. The answer passes through as it is; the focus
 * moves when that object is destroyed. The wrapped prompts are held by reference and must outlive
 * this object.
 */
#include "app/widgets/FocusReturningPrompts.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace velnor
{

namespace
{

// Gives the focus back to the control, once the dialog is gone.
class FocusReturn
{
public:
  // Reads the focus at construction, so the object must exist before the dialog opens and takes
  // it. No focused control gives null, and the destructor then does nothing.
  FocusReturn() : m_control(QApplication::focusWidget()) {}
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

  ~FocusReturn()
  {
    // The control may have gone with what the dialog did (a page rebuilt).
    if (m_control == nullptr || !m_control->isVisible())
    {
      return;
    }
    QWidget* window = m_control->window();
    // The window is activated first, since a control gets the keys only while its window is the
    // active one.
    window->activateWindow();
    m_control->setFocus(Qt::ActiveWindowFocusReason);
  }

private:
  // QPointer turns null when the widget is deleted, which the destructor relies on.
  QPointer<QWidget> m_control;
};

} // namespace

// The return type follows the lambda, so one template serves prompts with an answer and ShowError,
// which has none.
template <typename Dialog>
auto FocusReturningPrompts::Returning(Dialog dialog) -> decltype(dialog())
{
  // It needs a name: an unnamed temporary would be destroyed at the end of this statement, before
  // the dialog runs.
  const FocusReturn back;
  return dialog();
}

SaveAnswer FocusReturningPrompts::AskSaveChanges(QWidget* parent, const QString& caption,
                                                 const QString& question)
{
  // Capturing by reference is enough here and in the overrides below, because Returning runs the
  // lambda before it returns.
  return Returning([&] { return m_inner.AskSaveChanges(parent, caption, question); });
}

bool FocusReturningPrompts::AskYesNo(QWidget* parent, const QString& caption,
                                     const QString& question)
{
  return Returning([&] { return m_inner.AskYesNo(parent, caption, question); });
}

bool FocusReturningPrompts::AskYesNoDefaultNo(QWidget* parent, const QString& caption,
                                              const QString& question)
{
  return Returning([&] { return m_inner.AskYesNoDefaultNo(parent, caption, question); });
}

std::optional<std::size_t>
FocusReturningPrompts::PickGameCandidate(QWidget* parent,
                                         const std::vector<GameCandidate>& candidates)
{
  return Returning([&] { return m_inner.PickGameCandidate(parent, candidates); });
}

std::optional<TColor> FocusReturningPrompts::ChooseColour(QWidget* parent, TColor initial)
{
  return Returning([&] { return m_inner.ChooseColour(parent, initial); });
}

std::optional<QString> FocusReturningPrompts::ChooseFolder(QWidget* parent, const QString& caption,
                                                           const QString& start)
{
  return Returning([&] { return m_inner.ChooseFolder(parent, caption, start); });
}

std::optional<QString> FocusReturningPrompts::AskText(QWidget* parent, const QString& caption,
                                                      const QString& label, const QString& initial)
{
  return Returning([&] { return m_inner.AskText(parent, caption, label, initial); });
}

std::optional<GradientChoice> FocusReturningPrompts::ChooseGradient(QWidget* parent,
                                                                    const GradientOffer& offer)
{
  return Returning([&] { return m_inner.ChooseGradient(parent, offer); });
}

void FocusReturningPrompts::ShowError(QWidget* parent, const QString& caption,
                                      const QString& message)
{
  Returning([&] { m_inner.ShowError(parent, caption, message); });
}

} // namespace velnor
