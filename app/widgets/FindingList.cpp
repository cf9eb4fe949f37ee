#include "app/widgets/FindingList.h"

#include <QLabel>

namespace velnor
{

FindingList::FindingList(QWidget* parent) : QScrollArea(parent), m_lines(new QLabel)
{
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(true);
  m_lines->setObjectName("FindingLines");
  m_lines->setTextFormat(Qt::RichText);
  m_lines->setWordWrap(true);
  m_lines->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
  QString html;
  for (const ShownFinding& finding : findings)
  {
    const QString line = finding.text.toHtmlEscaped();
    html += html.isEmpty() ? "" : "<br>";
    html += finding.refused
                ? QString("<span style=\"color:%1\">%2</span>").arg(RefusalColour().name(), line)
                : line;
  }
  // Runs of blanks in a quoted name stay as they are.
  m_lines->setText("<div style=\"white-space:pre-wrap\">" + html + "</div>");
}

} // namespace velnor
