#pragma once

// The window's dialogs answered by the test: questions, colour and folder
// choices come from queues filled beforehand, and whatever was shown is recorded. A question,
// colour request or candidate list the test did not expect, or a different
// question, fails the test; so does an expectation left unused when the object
// goes.

#include "app/widgets/Prompts.h"

#include <deque>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace velnor
{

/// Shows a candidate as its texts in failure messages.
inline void PrintTo(const GameCandidate& candidate, std::ostream* out)
{
  *out << '{' << candidate.game.toStdString() << " | " << candidate.path.toStdString() << " | "
       << candidate.source.toStdString() << (candidate.usable ? "}" : " | unusable}");
}

} // namespace velnor

namespace velnor::test
{

class ScriptedPrompts final : public Prompts
{
public:
  ~ScriptedPrompts() override;

  /// The next question must be this one; it is answered with answer (true: Yes).
  void ExpectQuestion(QString question, bool answer);

  /// The next question must be "Save changes to <files>?"; it is answered with answer.
  void ExpectSaveChanges(const QString& files, SaveAnswer answer);

  /// While each question or dialog is "open", a window of its own holds the
  /// keyboard focus, as a real dialog does; it is gone when the answer comes.
  bool takesFocus = false;

  /// The next colour request is answered with answer (nothing: cancelled).
  void ExpectColour(std::optional<TColor> answer);

  /// The next candidate list is answered with the position picked (nothing: cancelled).
  void ExpectPick(std::optional<std::size_t> answer);

  /// The next folder dialog is answered with the folder (nothing: cancelled).
  void ExpectFolder(std::optional<QString> answer);

  /// The next text to edit is answered with the text (nothing: cancelled).
  void ExpectText(std::optional<QString> answer);

  /// The next gradient dialog is answered with the choice (nothing: cancelled).
  void ExpectGradient(std::optional<GradientChoice> answer);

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

  /// Every question asked, with its caption, in order.
  std::vector<QString> questions;
  std::vector<QString> questionCaptions;
  /// For each Yes/No question, whether No was its default.
  std::vector<bool> questionsNoByDefault;
  /// Every candidate list shown, in order.
  std::vector<std::vector<GameCandidate>> candidateLists;
  /// The colour each colour request opened on.
  std::vector<TColor> colourPresets;
  /// Each folder dialog shown: its caption and the folder it opened in.
  std::vector<std::pair<QString, QString>> folderDialogs;
  /// Each text asked for: its label and the text it opened on.
  std::vector<std::pair<QString, QString>> textsAsked;
  /// Each gradient dialog's offer, and what it showed of the choice it was answered with.
  std::vector<GradientOffer> gradientOffers;
  std::vector<GradientShown> gradientsShown;
  /// Every error shown, with its caption.
  std::vector<QString> errors;
  std::vector<QString> errorCaptions;

private:
  struct Question
  {
    QString text;
    bool answer;
    std::optional<SaveAnswer> save; // a Save / Discard / Cancel question
  };
  /// The expected question, checked against the one asked and of its kind.
  Question Next(const QString& caption, const QString& question, bool saveQuestion);
  bool Answer(const QString& caption, const QString& question, bool noByDefault);
  /// Shows a window that takes the focus while a dialog is "open", when asked to.
  void TakeFocus();

  std::deque<Question> m_questions;
  std::deque<std::optional<TColor>> m_colours;
  std::deque<std::optional<std::size_t>> m_picks;
  std::deque<std::optional<QString>> m_folders;
  std::deque<std::optional<QString>> m_texts;
  std::deque<std::optional<GradientChoice>> m_gradients;
};

} // namespace velnor::test
