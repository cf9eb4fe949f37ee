/*
 * Lists game candidates in a three-column table and lets the user choose one usable row. The
 * constructor builds the table, sizes the dialog to its texts and connects the signals. Each
 * selection change goes to SelectionChanged, which enables the Use button only while Picked has an
 * answer. The candidates are read during construction only, and Picked answers with a position in
 * that vector, so the caller must keep its order until then.
 */
#include "app/widgets/FoundGamesDialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velnor
{

namespace
{

// The row's position in the candidates, kept with the item.
constexpr int RowRole = Qt::UserRole;

} // namespace

FoundGamesDialog::FoundGamesDialog(const std::vector<GameCandidate>& candidates, QWidget* parent)
    : QDialog(parent)
{
  setWindowTitle("Find games");
  LabelHint = new QLabel(candidates.empty() ? "No game was found in the usual places."
                                            : "Pick the path to use for its game:",
                         this);
  LabelHint->setObjectName("LabelHint");
  ListCandidates = new QTreeWidget(this);
  ListCandidates->setObjectName("ListCandidates");
  ListCandidates->setHeaderLabels({"Game", "Path", "Source"});
  ListCandidates->setRootIsDecorated(false);
  ListCandidates->setAllColumnsShowFocus(true);
  ListCandidates->setSelectionMode(QAbstractItemView::SingleSelection);
  for (std::size_t row = 0; row < candidates.size(); ++row)
  {
    const GameCandidate& candidate = candidates[row];
    auto* item =
        new QTreeWidgetItem(ListCandidates, {candidate.game, candidate.path, candidate.source});
    item->setData(0, RowRole, static_cast<qulonglong>(row));
    item->setToolTip(1, candidate.path);
    if (!candidate.usable)
    {
      // Drawn greyed, and neither selectable nor picked by a double click.
      item->setFlags(Qt::NoItemFlags);
    }
  }
  // Paths are long: the list is made as wide as its rows need, within the
  // screen, and a path that still does not fit loses its middle, not its end.
  QHeaderView* header = ListCandidates->header();
  // The path column takes the spare width instead of the last one.
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Set after the general mode, which covers all columns and would overwrite it.
  header->setSectionResizeMode(1, QHeaderView::Stretch);
  ListCandidates->setTextElideMode(Qt::ElideMiddle);
  ListCandidates->setMinimumSize(640, 200);
  const QFontMetrics metrics = ListCandidates->fontMetrics();
  int rowsWidth = 0;
  for (const GameCandidate& candidate : candidates)
  {
    rowsWidth = std::max(
        rowsWidth, metrics.horizontalAdvance(candidate.game + candidate.path + candidate.source));
  }
  // The parent's screen decides, else the primary one; without either, a width of 1024 is assumed.
  const QScreen* shown = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  const int screenWidth = shown != nullptr ? shown->availableGeometry().width() : 1024;
  // The 160 leaves room beyond the bare text. On a screen 1024 wide the upper limit is 921: rows
  // of 700 give 860, rows of 900 would give 1060 and are cut to 921. The inner max keeps the upper
  // limit from falling below 660, which std::clamp requires; a screen 600 wide would otherwise
  // give 540.
  resize(std::clamp(rowsWidth + 160, 660, std::max(660, screenWidth * 9 / 10)), 320);

  ButtonUse = new QPushButton("Use", this);
  ButtonUse->setObjectName("ButtonUse");
  ButtonUse->setDefault(true);
  ButtonCancel = new QPushButton("Cancel", this);
  ButtonCancel->setObjectName("ButtonCancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonUse);
  buttons->addWidget(ButtonCancel);
  auto* column = new QVBoxLayout(this);
  column->addWidget(LabelHint);
  column->addWidget(ListCandidates, 1);
  column->addLayout(buttons);

  connect(ListCandidates, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
  connect(ListCandidates, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item)
          {
            if (item->flags().testFlag(Qt::ItemIsEnabled))
            {
              accept();
            }
          });
  connect(ButtonUse, &QPushButton::clicked, this, &QDialog::accept);
  connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
  // No selection signal has come yet, so the button's first state is set by hand; with nothing
  // selected it starts disabled.
  SelectionChanged();
}

// Reads the current selection and not the dialog's result, so it can give a row after Cancel too;
// the caller has to check the result first.
std::optional<std::size_t> FoundGamesDialog::Picked() const
{
  const QList<QTreeWidgetItem*> selected = ListCandidates->selectedItems();
  if (selected.isEmpty() || !selected.front()->flags().testFlag(Qt::ItemIsEnabled))
  {
    return std::nullopt;
  }
  // The stored position is used rather than the item's place in the tree, and read back in the
  // type it was stored as.
  return static_cast<std::size_t>(selected.front()->data(0, RowRole).toULongLong());
}

void FoundGamesDialog::SelectionChanged()
{
  ButtonUse->setEnabled(Picked().has_value());
}

} // namespace velnor
