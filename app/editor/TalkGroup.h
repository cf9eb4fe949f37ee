#pragma once

// The talk actions of the controls file the session holds: a Serious Sam
// player's, or a .ctl file's. The list shows the session's actions, the one
// picked is the one whose text the editing box shows; a key binds it, and
// actions are added and removed here. Enabled exactly while a controls file
// is loaded.

#include <QGroupBox>

#include <functional>

class QLabel;
class QToolButton;

namespace velnor
{

class EditSession;
class PickList;

class TalkGroup final : public QGroupBox
{
  Q_OBJECT

public:
  TalkGroup(EditSession& session, std::function<void(const std::function<void()>&)> run,
            QWidget* parent = nullptr);

  /// Shows the session's talk actions, the one picked and its key.
  void ShowSession();

  /// The last of the group's controls in the Tab order.
  QWidget* LastInTabOrder() const;

  // Handlers, by name.
  void EnableTalkControls();
  void ComboTalkActionChange();
  void ComboTalkKeysChange();
  void ButtonTalkAddClick();
  void ButtonTalkDeleteClick();

signals:
  /// A new action's text is typed next.
  void TextWanted();

private:
  void RefillTalkActions();
  void RefillTalkKeys();

  EditSession& m_session;
  QToolButton* ButtonTalkAdd = nullptr;
  QToolButton* ButtonTalkDelete = nullptr;
  QLabel* LabelTalkAction = nullptr;
  PickList* ComboTalkAction = nullptr;
  QLabel* LabelTalkKey = nullptr;
  PickList* ComboTalkKeys = nullptr;
};

} // namespace velnor
