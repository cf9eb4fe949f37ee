#include "app/FavouriteBox.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "app/CodePage.h"
#include "app/NamePicture.h"
#include "games/Games.h"

namespace velnor
{

namespace
{

// As high as the preview, whose font the picture uses.
constexpr int RowHeight = 25;

QString Latin1(std::string_view text)
{
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The favourite's picture in the rectangle with its game's key at the end, in
// the text colour given.
void PaintFavourite(QPainter& painter, const Favourite& favourite, const QRect& rect,
                    const QColor& keyColour)
{
  const GameInfo& game = InfoOf(favourite.game);
  const int keyWidth = painter.fontMetrics().horizontalAdvance("wwww");
  const QRect picture = rect.adjusted(0, 0, -keyWidth, 0);
  if (picture.width() > 0 && picture.height() > 0)
  {
    painter.drawImage(picture.topLeft(),
                      NamePicture(favourite.name, favourite.game, picture.size()));
  }
  painter.setPen(keyColour);
  painter.drawText(rect.adjusted(rect.width() - keyWidth + 4, 0, 0, 0),
                   Qt::AlignVCenter | Qt::AlignLeft, Latin1(game.key));
}

// A row of the list: the favourite on the list's background, framed in the
// highlight colour while it is the current one, so that the name keeps its colours.
class FavouriteDelegate final : public QStyledItemDelegate
{
public:
  FavouriteDelegate(const std::vector<Favourite>& favourites, QObject* parent)
      : QStyledItemDelegate(parent), m_favourites(favourites)
  {
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override
  {
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= m_favourites.size())
    {
      return;
    }
    const bool current = option.state.testFlag(QStyle::State_Selected);
    painter->fillRect(option.rect,
                      option.palette.color(current ? QPalette::Highlight : QPalette::Base));
    PaintFavourite(*painter, m_favourites[row], option.rect.adjusted(2, 2, -2, -2),
                   option.palette.color(current ? QPalette::HighlightedText : QPalette::Text));
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight + 4};
  }

private:
  const std::vector<Favourite>& m_favourites;
};

} // namespace

FavouriteBox::FavouriteBox(QWidget* parent) : QComboBox(parent)
{
  setItemDelegate(new FavouriteDelegate(m_favourites, this));
  setPlaceholderText("no favourite yet");
  // Names are long: the box keeps its width and the window its size.
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(16);
  connect(this, &QComboBox::activated, this,
          [this]
          {
            if (OnChange)
            {
              OnChange();
            }
          });
}

void FavouriteBox::SetFavourites(const std::vector<Favourite>& favourites, int current)
{
  m_favourites = favourites;
  QStringList names;
  for (const Favourite& favourite : favourites)
  {
    names << BytesToQString(favourite.name);
  }
  // Code fills and chooses silently, as the drop-downs do.
  const QSignalBlocker quiet(this);
  clear();
  addItems(names);
  for (int row = 0; row < count(); ++row)
  {
    const Favourite& favourite = favourites[static_cast<std::size_t>(row)];
    setItemData(row, Latin1(InfoOf(favourite.game).title) + ": " + names[row], Qt::ToolTipRole);
  }
  setCurrentIndex(current);
}

void FavouriteBox::paintEvent(QPaintEvent*)
{
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const int current = currentIndex();
  // The frame and the arrow as the style draws them; the name as its picture.
  option.currentText = current == -1 ? placeholderText() : QString();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
  if (current != -1)
  {
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    PaintFavourite(painter, m_favourites[static_cast<std::size_t>(current)],
                   field.adjusted(1, 1, -1, -1), palette().color(QPalette::ButtonText));
  }
}

} // namespace velnor
