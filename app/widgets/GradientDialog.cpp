/*
 * Turns an offer into controls, reads them back as a GradientChoice and shows what that choice
 * would give. The constructor creates the controls and sets them from the offer's initial choice,
 * with BuildStops making the colour stops, and connects them only after that. From then on a
 * change in a control leads to ShowResult, which passes Choice() to the offer's callback and puts
 * the picture, the text and the state of OK on screen. Only one kind of stop is created,
 * drop-downs for a game with a palette and panels otherwise, so the other array stays null.
 */
#include "app/widgets/GradientDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/widgets/ColourPanel.h"
#include "app/widgets/ColourValue.h"
#include "app/widgets/PickList.h"
#include "app/widgets/Prompts.h"
#include "markup/ColourCodes.h"
#include "studio/Oklab.h"

#include <algorithm>
#include <limits>

namespace velnor
{

namespace
{

// The result is drawn as wide as the preview draws a name.
constexpr QSize PictureSize(545, 25);

QString Latin1(std::string_view text)
{
  // The length is passed along because a string_view need not end in a null character.
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The palette's colour nearest to the colour, so that a choice made for
// another game still starts near where it was.
int NearestInPalette(const ColourCodes& codes, TColor colour)
{
  // A colour that is itself in the palette has a difference of 0 and wins; on a tie the earlier
  // entry stays, as only a smaller difference replaces it.
  int nearest = 0;
  double least = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < codes.palette.size(); ++i)
  {
    const double difference =
        SquaredDifference(ToOklab(codes.palette[i].colour), ToOklab(colour));
    if (difference < least)
    {
      least = difference;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

// Hands back the widget in its own type, so that creating, naming and storing it fit in one
// expression.
template <typename Widget> Widget* Named(Widget* widget, const QString& name)
{
  widget->setObjectName(name);
  return widget;
}

QIcon Swatch(TColor colour)
{
  QPixmap pixmap(16, 12);
  pixmap.fill(widgets::QColorOf(colour));
  return QIcon(pixmap);
}

} // namespace

// The offer is copied, but the prompts are kept by reference and must outlive the dialog.
// CheckThird has to exist before BuildStops, which sets it.
GradientDialog::GradientDialog(const GradientOffer& offer, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_offer(offer), m_prompts(prompts)
{
  setWindowTitle("Gradient");
  const GameInfo& game = InfoOf(offer.game);
  m_palette = game.colours != nullptr;

  LabelRange = Named(new QLabel(offer.overSelection
                                    ? "Lays the colours over the selected part of the name."
                                    : "Lays the colours over the whole name.",
                                this),
                     "LabelRange");
  RadioColours = Named(new QRadioButton("&Colours", this), "RadioColours");
  RadioPreset = Named(new QRadioButton("&Preset", this), "RadioPreset");
  CheckThird = Named(new QCheckBox("&third", this), "CheckThird");
  ComboPreset = Named(new PickList(this), "ComboPreset");
  for (const PresetInfo& info : AllPresets())
  {
    // The palette preset only for a game that has a palette.
    if (PresetGradient(info.preset, offer.game, true))
    {
      // Grows in step with the items of ComboPreset: row i of the box is m_presets[i], which
      // Choice relies on.
      m_presets.push_back(info.preset);
      QString name = Latin1(info.name);
      ComboPreset->addItem(name.left(1).toUpper() + name.mid(1));
    }
  }
  BuildStops(offer.initial);

  const std::optional<std::size_t> field = FieldBudget(offer.game);
  CheckFieldBudget = Named(
      new QCheckBox(QString("Fit the game's own name &field (%1 bytes) rather than the server's %2")
                        .arg(field.value_or(0))
                        .arg(DefaultBudget(offer.game)),
                    this),
      "CheckFieldBudget");
  CheckFieldBudget->setVisible(field.has_value());
  // A hidden box also stays unchecked, so Choice reports false for an option this game does not
  // have, even if the initial choice had it set. CheckBlack below follows the same rule.
  CheckFieldBudget->setChecked(field && offer.initial.fieldBudget);
  CheckBlack = Named(new QCheckBox("Allow &black (servers may remove it)", this), "CheckBlack");
  CheckBlack->setVisible(m_palette);
  CheckBlack->setChecked(m_palette && offer.initial.allowBlack);

  LabelPicture = Named(new QLabel(this), "LabelPicture");
  // ShowResult asks for a picture of this label's size, so the size must be fixed before the first
  // call.
  LabelPicture->setFixedSize(PictureSize);
  LabelResult = Named(new QLabel(this), "LabelResult");
  LabelResult->setWordWrap(true);
  // Room for three lines from the start, so that a shorter text does not make the layout jump.
  LabelResult->setMinimumHeight(3 * LabelResult->fontMetrics().lineSpacing());
  LabelResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  ButtonOk = Named(new QPushButton("OK", this), "ButtonOk");
  ButtonOk->setDefault(true);
  ButtonCancel = Named(new QPushButton("Cancel", this), "ButtonCancel");

  // Without an initial preset the box stands on Rainbow if the game offers it, else on the first
  // row.
  const auto initialPreset = std::find(m_presets.begin(), m_presets.end(),
                                       offer.initial.preset.value_or(GradientPreset::Rainbow));
  ComboPreset->SetItemIndex(
      initialPreset != m_presets.end() ? static_cast<int>(initialPreset - m_presets.begin()) : 0);
  // A preset this game does not offer falls back to the colours.
  const bool preset = offer.initial.preset && initialPreset != m_presets.end();
  (preset ? RadioPreset : RadioColours)->setChecked(true);

  auto* stops = new QHBoxLayout;
  for (std::size_t i = 0; i < 3; ++i)
  {
    if (i == 2)
    {
      stops->addWidget(CheckThird);
    }
    // Only the array that BuildStops filled may be used here; the casts give both branches one
    // type.
    stops->addWidget(m_palette ? static_cast<QWidget*>(ComboStops[i])
                               : static_cast<QWidget*>(PanelStops[i]));
  }
  stops->addStretch();
  auto* choices = new QGridLayout;
  choices->addWidget(RadioColours, 0, 0);
  choices->addLayout(stops, 0, 1);
  choices->addWidget(RadioPreset, 1, 0);
  choices->addWidget(ComboPreset, 1, 1, Qt::AlignLeft);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonOk);
  buttons->addWidget(ButtonCancel);
  auto* column = new QVBoxLayout(this);
  column->addWidget(LabelRange);
  column->addLayout(choices);
  column->addWidget(CheckFieldBudget);
  column->addWidget(CheckBlack);
  column->addSpacing(4);
  column->addWidget(LabelPicture);
  column->addWidget(LabelResult);
  column->addLayout(buttons);

  // Connected after the initial states are set, so nothing runs on a half-built dialog; the one
  // call at the end shows the first result.
  const auto changed = [this] { ShowResult(); };
  // One of the two radio buttons is enough: they exclude each other, so each switch between them
  // toggles this one.
  connect(RadioColours, &QRadioButton::toggled, this, changed);
  connect(CheckThird, &QCheckBox::toggled, this, changed);
  connect(CheckFieldBudget, &QCheckBox::toggled, this, changed);
  connect(CheckBlack, &QCheckBox::toggled, this, changed);
  ComboPreset->OnChange = [this]
  {
    // Picking a preset also selects its radio button. If that button was already on, no toggled
    // signal comes, hence the call to ShowResult as well.
    RadioPreset->setChecked(true);
    ShowResult();
  };
  connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
  ShowResult();
}

void GradientDialog::BuildStops(const GradientChoice& initial)
{
  const std::vector<TColor>& colours = initial.colours;
  CheckThird->setChecked(colours.size() > 2);
  const ColourCodes* codes = InfoOf(m_offer.game).colours;
  // All three stops are created even for two colours, and ShowResult hides the third. With two
  // colours, i = 2 reads colours[min(2, 1)], the second one; an empty list gives 0 for each stop.
  for (std::size_t i = 0; i < 3; ++i)
  {
    // A third stop not chosen before starts where the second ends.
    const TColor colour = colours.empty() ? 0 : colours[std::min(i, colours.size() - 1)];
    const QString tip = QString("Colour %1 of the gradient").arg(i + 1);
    if (codes != nullptr)
    {
      auto* list = Named(new PickList(this), QString("ComboStop%1").arg(i + 1));
      list->setToolTip(tip);
      for (const NamedColour& named : codes->palette)
      {
        list->addItem(Swatch(named.colour), Latin1(named.name));
      }
      // The list must be filled first. OnChange is set afterwards, so choosing the starting row
      // does not call back into the dialog.
      list->SetItemIndex(NearestInPalette(*codes, colour));
      list->OnChange = [this]
      {
        RadioColours->setChecked(true);
        ShowResult();
      };
      ComboStops[i] = list;
      continue;
    }
    auto* panel = Named(new ColourPanel(this), QString("PanelStop%1").arg(i + 1));
    panel->setFixedSize(36, 21);
    panel->setFocusPolicy(Qt::TabFocus);
    panel->setToolTip(tip + ": click to choose it");
    panel->SetColour(colour);
    panel->OnClick = [this, panel]
    {
      // No colour comes back when the user cancels; the panel then keeps its own, but the click
      // still selects the colours over the preset.
      if (const std::optional<TColor> chosen = m_prompts.ChooseColour(this, panel->Colour()))
      {
        panel->SetColour(*chosen);
      }
      RadioColours->setChecked(true);
      ShowResult();
    };
    PanelStops[i] = panel;
  }
}

// The colours are filled in even when a preset is chosen; RequestOf lets the preset take
// precedence.
GradientChoice GradientDialog::Choice() const
{
  GradientChoice choice;
  // A new GradientChoice already holds two default colours; without this the stops would be added
  // after them, four or five in all.
  choice.colours.clear();
  const ColourCodes* codes = InfoOf(m_offer.game).colours;
  const std::size_t count = CheckThird->isChecked() ? 3 : 2;
  for (std::size_t i = 0; i < count; ++i)
  {
    // Rows were added in palette order, so the row index is the palette index.
    choice.colours.push_back(
        codes != nullptr
            ? codes->palette[static_cast<std::size_t>(ComboStops[i]->ItemIndex())].colour
            : PanelStops[i]->Colour());
  }
  if (RadioPreset->isChecked() && ComboPreset->ItemIndex() >= 0)
  {
    choice.preset = m_presets[static_cast<std::size_t>(ComboPreset->ItemIndex())];
  }
  choice.fieldBudget = CheckFieldBudget->isChecked();
  choice.allowBlack = CheckBlack->isChecked();
  return choice;
}

// Needs the stops built, as it reads the third one and Choice reads the others.
void GradientDialog::ShowResult()
{
  QWidget* third = m_palette ? static_cast<QWidget*>(ComboStops[2]) : PanelStops[2];
  third->setVisible(CheckThird->isChecked());
  // Without a callback there is no result to show, and OK stays enabled as it was created.
  if (!m_offer.show)
  {
    return;
  }
  const GradientShown shown = m_offer.show(Choice(), LabelPicture->size());
  LabelPicture->setPixmap(QPixmap::fromImage(shown.picture));
  LabelResult->setText(shown.text);
  ButtonOk->setEnabled(shown.applies);
}

} // namespace velnor
