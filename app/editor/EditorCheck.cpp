// What the game will make of the edited text: the strip of what the others see,
// the meter and the findings, worked out again only when the text or the game
// changes; the copy-out, which refuses a name the game would drop or crash on.

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "app/CodePage.h"
#include "app/editor/Editor.h"
#include "app/session/EditSession.h"
#include "app/widgets/ColourValue.h"
#include "app/widgets/ColouredTextStrip.h"
#include "app/widgets/FindingList.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/ReadableColour.h"

#include <stdexcept>

namespace velnor
{

namespace
{

// The cp1252 middle dot between the meter's counts.
constexpr std::string_view MeterSeparator = " \xB7 ";

// The meter: every count of the typed name, the one over its game's limit in
// the warning colour, and in it too what the others see when it is another text.
QString MeterHtml(const NameReport& report, const QPalette& palette)
{
  const QString warning = WarningColour(palette).name();
  QStringList pieces;
  const auto add = [&](const std::string& text, bool signal)
  {
    const QString shown = BytesToQString(text).toHtmlEscaped();
    pieces << (signal ? QString("<span style=\"color:%1\">%2</span>").arg(warning, shown) : shown);
  };
  for (const Measure& measure : report.meter)
  {
    add(MeasureText(measure), measure.limit != 0 && measure.count > measure.limit);
  }
  if (report.othersSee)
  {
    add(OthersSeeText(*report.othersSee), true);
  }
  return pieces.join(BytesToQString(std::string(MeterSeparator)));
}

} // namespace

const ColourCodes* Editor::TargetColours() const
{
  return m_session.Q3Dialect() ? InfoOf(m_session.TargetGame()).colours : nullptr;
}

TextEncoding Editor::TargetEncoding() const
{
  const ColourCodes* codes = TargetColours();
  return codes != nullptr ? EncodingOf(*codes) : TextEncoding::Windows1252;
}

void Editor::ConnectCopy()
{
  auto* menu = new QMenu(ButtonCopy);
  ActionCopyMarkup = menu->addAction(tr("Name with its markup"));
  ActionCopyCommand = menu->addAction(tr("Console command: /name \"...\""));
  ActionCopyConfigLine = menu->addAction(tr("Config line: seta name \"...\""));
  ActionCopyMarkup->setObjectName("ActionCopyMarkup");
  ActionCopyCommand->setObjectName("ActionCopyCommand");
  ActionCopyConfigLine->setObjectName("ActionCopyConfigLine");
  ButtonCopy->setMenu(menu);
  const auto copy = [this](CopyForm form)
  { return [this, form] { m_run([this, form] { CopyName(form); }); }; };
  connect(ActionCopyMarkup, &QAction::triggered, this, copy(CopyForm::Markup));
  connect(ActionCopyCommand, &QAction::triggered, this, copy(CopyForm::ConsoleCommand));
  connect(ActionCopyConfigLine, &QAction::triggered, this, copy(CopyForm::ConfigLine));
}

Editor::CheckSubject Editor::NameCheckSubject() const
{
  return {m_session.ShowsTalk() ? TextKind::TalkText : TextKind::Name, m_session.TargetGame()};
}

NameReport Editor::CheckEditedText(const CheckSubject& subject, const std::string& text)
{
  return subject.kind == TextKind::TalkText ? CheckTalkText(text) : CheckName(subject.game, text);
}

void Editor::UpdateNameCheck()
{
  // Another game for the same file may read its bytes in another encoding.
  FollowTargetEncoding();
  const CheckSubject subject = NameCheckSubject();
  const QString text = EditName->text();
  const QVector<ShownFinding>& fileFindings =
      subject.kind == TextKind::Name ? m_session.FileFindings() : QVector<ShownFinding>();
  if (m_checked && m_checkedSubject == subject && m_checkedText == text &&
      m_checkedFileFindings == fileFindings)
  {
    return;
  }
  m_checked = true;
  m_checkedSubject = subject;
  m_checkedText = text;
  m_checkedFileFindings = fileFindings;
  // The palette offers the colour codes of the game the text is for.
  const ColourCodes* codes = InfoOf(subject.game).colours;
  if (codes != nullptr && codes != m_paletteCodes)
  {
    ShowPalette(*codes);
  }
  const TextEncoding encoding = EditName->Encoding();
  const NameReport report = CheckEditedText(subject, QStringToBytes(text, encoding));

  QVector<ColouredPiece> pieces;
  for (const ShownRun& run : report.runs)
  {
    pieces.push_back({widgets::QColorOf(run.colour), BytesToQString(run.text, encoding)});
  }
  PanelShown->SetPieces(pieces);
  LabelMeter->setText(MeterHtml(report, palette()));
  QVector<ShownFinding> findings;
  for (const Finding& finding : report.findings)
  {
    findings.push_back({finding.weight == Weight::Refuse, BytesToQString(finding.text, encoding),
                        BytesToQString(finding.detail, encoding)});
  }
  findings += fileFindings;
  ListFindings->SetFindings(findings);
  EnableCopyForms(subject);
}

void Editor::changeEvent(QEvent* event)
{
  QWidget::changeEvent(event);
  // The meter's colours come from the palette.
  if (event->type() == QEvent::PaletteChange && LabelMeter != nullptr)
  {
    m_checked = false;
    UpdateNameCheck();
  }
}

void Editor::CopyName(CopyForm form)
{
  const CheckSubject subject = NameCheckSubject();
  const std::string text = EditNameText();
  if (subject.kind == TextKind::Name)
  {
    RefuseName(subject.game, text, "Nothing was copied");
  }
  std::string copied = text;
  if (form == CopyForm::ConsoleCommand)
  {
    copied = "/name \"" + text + "\"";
  }
  else if (form == CopyForm::ConfigLine)
  {
    copied = "seta name \"" + text + "\"";
  }
  const QString shown = BytesToQString(copied, EditName->Encoding());
  QGuiApplication::clipboard()->setText(shown);
  emit Said(tr("Copied to the clipboard: %1").arg(shown));
}

void Editor::EnableCopyForms(const CheckSubject& subject)
{
  // The console command and the config line exist only for the Quake III
  // engine games.
  const bool quake3Name = subject.kind == TextKind::Name && IsQuake3Engine(subject.game);
  ActionCopyCommand->setEnabled(quake3Name);
  ActionCopyConfigLine->setEnabled(quake3Name);
}

} // namespace velnor
