#pragma once

// The one seam for modal questions, the colour dialog and the error box, so
// that a test can answer them without showing anything.

#include <QString>

#include "app/widgets/GameCandidate.h"
#include "app/widgets/GradientChoice.h"
#include "markup/Markup.h"

#include <cstddef>
#include <optional>
#include <vector>

class QWidget;

namespace velnor
{

/// The answers to "Save changes to ...?".
enum class SaveAnswer
{
  Save,
  Discard,
  Cancel,
};

class Prompts
{
public:
  virtual ~Prompts() = default;

  /// A question before an edit would be dropped, with the buttons Save,
  /// Discard and Cancel, Save the default.
  virtual SaveAnswer AskSaveChanges(QWidget* parent, const QString& caption,
                                    const QString& question) = 0;

  /// A question with the buttons Yes and No; true for Yes.
  virtual bool AskYesNo(QWidget* parent, const QString& caption, const QString& question) = 0;

  /// A warning with the buttons Yes and No, No the default, so that Enter
  /// does not take the risk; true for Yes.
  virtual bool AskYesNoDefaultNo(QWidget* parent, const QString& caption,
                                 const QString& question) = 0;

  /// The list of the candidates, to pick one; the position of the one picked,
  /// or nothing when the user cancels. Unusable candidates cannot be picked.
  virtual std::optional<std::size_t>
  PickGameCandidate(QWidget* parent, const std::vector<GameCandidate>& candidates) = 0;

  /// The colour dialog opened on the initial colour; the chosen colour, or
  /// nothing when the user cancels.
  virtual std::optional<TColor> ChooseColour(QWidget* parent, TColor initial) = 0;

  /// A folder dialog with the caption, opened in the folder given (or where it
  /// likes when that is empty or not there); the folder chosen, or nothing when
  /// the user cancels.
  virtual std::optional<QString> ChooseFolder(QWidget* parent, const QString& caption,
                                              const QString& start) = 0;

  /// A line of text to edit, with the caption and the label above it, opened
  /// on the initial text; the text as left, or nothing when the user cancels.
  virtual std::optional<QString> AskText(QWidget* parent, const QString& caption,
                                         const QString& label, const QString& initial) = 0;

  /// The gradient dialog with what it offers; the choice made, or nothing when
  /// the user cancels.
  virtual std::optional<GradientChoice> ChooseGradient(QWidget* parent,
                                                       const GradientOffer& offer) = 0;

  /// The error box.
  virtual void ShowError(QWidget* parent, const QString& caption, const QString& message) = 0;
};

/// The real dialogs. Timers keep running while they are open.
class QtPrompts final : public Prompts
{
public:
  /// Question icon, Save, Discard and Cancel, Save the default; Escape cancels.
  SaveAnswer AskSaveChanges(QWidget* parent, const QString& caption,
                            const QString& question) override;

  /// Question icon, Yes and No, Yes the default.
  bool AskYesNo(QWidget* parent, const QString& caption, const QString& question) override;

  /// Warning icon, Yes and No, No the default.
  bool AskYesNoDefaultNo(QWidget* parent, const QString& caption, const QString& question) override;

  /// The FoundGamesDialog.
  std::optional<std::size_t>
  PickGameCandidate(QWidget* parent, const std::vector<GameCandidate>& candidates) override;

  /// Qt's own colour dialog with its custom colours, opened on the low 24 bits of
  /// the initial colour, or on black for the error value -1.
  std::optional<TColor> ChooseColour(QWidget* parent, TColor initial) override;

  /// The platform's own folder dialog, showing folders only.
  std::optional<QString> ChooseFolder(QWidget* parent, const QString& caption,
                                      const QString& start) override;

  /// Qt's input dialog for a line of text.
  std::optional<QString> AskText(QWidget* parent, const QString& caption, const QString& label,
                                 const QString& initial) override;

  /// The GradientDialog; its colour dialogs are these prompts' own.
  std::optional<GradientChoice> ChooseGradient(QWidget* parent,
                                               const GradientOffer& offer) override;

  void ShowError(QWidget* parent, const QString& caption, const QString& message) override;
};

} // namespace velnor
