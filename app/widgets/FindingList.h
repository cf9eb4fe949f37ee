#pragma once

// The findings about the edited text, one short sentence a line: a refusal in
// a red the palette keeps readable, a warning in the text colour; each line's
// tooltip gives the finding's detail. Texts are shown as they stand, never read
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
  /// What the tooltip says; the text itself when empty.
  QString detail;

  bool operator==(const ShownFinding&) const = default;
};

class FindingList : public QScrollArea
{
  Q_OBJECT

public:
  explicit FindingList(QWidget* parent = nullptr);

  /// Shows the findings, in order.
  void SetFindings(const QVector<ShownFinding>& findings);
  const QVector<ShownFinding>& Findings() const { return m_findings; }

  /// The line of a finding.
  QLabel* Line(int index) const;

protected:
  void changeEvent(QEvent* event) override;

private:
  void Colour();

  QVector<ShownFinding> m_findings;
  QVector<QLabel*> m_lines;
};

} // namespace velnor
