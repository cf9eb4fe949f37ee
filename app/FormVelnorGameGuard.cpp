// The game-running guard of Save: the games rewrite their files when they
// exit, so a file saved while its game runs would be overwritten.

#include "app/FormVelnor.h"
#include "app/widgets/Prompts.h"

#include "running/GameGuard.h"

namespace velnor
{

bool FormVelnor::ConfirmSaveWhileGameRuns(const std::vector<std::string>& paths)
{
  const std::vector<RunningProcess> processes = m_processes();
  for (const std::string& path : paths)
  {
    if (const auto question = CheckGameRunning(path, processes))
    {
      // The files of one save belong to one game: one question covers them all.
      return m_prompts.AskYesNoDefaultNo(this, Title, QString::fromUtf8(question->c_str()));
    }
  }
  return true;
}

} // namespace velnor
