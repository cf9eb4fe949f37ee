#pragma once

// The gradient tool's dialog: two or three colours, or a preset, to lay over
// the name or the part of it selected. The colours of a game with a palette
// are picked from it; Serious Sam's tags take any colour, picked in the
// colour dialog. Before anything is applied the dialog shows the result: the
// name drawn in its colours, its counts against the game's limits and what the
// byte budget changed; OK works only when the gradient can be laid.

#include <QDialog>

#include "app/widgets/GradientChoice.h"

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velnor
{

class ColourPanel;
class PickList;
class Prompts;

class GradientDialog final : public QDialog
{
  Q_OBJECT

public:
  /// The colour dialog of a Serious Sam stop opens through the prompts.
  GradientDialog(const GradientOffer& offer, Prompts& prompts, QWidget* parent = nullptr);

  /// What the controls say now.
  GradientChoice Choice() const;

  QLabel* LabelRange = nullptr;
  QRadioButton* RadioColours = nullptr;
  /// The stops: panels for a game without a palette, drop-downs of the
  /// palette's colours for one with; the others stay hidden.
  std::array<ColourPanel*, 3> PanelStops{};
  std::array<PickList*, 3> ComboStops{};
  QCheckBox* CheckThird = nullptr;
  QRadioButton* RadioPreset = nullptr;
  PickList* ComboPreset = nullptr;
  QCheckBox* CheckFieldBudget = nullptr;
  QCheckBox* CheckBlack = nullptr;
  QLabel* LabelPicture = nullptr;
  QLabel* LabelResult = nullptr;
  QPushButton* ButtonOk = nullptr;
  QPushButton* ButtonCancel = nullptr;

private:
  void BuildStops(const GradientChoice& initial);
  void ShowResult();

  GradientOffer m_offer;
  std::vector<GradientPreset> m_presets; // those of ComboPreset, in its order
  Prompts& m_prompts;
  bool m_palette = false;
};

} // namespace velnor
