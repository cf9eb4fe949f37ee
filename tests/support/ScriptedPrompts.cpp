/*
 * Plays the user for code that asks through Prompts. The Expect methods fill one queue for each
 * kind of dialog; a dialog call takes the focus if asked to, records what it was shown, then takes
 * the front entry of its queue as the answer. An empty queue fails the test and gives a cancelling
 * or No answer, so the code under test can carry on. Order counts within a queue but isn't checked
 * between queues, and the destructor reports what is left over.
 */
#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace velnor::test
{

// Failures are added here, so the object has to go while its test is still running for them to
// count against it.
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
  if (!m_folders.empty())
  {
    ADD_FAILURE() << m_folders.size() << " expected folder dialog(s) never shown";
  }
  if (!m_texts.empty())
  {
    ADD_FAILURE() << m_texts.size() << " expected text(s) never asked for";
  }
  if (!m_gradients.empty())
  {
    ADD_FAILURE() << m_gradients.size() << " expected gradient dialog(s) never shown";
  }
}

void ScriptedPrompts::ExpectQuestion(QString question, bool answer)
{
  m_questions.push_back({std::move(question), answer, std::nullopt});
}

void ScriptedPrompts::ExpectSaveChanges(const QString& files, SaveAnswer answer)
{
  // The files "a.ini" expect the text "Save changes to a.ini?". The false is only a filler: the
  // answer to such a question is read from save, and its presence marks the kind.
  m_questions.push_back({"Save changes to " + files + "?", false, answer});
}

void ScriptedPrompts::ExpectColour(std::optional<TColor> answer)
{
  m_colours.push_back(answer);
}

void ScriptedPrompts::ExpectPick(std::optional<std::size_t> answer)
{
  m_picks.push_back(answer);
}

void ScriptedPrompts::ExpectFolder(std::optional<QString> answer)
{
  m_folders.push_back(std::move(answer));
}

void ScriptedPrompts::ExpectText(std::optional<QString> answer)
{
  m_texts.push_back(std::move(answer));
}

void ScriptedPrompts::ExpectGradient(std::optional<GradientChoice> answer)
{
  m_gradients.push_back(std::move(answer));
}

// Lets a test check that the focus returns to the right widget after a dialog. It runs before the
// answer is taken, so the caller goes on with the focus already lost.
void ScriptedPrompts::TakeFocus()
{
  if (!takesFocus)
  {
    return;
  }
  // A window of its own with a box that has the focus, gone again at once:
  // what a dialog leaves behind when it closes.
  {
    // The inner block ends the dialog's life, and the box goes with it as its child.
    QWidget dialog;
    auto* box = new QLineEdit(&dialog);
    dialog.show();
    dialog.activateWindow();
    box->setFocus();
    // Showing and activating a window take effect through events, so these must be handled before
    // the focus can be checked.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), box) << "the dialog took the focus";
  }
  // The dialog's window is gone, and with it the focus, before the answer comes.
  QApplication::processEvents();
}

SaveAnswer ScriptedPrompts::AskSaveChanges(QWidget*, const QString& caption,
                                           const QString& question)
{
  TakeFocus();
  const Question expected = Next(caption, question, true);
  // Without a save answer, because the queue was empty or a Yes/No question was expected, Cancel
  // is returned.
  return expected.save.value_or(SaveAnswer::Cancel);
}

bool ScriptedPrompts::AskYesNo(QWidget*, const QString& caption, const QString& question)
{
  return Answer(caption, question, false);
}

bool ScriptedPrompts::AskYesNoDefaultNo(QWidget*, const QString& caption, const QString& question)
{
  return Answer(caption, question, true);
}

std::optional<std::size_t>
ScriptedPrompts::PickGameCandidate(QWidget*, const std::vector<GameCandidate>& candidates)
{
  TakeFocus();
  candidateLists.push_back(candidates);
  // An empty queue is not the same as a scripted cancel: the first fails the test, the second is
  // an entry holding nothing.
  if (m_picks.empty())
  {
    ADD_FAILURE() << "unexpected candidate list of " << candidates.size() << " row(s)";
    return std::nullopt;
  }
  // The position is returned as scripted, without a check against the number of candidates.
  const std::optional<std::size_t> answer = m_picks.front();
  m_picks.pop_front();
  return answer;
}

// Shared by all three kinds of question. The text and caption are recorded before any check, so
// even an unexpected question shows up in the lists.
ScriptedPrompts::Question ScriptedPrompts::Next(const QString& caption, const QString& question,
                                                bool saveQuestion)
{
  questions.push_back(question);
  questionCaptions.push_back(caption);
  if (m_questions.empty())
  {
    ADD_FAILURE() << "unexpected question: " << question.toStdString();
    return {question, false, std::nullopt};
  }
  const Question expected = m_questions.front();
  // The entry is used up even when the checks below fail, and its answer is still given. One wrong
  // text therefore doesn't shift the questions after it.
  m_questions.pop_front();
  EXPECT_EQ(expected.text.toStdString(), question.toStdString()) << "a different question came";
  EXPECT_EQ(expected.save.has_value(), saveQuestion) << "a question of another kind came";
  return expected;
}

bool ScriptedPrompts::Answer(const QString& caption, const QString& question, bool noByDefault)
{
  TakeFocus();
  // Only Yes/No questions add to this list, so its positions drift from those in questions once a
  // save question has been asked.
  questionsNoByDefault.push_back(noByDefault);
  return Next(caption, question, false).answer;
}

std::optional<TColor> ScriptedPrompts::ChooseColour(QWidget*, TColor initial)
{
  TakeFocus();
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

std::optional<QString> ScriptedPrompts::ChooseFolder(QWidget*, const QString& caption,
                                                     const QString& start)
{
  TakeFocus();
  folderDialogs.emplace_back(caption, start);
  if (m_folders.empty())
  {
    ADD_FAILURE() << "unexpected folder dialog: " << caption.toStdString();
    return std::nullopt;
  }
  // Read before pop_front destroys the entry. The flag keeps a cancelled dialog apart from an
  // answer that is an empty folder name.
  const bool cancelled = !m_folders.front().has_value();
  const QString folder = m_folders.front().value_or(QString());
  m_folders.pop_front();
  return cancelled ? std::nullopt : std::optional<QString>(folder);
}

std::optional<QString> ScriptedPrompts::AskText(QWidget*, const QString&, const QString& label,
                                                const QString& initial)
{
  TakeFocus();
  textsAsked.emplace_back(label, initial);
  if (m_texts.empty())
  {
    ADD_FAILURE() << "unexpected text asked for: " << label.toStdString();
    return std::nullopt;
  }
  const std::optional<QString> answer = m_texts.front();
  m_texts.pop_front();
  return answer;
}

std::optional<GradientChoice> ScriptedPrompts::ChooseGradient(QWidget*, const GradientOffer& offer)
{
  TakeFocus();
  gradientOffers.push_back(offer);
  if (m_gradients.empty())
  {
    ADD_FAILURE() << "unexpected gradient dialog";
    return std::nullopt;
  }
  const std::optional<GradientChoice> answer = m_gradients.front();
  m_gradients.pop_front();
  // What the dialog would show of the choice, as the real one asks for it.
  if (answer && offer.show)
  {
    // Nothing is added for a cancelled dialog or an offer without show, so this list can be
    // shorter than gradientOffers.
    gradientsShown.push_back(offer.show(*answer, QSize(545, 25)));
  }
  return answer;
}

// Errors need no expectation and never fail the test by themselves; a test that cares has to look
// at the recorded lists.
void ScriptedPrompts::ShowError(QWidget*, const QString& caption, const QString& message)
{
  errorCaptions.push_back(caption);
  errors.push_back(message);
}

} // namespace velnor::test
