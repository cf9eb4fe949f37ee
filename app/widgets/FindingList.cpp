/*
 * Shows findings as a column of word-wrapped labels inside a scroll area. SetFindings replaces the
 * labels when the findings differ, then Colour gives each its palette; a palette change of the
 * list runs Colour again. m_findings and m_lines run in parallel, one label for each finding in
 * the same order.
 */
#include "app/widgets/FindingList.h"

#include "app/widgets/ReadableColour.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace velnor
{

FindingList::FindingList(QWidget* parent) : QScrollArea(parent)
{
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(true);
  auto* lines = new QWidget;
  lines->setObjectName("FindingLines");
  auto* column = new QVBoxLayout(lines);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // The stretch stays last and takes the spare height, which keeps the lines at the top.
  column->addStretch();
  setWidget(lines);
  // Must follow setWidget, which turns the background filling of its widget on.
  viewport()->setAutoFillBackground(false);
  lines->setAutoFillBackground(false);
}

void FindingList::SetFindings(const QVector<ShownFinding>& findings)
{
  if (findings == m_findings)
  {
    return;
  }
  m_findings = findings;
  for (QLabel* line : m_lines)
  {
    delete line;
  }
  m_lines.clear();
  auto* column = static_cast<QVBoxLayout*>(widget()->layout());
  for (const ShownFinding& finding : findings)
  {
    auto* line = new QLabel(finding.text, widget());
    // A quoted name keeps its blanks and its tags as typed.
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setToolTip(finding.detail.isEmpty() ? finding.text : finding.detail);
    // The count of lines so far is the index just before the stretch.
    column->insertWidget(static_cast<int>(m_lines.size()), line);
    m_lines.push_back(line);
  }
  Colour();
}

QLabel* FindingList::Line(int index) const
{
  return index >= 0 && index < m_lines.size() ? m_lines[index] : nullptr;
}

void FindingList::changeEvent(QEvent* event)
{
  QScrollArea::changeEvent(event);
  if (event->type() == QEvent::PaletteChange)
  {
    Colour();
  }
}

void FindingList::Colour()
{
  for (qsizetype i = 0; i < m_lines.size(); ++i)
  {
    // Starts from the list's own palette each time, so no colour of an earlier palette lingers.
    QPalette lines = palette();
    if (m_findings[i].refused)
    {
      lines.setColor(QPalette::WindowText, RefusalColour(palette()));
    }
    m_lines[i]->setPalette(lines);
  }
}

} // namespace velnor
