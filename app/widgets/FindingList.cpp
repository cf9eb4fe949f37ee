#include "app/widgets/FindingList.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velnor
{

FindingList::FindingList(QWidget* parent) : QScrollArea(parent), m_lines(new QWidget)
{
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(true);
  m_lines->setObjectName("FindingLines");
  auto* layout = new QVBoxLayout(m_lines);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addStretch(); // the lines stand at the top
  setWidget(m_lines);
  viewport()->setAutoFillBackground(false);
  m_lines->setAutoFillBackground(false);
}

void FindingList::SetFindings(const QVector<ShownFinding>& findings)
{
  if (findings == m_findings)
  {
    return;
  }
  m_findings = findings;
  qDeleteAll(m_labels);
  m_labels.clear();
  auto* layout = static_cast<QVBoxLayout*>(m_lines->layout());
  for (const ShownFinding& finding : findings)
  {
    // Plain text: runs of blanks in a quoted name stay as they are.
    auto* line = new QLabel(finding.text, m_lines);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setToolTip(finding.detail);
    if (finding.refused)
    {
      QPalette palette = line->palette();
      palette.setColor(QPalette::WindowText, RefusalColour());
      line->setPalette(palette);
    }
    layout->insertWidget(layout->count() - 1, line);
    m_labels.push_back(line);
  }
}

} // namespace velnor
