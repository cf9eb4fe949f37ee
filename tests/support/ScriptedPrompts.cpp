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
}

void ScriptedPrompts::ExpectQuestion(QString question, bool answer)
{
  m_questions.push_back({std::move(question), answer});
}

void ScriptedPrompts::ExpectColour(std::optional<TColor> answer)
{
  m_colours.push_back(answer);
}

bool ScriptedPrompts::AskYesNo(QWidget*, const QString& caption, const QString& question)
{
  questions.push_back(question);
  questionCaptions.push_back(caption);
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
