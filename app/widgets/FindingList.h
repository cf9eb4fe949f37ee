#pragma once

// The findings about the edited text, one short sentence a line: a refusal in
// red, a warning in the text colour. Texts are shown as they stand, never read
// as markup. When there are more lines than room, the list scrolls.

#include <QScrollArea>
#include <QString>
#include <QVector>

class QLabel;

namespace velnor
{

struct ShownFinding
{
  bool refused;
  QString text;

  bool operator==(const ShownFinding&) const = default;
};

class FindingList : public QScrollArea
{
  Q_OBJECT

public:
  explicit FindingList(QWidget* parent = nullptr);

  /// The colour of a refusal's line.
  static QColor RefusalColour() { return QColor(192, 0, 0); }

  /// Shows the findings, in order.
  void SetFindings(const QVector<ShownFinding>& findings);
  const QVector<ShownFinding>& Findings() const { return m_findings; }

  /// The label that holds the lines.
  QLabel* Lines() const { return m_lines; }

private:
  QVector<ShownFinding> m_findings;
  QLabel* m_lines;
};

} // namespace velnor
