#include "tests/support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace velnor::test
{

ScriptedPrompts::~ScriptedPrompts()
{
  for (const Question& question : m_questions)
  {
    ADD_FAILURE() << "expected question never asked: " << question.text.toStdString();
  }
  if (!m_colours.empty())
  {
    ADD_FAILURE() << m_colours.size() << " expected colour request(s) never made";
  }
  if (!m_picks.empty())
  {
    ADD_FAILURE() << m_picks.size() << " expected candidate list(s) never shown";
  }
}

void ScriptedPrompts::ExpectQuestion(QString question, bool answer)
{
  m_questions.push_back({std::move(question), answer});
}

void ScriptedPrompts::ExpectColour(std::optional<TColor> answer)
{
  m_colours.push_back(answer);
}

void ScriptedPrompts::ExpectPick(std::optional<std::size_t> answer)
{
  m_picks.push_back(answer);
}

bool ScriptedPrompts::AskYesNo(QWidget*, const QString& caption, const QString& question)
{
  return Answer(caption, question, false);
}

bool ScriptedPrompts::AskYesNoDefaultNo(QWidget*, const QString& caption,
                                        const QString& question)
{
  return Answer(caption, question, true);
}

std::optional<std::size_t> ScriptedPrompts::PickGameCandidate(
  QWidget*, const std::vector<GameCandidate>& candidates)
{
  candidateLists.push_back(candidates);
  if (m_picks.empty())
  {
    ADD_FAILURE() << "unexpected candidate list of " << candidates.size() << " row(s)";
    return std::nullopt;
  }
  const std::optional<std::size_t> answer = m_picks.front();
  m_picks.pop_front();
  return answer;
}

bool ScriptedPrompts::Answer(const QString& caption, const QString& question, bool noByDefault)
{
  questions.push_back(question);
  questionCaptions.push_back(caption);
  questionsNoByDefault.push_back(noByDefault);
  if (m_questions.empty())
  {
    ADD_FAILURE() << "unexpected question: " << question.toStdString();
    return false;
  }
  const Question expected = m_questions.front();
  m_questions.pop_front();
  EXPECT_EQ(expected.text.toStdString(), question.toStdString()) << "a different question came";
  return expected.answer;
}

std::optional<TColor> ScriptedPrompts::ChooseColour(QWidget*, TColor initial)
{
  colourPresets.push_back(initial);
  if (m_colours.empty())
  {
    ADD_FAILURE() << "unexpected colour request, opened on " << initial;
    return std::nullopt;
  }
  const std::optional<TColor> answer = m_colours.front();
  m_colours.pop_front();
  return answer;
}

void ScriptedPrompts::ShowError(QWidget*, const QString& caption, const QString& message)
{
  errorCaptions.push_back(caption);
  errors.push_back(message);
}

} // namespace velnor::test
