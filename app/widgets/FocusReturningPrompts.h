#pragma once

// The window's prompts: each question or dialog of the prompts it wraps, after
// which the keyboard focus goes back to the control that had it, its window
// active again. A window manager would do that for a dialog it placed; without
// one nobody does, and the keys typed next would go astray.

#include "app/widgets/Prompts.h"

namespace velnor
{

class FocusReturningPrompts final : public Prompts
{
public:
  explicit FocusReturningPrompts(Prompts& inner) : m_inner(inner) {}

  SaveAnswer AskSaveChanges(QWidget* parent, const QString& caption,
                            const QString& question) override;
  bool AskYesNo(QWidget* parent, const QString& caption, const QString& question) override;
  bool AskYesNoDefaultNo(QWidget* parent, const QString& caption, const QString& question) override;
  std::optional<std::size_t>
  PickGameCandidate(QWidget* parent, const std::vector<GameCandidate>& candidates) override;
  std::optional<TColor> ChooseColour(QWidget* parent, TColor initial) override;
  std::optional<QString> ChooseFolder(QWidget* parent, const QString& caption,
                                      const QString& start) override;
  std::optional<QString> AskText(QWidget* parent, const QString& caption, const QString& label,
                                 const QString& initial) override;
  std::optional<GradientChoice> ChooseGradient(QWidget* parent,
                                               const GradientOffer& offer) override;
  void ShowError(QWidget* parent, const QString& caption, const QString& message) override;

private:
  /// Runs the dialog, then gives the focus back.
  template <typename Dialog> auto Returning(Dialog dialog) -> decltype(dialog());

  Prompts& m_inner;
};

} // namespace velnor
