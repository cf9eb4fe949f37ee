#pragma once

// The Info page: the help text under the program's title line, and the mail link.

#include <QWidget>

class QGroupBox;
class QPlainTextEdit;

namespace velnor
{

class MailLabel;

class InfoPage final : public QWidget
{
  Q_OBJECT

public:
  InfoPage(const QString& title, QWidget* parent);

signals:
  /// A message for the status line.
  void Said(const QString& message);

private:
  QGroupBox* GroupInfo = nullptr;
  QPlainTextEdit* MemoInfo = nullptr;
  MailLabel* EmailInfo = nullptr;
};

} // namespace velnor
