#pragma once

// The findings about the edited text, one short sentence a line: a refusal in
// red, a warning in the text colour, the finding's detail as the line's
// tooltip. Texts are shown as they stand, never read as markup. When there are
// more lines than room, the list scrolls.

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
  QString detail;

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

  /// The line of the finding at the index.
  QLabel* Line(int index) const { return m_labels.at(index); }

private:
  QVector<ShownFinding> m_findings;
  QWidget* m_lines;
  QVector<QLabel*> m_labels;
};

} // namespace velnor
