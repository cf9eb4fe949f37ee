#pragma once

// A strip that shows a line of text in pieces of their own colours on a fixed
// dark background, the way a game's scoreboard shows a name. It paints only
// when its pieces change or Qt asks, never on a clock.

#include <QColor>
#include <QFrame>
#include <QString>
#include <QVector>

namespace velnor
{

struct ColouredPiece
{
  QColor colour;
  QString text;

  bool operator==(const ColouredPiece&) const = default;
};

class ColouredTextStrip : public QFrame
{
  Q_OBJECT

public:
  explicit ColouredTextStrip(QWidget* parent = nullptr);

  /// The background behind the text.
  static QColor Background() { return QColor(24, 24, 24); }

  /// Shows the pieces left to right; the strip repaints only when they differ
  /// from those shown.
  void SetPieces(const QVector<ColouredPiece>& pieces);
  const QVector<ColouredPiece>& Pieces() const { return m_pieces; }

  /// The pieces' texts joined: what the strip reads as.
  QString Text() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QVector<ColouredPiece> m_pieces;
};

} // namespace velnor
