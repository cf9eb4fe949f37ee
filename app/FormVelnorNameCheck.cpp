// What the game will make of the edited text: the strip of what the others see,
// the meter and the findings, worked out again only when the text or the game
// changes; Save's and the copy-out's refusal of a name the game would drop or
// crash on.

#include <QAction>
#include <QEvent>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "app/CodePage.h"
#include "app/FormVelnor.h"
#include "app/Quake3Games.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/ColourPanel.h"
#include "app/widgets/ColourValue.h"
#include "app/widgets/ColouredTextStrip.h"
#include "app/widgets/FindingList.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PickList.h"
#include "app/widgets/ReadableColour.h"
#include "app/widgets/StatusLine.h"

#include <optional>
#include <stdexcept>
#include <vector>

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

const ColourCodes* FormVelnor::TargetColours() const
{
  return Q3Dialect ? InfoOf(TargetGame()).colours : nullptr;
}

TextEncoding FormVelnor::TargetEncoding() const
{
  const ColourCodes* codes = TargetColours();
  return codes != nullptr ? EncodingOf(*codes) : TextEncoding::Windows1252;
}

void FormVelnor::ConnectNameCheckParts()
{
  auto* menu = new QMenu(ButtonCopy);
  ActionCopyMarkup = menu->addAction("Name with its markup");
  ActionCopyCommand = menu->addAction("Console command: /name \"...\"");
  ActionCopyConfigLine = menu->addAction("Config line: seta name \"...\"");
  ActionCopyMarkup->setObjectName("ActionCopyMarkup");
  ActionCopyCommand->setObjectName("ActionCopyCommand");
  ActionCopyConfigLine->setObjectName("ActionCopyConfigLine");
  ButtonCopy->setMenu(menu);

  QStringList titles;
  for (const Game game : Quake3EngineGames())
  {
    titles << GameTitleText(game);
  }
  ComboFileGame->SetItems(titles);
  ComboFileGame->SetItemIndex(0);
  ComboFileGame->setEnabled(false);

  const auto copy = [this](CopyForm form)
  { return [this, form] { m_boundary.Run([this, form] { CopyName(form); }); }; };
  QObject::connect(ActionCopyMarkup, &QAction::triggered, this, copy(CopyForm::Markup));
  QObject::connect(ActionCopyCommand, &QAction::triggered, this, copy(CopyForm::ConsoleCommand));
  QObject::connect(ActionCopyConfigLine, &QAction::triggered, this, copy(CopyForm::ConfigLine));
  ComboFileGame->OnChange = [this] { UpdateNameCheck(); };
}

void FormVelnor::ShowConfigGameOf(const std::string& path)
{
  const int index = Quake3GameIndex(GameOfConfigPath(path));
  if (index != -1)
  {
    ComboFileGame->SetItemIndex(index);
  }
}

Game FormVelnor::TargetGame() const
{
  switch (EditTarget)
  {
  case SamPlayer:
  case ProfileFile:
  case ControlsFile:
    return Game::SeriousSam;
  case Q3Game:
    return Quake3GameAt(RadioQ3Engine->ItemIndex());
  case ConfigFile:
    return Quake3GameAt(ComboFileGame->ItemIndex());
  default:
    return Q3Dialect ? Game::Quake3Arena : Game::SeriousSam;
  }
}

FormVelnor::CheckSubject FormVelnor::NameCheckSubject() const
{
  const bool talk = TalkMode || EditTarget == ControlsFile;
  return {talk ? TextKind::TalkText : TextKind::Name, TargetGame()};
}

NameReport FormVelnor::CheckEditedText(const CheckSubject& subject, const std::string& text)
{
  return subject.kind == TextKind::TalkText ? CheckTalkText(text) : CheckName(subject.game, text);
}

void FormVelnor::UpdateNameCheck()
{
  // Another game for the same file may read its bytes in another encoding.
  FollowTargetEncoding();
  const CheckSubject subject = NameCheckSubject();
  const QString text = EditName->text();
  if (m_checked && m_checkedSubject == subject && m_checkedText == text)
  {
    return;
  }
  m_checked = true;
  m_checkedSubject = subject;
  m_checkedText = text;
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
  if (EditTarget == Q3Game || EditTarget == ConfigFile)
  {
    findings += m_fileFindings;
  }
  ListFindings->SetFindings(findings);
  EnableCopyForms(subject);
}

void FormVelnor::changeEvent(QEvent* event)
{
  QWidget::changeEvent(event);
  // The meter's colours come from the palette.
  if (event->type() == QEvent::PaletteChange && m_files)
  {
    m_checked = false;
    UpdateNameCheck();
  }
}

void FormVelnor::RefuseName(Game game, const std::string& name, const char* action) const
{
  const NameReport report = CheckName(game, name);
  if (!report.Refused())
  {
    return;
  }
  std::string message = std::string(action) + ": " + std::string(GameTitle(game)) +
                        " would drop or crash on this name.";
  for (const Finding& finding : report.findings)
  {
    if (finding.weight == Weight::Refuse)
    {
      message += "\n" + finding.text;
    }
  }
  throw std::runtime_error(message);
}

void FormVelnor::CopyName(CopyForm form)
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
  LabelStatus->SetMessage("Copied to the clipboard: " + shown);
}

void FormVelnor::EnableCopyForms(const CheckSubject& subject)
{
  // The console command and the config line exist only for the Quake III
  // engine games.
  const bool quake3Name = subject.kind == TextKind::Name && IsQuake3Engine(subject.game);
  ActionCopyCommand->setEnabled(quake3Name);
  ActionCopyConfigLine->setEnabled(quake3Name);
}

} // namespace velnor
