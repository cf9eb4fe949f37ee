#pragma once

// The window's dialogs answered by the test: questions and colour choices come
// from queues filled beforehand, and whatever was shown is recorded. A question
// or colour request the test did not expect, or a different question, fails the
// test; so does an expectation left unused when the object goes.

#include "app/widgets/Prompts.h"

#include <deque>
#include <optional>
#include <vector>

namespace velnor::test
{

class ScriptedPrompts final : public Prompts
{
public:
  ~ScriptedPrompts() override;

  /// The next question must be this one; it is answered with answer (true: Yes).
  void ExpectQuestion(QString question, bool answer);

  /// The next colour request is answered with answer (nothing: cancelled).
  void ExpectColour(std::optional<TColor> answer);

  bool AskYesNo(QWidget* parent, const QString& caption, const QString& question) override;
  std::optional<TColor> ChooseColour(QWidget* parent, TColor initial) override;
  void ShowError(QWidget* parent, const QString& caption, const QString& message) override;

  /// Every question asked, with its caption, in order.
  std::vector<QString> questions;
  std::vector<QString> questionCaptions;
  /// The colour each colour request opened on.
  std::vector<TColor> colourPresets;
  /// Every error shown, with its caption.
  std::vector<QString> errors;
  std::vector<QString> errorCaptions;

private:
  struct Question
  {
    QString text;
    bool answer;
  };
  std::deque<Question> m_questions;
  std::deque<std::optional<TColor>> m_colours;
};

} // namespace velnor::test
