/*
 * Turns each modal dialog into a plain answer: the method builds the dialog, waits for it to close
 * and translates the outcome. Cancelling becomes SaveAnswer::Cancel, false or an empty optional,
 * so callers need no dialog codes. The object keeps no state between calls, and it passes itself
 * to the gradient dialog for the questions asked from there.
 */
#include "app/widgets/Prompts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "app/widgets/ColourValue.h"
#include "app/widgets/FoundGamesDialog.h"
#include "app/widgets/GradientDialog.h"

namespace velnor
{

SaveAnswer QtPrompts::AskSaveChanges(QWidget* parent, const QString& caption,
                                     const QString& question)
{
  QMessageBox box(QMessageBox::Question, caption, question,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec())
  {
  case QMessageBox::Save:
    return SaveAnswer::Save;
  case QMessageBox::Discard:
    return SaveAnswer::Discard;
  // Any result other than Save or Discard counts as Cancel, Escape included, so an edit is dropped
  // only on an explicit Discard.
  default:
    return SaveAnswer::Cancel;
  }
}

bool QtPrompts::AskYesNo(QWidget* parent, const QString& caption, const QString& question)
{
  QMessageBox box(QMessageBox::Question, caption, question, QMessageBox::Yes | QMessageBox::No,
                  parent);
  box.setDefaultButton(QMessageBox::Yes);
  // Only the Yes button gives true; dismissing the box counts as No.
  return box.exec() == QMessageBox::Yes;
}

bool QtPrompts::AskYesNoDefaultNo(QWidget* parent, const QString& caption, const QString& question)
{
  QMessageBox box(QMessageBox::Warning, caption, question, QMessageBox::Yes | QMessageBox::No,
                  parent);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::size_t>
QtPrompts::PickGameCandidate(QWidget* parent, const std::vector<GameCandidate>& candidates)
{
  FoundGamesDialog dialog(candidates, parent);
  if (dialog.exec() != QDialog::Accepted)
  {
    return std::nullopt;
  }
  // The dialog is a local object, so its answer is read here, after acceptance and before it is
  // destroyed.
  return dialog.Picked();
}

std::optional<TColor> QtPrompts::ChooseColour(QWidget* parent, TColor initial)
{
  QColorDialog dialog(parent);
  // The platform's own dialog might stop the event loop, and with it the preview.
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  // The error value is tested before the conversion, since -1 has all of its low 24 bits set and
  // would otherwise pass for white.
  dialog.setCurrentColor(initial == -1 ? QColor(Qt::black) : widgets::QColorOf(initial));
  if (dialog.exec() != QDialog::Accepted)
  {
    return std::nullopt;
  }
  // selectedColor holds the colour confirmed with OK, whereas currentColor also follows the user's
  // tries.
  return widgets::TColorOf(dialog.selectedColor());
}

std::optional<QString> QtPrompts::ChooseFolder(QWidget* parent, const QString& caption,
                                               const QString& start)
{
  const QString chosen = QFileDialog::getExistingDirectory(parent, caption, start);
  // The static call reports a cancel as an empty string, which is turned into no value here.
  if (chosen.isEmpty())
  {
    return std::nullopt;
  }
  return chosen;
}

std::optional<QString> QtPrompts::AskText(QWidget* parent, const QString& caption,
                                          const QString& label, const QString& initial)
{
  bool accepted = false;
  const QString text =
      QInputDialog::getText(parent, caption, label, QLineEdit::Normal, initial, &accepted);
  // The flag tells a cancel from an accepted empty line, since the text is empty in both cases. An
  // accepted empty text is returned as a value.
  if (!accepted)
  {
    return std::nullopt;
  }
  return text;
}

std::optional<GradientChoice> QtPrompts::ChooseGradient(QWidget* parent, const GradientOffer& offer)
{
  // Passing *this lets the dialog ask its own questions through the same prompts; the reference is
  // needed only while this call runs.
  GradientDialog dialog(offer, *this, parent);
  if (dialog.exec() != QDialog::Accepted)
  {
    return std::nullopt;
  }
  return dialog.Choice();
}

void QtPrompts::ShowError(QWidget* parent, const QString& caption, const QString& message)
{
  QMessageBox::critical(parent, caption, message);
}

} // namespace velnor
