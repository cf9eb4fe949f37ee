// The window's controls, built in code and placed by layouts, so that the
// window's minimum size is the one at which every control fits whole: the
// pages on top take the height the window gains (the lists, the file browser,
// the help text), the editing box, the preview and the lists take the width.
// A control added to one of the layouts below takes its room by itself.

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/FavouriteBox.h"
#include "app/FormVelnor.h"
#include "app/Quake3Games.h"
#include "app/InfoText.h"
#include "app/TalkIcons.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/ColourPanel.h"
#include "app/widgets/ColouredTextStrip.h"
#include "app/widgets/DigitSpin.h"
#include "app/widgets/DirectoryList.h"
#include "app/widgets/DriveList.h"
#include "app/widgets/FileList.h"
#include "app/widgets/FilterList.h"
#include "app/widgets/FindingList.h"
#include "app/widgets/MailLabel.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/PaletteGrid.h"
#include "app/widgets/PickList.h"
#include "app/widgets/PreviewPanel.h"
#include "app/widgets/StatusLine.h"
#include "app/widgets/ValidatorEdit.h"
#include "app/widgets/WholeLinesView.h"
#include "games/Games.h"
#include "markup/Markup.h"

#include <algorithm>

namespace velnor
{

namespace
{

// The preview shows a name as wide as the game's own name field.
constexpr int PreviewWidth = 545;
constexpr int PreviewHeight = 25;

template <typename Widget> Widget* Named(Widget* widget, const QString& name)
{
  widget->setObjectName(name);
  return widget;
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption)
{
  return Named(new QLabel(caption, parent), name);
}

// A row of the Config page: a game path's caption and the object names of its
// caption, edit, source and Browse button.
struct PathRow
{
  QString caption;
  QString labelName;
  QString editName;
  QString sourceName;
  QString browseName;
};

// The rows of the game paths the window has always had, in GameLookup order,
// keep their captions and names; a game path added to the table of games gets
// its title and its settings key.
PathRow RowOf(GameLookup game)
{
  static const PathRow Named[] = {
    {"Serious Sam TFE path", "LabelConfigPathSSTFE", "EditConfigPathSSTFE",
     "LabelConfigSourceSSTFE", "ButtonBrowseSSTFE"},
    {"Serious Sam TSE path", "LabelConfigPathSSTSE", "EditConfigPathSSTSE",
     "LabelConfigSourceSSTSE", "ButtonBrowseSSTSE"},
    {"Quake III path", "LabelConfigQ3APath", "EditConfigQ3APath", "LabelConfigSourceQ3A",
     "ButtonBrowseQ3A"},
    {"Quake III TA path", "LabelConfigQ3TAPath", "EditConfigQ3TAPath", "LabelConfigSourceQ3TA",
     "ButtonBrowseQ3TA"},
    {"Return to Castle Wolfenstein path", "LabelConfigRtCWPath", "EditConfigRtCWPath",
     "LabelConfigSourceRtCW", "ButtonBrowseRtCW"},
  };
  const auto index = static_cast<std::size_t>(game);
  if (index < std::size(Named))
  {
    return Named[index];
  }
  const GamePathInfo& info = InfoOf(game);
  const QString key = QString::fromLatin1(info.settingsKey.data(),
                                          static_cast<qsizetype>(info.settingsKey.size()));
  return {QString::fromUtf8(info.title.data(), static_cast<qsizetype>(info.title.size())) +
            " path",
          "LabelConfig" + key, "EditConfig" + key, "LabelConfigSource" + key, "ButtonBrowse" + key};
}

void FillPage(QWidget* page, QWidget* content)
{
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content);
}

const char* const FileFilter = "All game files|*.plr;*.ctl;*.cfg|Sam Player files (*.plr)|*.plr|"
                               "Sam Control files (*.ctl)|*.ctl|Q3 Config files (*.cfg)|*.cfg|"
                               "All files (*.*)|*.*";

} // namespace

QFont FormVelnor::WindowFont()
{
  QFont font = QApplication::font();
  font.setPixelSize(11);
  return font;
}

void FormVelnor::BuildLayout()
{
  setObjectName("FormVelnor");
  setWindowTitle("Velnor");
  setFont(WindowFont());

  BuildMenuPages();
  BuildTalkGroup();
  BuildEditPages();
  BuildEditor();
  BuildFavourites();

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 4, 8, 4);
  column->setSpacing(4);
  column->addWidget(PageMenu, 1);
  column->addWidget(GroupTalk);
  // The favourites beside the editing box.
  auto* nameRow = new QHBoxLayout;
  nameRow->setSpacing(4);
  nameRow->addWidget(EditName, 1);
  nameRow->addWidget(ComboFavourites);
  nameRow->addWidget(ButtonFavourites);
  column->addLayout(nameRow);
  column->addWidget(PanelView);
  column->addWidget(PanelShown);
  auto* check = new QHBoxLayout;
  check->addWidget(LabelMeter, 0, Qt::AlignTop);
  check->addWidget(ListFindings, 1);
  check->addWidget(ButtonOpenLater, 0, Qt::AlignTop);
  column->addLayout(check);
  auto* tools = new QHBoxLayout;
  tools->addWidget(PageEdit, 1);
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(6);
  buttons->addStretch();
  buttons->addWidget(LabelBackFlash);
  buttons->addWidget(ComboBackFlash);
  buttons->addSpacing(8);
  buttons->addWidget(ButtonKillTags);
  buttons->addWidget(ButtonGradient);
  buttons->addWidget(ButtonCopy);
  buttons->addWidget(ButtonSave);
  buttons->addWidget(ButtonExit);
  tools->addLayout(buttons);
  column->addLayout(tools);
  column->addWidget(LabelStatus);
}

void FormVelnor::BuildMenuPages()
{
  PageMenu = Named(new PageControl(true, this, PageControl::Pages::Scrolling), "PageMenu");
  // Accelerators apart from those of Save (S), Copy (C), Kill all tags (K),
  // Exit (X) and the players (1 to 8).
  QWidget* pageSam = PageMenu->AddPage("PageMenuSam", "Serious Sa&m");
  QWidget* pageQ3 = PageMenu->AddPage("PageMenuQ3", "&Q3 Engine");
  QWidget* pageFiles = PageMenu->AddPage("PageMenuFiles", "&Files");
  QWidget* pageConfig = PageMenu->AddPage("PageMenuConfig", "C&onfig");
  QWidget* pageInfo = PageMenu->AddPage("PageMenuInfo", "&Info");
  PageMenu->SetActivePageIndex(0);

  // The Encounter list lies on the player group's top edge, right of its
  // caption; made first, it comes first in the Tab order, as it reads.
  ComboSamGame = Named(new PickList(pageSam), "ComboSamGame");
  ComboSamGame->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ComboSamGame->setMinimumContentsLength(18);
  ComboSamGame->setPlaceholderText("no game folder set");
  ComboSamGame->setGeometry(192, 0, std::max(145, ComboSamGame->sizeHint().width()), 21);
  RadioSamPlayer =
      Named(new ActiveRadioGroup(" Choose player to manipulate ", pageSam), "RadioSamPlayer");
  // Two columns of four: the window fits a low screen.
  RadioSamPlayer->SetColumns(2);
  auto* samColumn = new QVBoxLayout(pageSam);
  samColumn->setContentsMargins(0, 4, 0, 0);
  samColumn->addWidget(RadioSamPlayer);
  ComboSamGame->raise();

  RadioQ3Engine = Named(new ActiveRadioGroup("Select game", pageQ3), "RadioQ3Engine");
  RadioQ3Engine->SetColumns(2);
  for (const Game game : Quake3EngineGames())
  {
    RadioQ3Engine->AddItem(GameTitleText(game));
  }
  // Under the games, the profiles of a game that keeps its config in one.
  LabelQ3Profile = AddLabel(pageQ3, "LabelQ3Profile", "&Profile:");
  ComboQ3Profile = Named(new PickList(pageQ3), "ComboQ3Profile");
  ComboQ3Profile->setToolTip("The profile whose config is edited; the game starts with the one "
                             "chosen first");
  ComboQ3Profile->setMinimumWidth(200);
  LabelQ3Profile->setBuddy(ComboQ3Profile);
  LabelQ3Profile->hide();
  ComboQ3Profile->hide();
  auto* profileRow = new QHBoxLayout;
  profileRow->addWidget(LabelQ3Profile);
  profileRow->addWidget(ComboQ3Profile);
  profileRow->addStretch();
  auto* q3Column = new QVBoxLayout(pageQ3);
  q3Column->setContentsMargins(0, 0, 0, 0);
  q3Column->addWidget(RadioQ3Engine, 1);
  q3Column->addLayout(profileRow);

  GroupFile = Named(new QGroupBox(" Choose file to manipulate ", pageFiles), "GroupFile");
  ComboDrive = Named(new DriveList(GroupFile), "ComboDrive");
  ComboDirectory = Named(new DirectoryList(GroupFile), "ComboDirectory");
  ComboFilter = Named(new FilterList(GroupFile), "ComboFilter");
  ComboFilter->SetFilter(FileFilter);
  ComboFiles = Named(new FileList(GroupFile), "ComboFiles");
  ComboFiles->SetMask("*.plr;*.ctl;*.cfg");
  LinkFileControls(*ComboDrive, *ComboDirectory, *ComboFilter, *ComboFiles);
  ComboDirectory->setMinimumWidth(193);
  ComboFiles->setMinimumWidth(177);
  auto* browser = new QGridLayout(GroupFile);
  browser->addWidget(ComboDrive, 0, 0);
  browser->addWidget(ComboFilter, 0, 1);
  browser->addWidget(ComboDirectory, 1, 0);
  browser->addWidget(ComboFiles, 1, 1);
  // What the game of a .cfg file is: told by its name, changed here.
  LabelFileGame = AddLabel(GroupFile, "LabelFileGame", "A .cfg file is for");
  ComboFileGame = Named(new PickList(GroupFile), "ComboFileGame");
  auto* fileGame = new QHBoxLayout;
  fileGame->addWidget(LabelFileGame);
  fileGame->addWidget(ComboFileGame);
  fileGame->addStretch();
  browser->addLayout(fileGame, 2, 0, 1, 2);
  // Tab goes along the rows, as they read.
  setTabOrder(ComboDrive, ComboFilter);
  setTabOrder(ComboFilter, ComboDirectory);
  setTabOrder(ComboDirectory, ComboFiles);
  setTabOrder(ComboFiles, ComboFileGame);
  browser->setRowStretch(1, 1);
  browser->setColumnStretch(0, 1);
  browser->setColumnStretch(1, 1);
  FillPage(pageFiles, GroupFile);

  GroupConfig = Named(new QGroupBox(" Configuration ", pageConfig), "GroupConfig");
  BuildConfigPage(GroupConfig);
  FillPage(pageConfig, GroupConfig);

  GroupInfo = Named(new QGroupBox(" Information ", pageInfo), "GroupInfo");
  MemoInfo = Named(new WholeLinesView(GroupInfo), "MemoInfo");
  MemoInfo->setFrameShape(QFrame::NoFrame);
  MemoInfo->setBackgroundRole(QPalette::Button);
  MemoInfo->viewport()->setBackgroundRole(QPalette::Button);
  MemoInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Where that face is missing, the window's own: asking the font system for
  // a stand-in would cost the start more than all the window's other text.
  if (QFontDatabase::hasFamily("Comic Sans MS"))
  {
    QFont memoFont("Comic Sans MS");
    memoFont.setPixelSize(11);
    MemoInfo->setFont(memoFont);
  }
  MemoInfo->setPlainText(InfoHelpText());
  MemoInfo->setMinimumHeight(100);
  EmailInfo = Named(new MailLabel("send eMail", ContactAddress, GroupInfo), "EmailInfo");
  auto* info = new QVBoxLayout(GroupInfo);
  info->addWidget(MemoInfo, 1);
  info->addWidget(EmailInfo, 0, Qt::AlignLeft);
  FillPage(pageInfo, GroupInfo);
}

void FormVelnor::BuildConfigPage(QWidget* group)
{
  // A row a game path, each as wide as the page: the caption, the path, where
  // it came from and its folder dialog.
  auto* grid = new QGridLayout(group);
  grid->setVerticalSpacing(4);
  grid->setHorizontalSpacing(6);
  grid->setColumnStretch(1, 1);
  QWidget* previous = nullptr;
  for (const GameLookup game : AllGameLookups)
  {
    const auto index = static_cast<std::size_t>(game);
    const PathRow row = RowOf(game);
    const int at = static_cast<int>(index);
    QLabel* caption = AddLabel(group, row.labelName, row.caption);
    auto* edit = Named(new QLineEdit(group), row.editName);
    edit->setMinimumWidth(200);
    caption->setBuddy(edit);
    QLabel* source = AddLabel(group, row.sourceName, QString());
    source->setForegroundRole(QPalette::PlaceholderText);
    // As wide as the longest source, so that the edits end together.
    source->setMinimumWidth(source->fontMetrics().horizontalAdvance("found: home folder") + 2);
    auto* browse = Named(new QPushButton("Browse...", group), row.browseName);
    browse->setToolTip("Chooses the folder: " + row.caption);
    grid->addWidget(caption, at, 0);
    grid->addWidget(edit, at, 1);
    grid->addWidget(source, at, 2);
    grid->addWidget(browse, at, 3);
    EditConfigPaths[index] = edit;
    LabelConfigSources[index] = source;
    ButtonConfigBrowse[index] = browse;
    // Tab goes along each row, then to the next.
    if (previous != nullptr)
    {
      setTabOrder(previous, edit);
    }
    setTabOrder(edit, browse);
    previous = browse;
  }
  EditConfigPathSSTFE = GamePathEdit(GameLookup::FirstEncounter);
  EditConfigPathSSTSE = GamePathEdit(GameLookup::SecondEncounter);
  EditConfigQ3APath = GamePathEdit(GameLookup::Quake3Arena);
  EditConfigQ3TAPath = GamePathEdit(GameLookup::TeamArena);
  EditConfigRtCWPath = GamePathEdit(GameLookup::Wolfenstein);
  const int below = grid->rowCount();

  // Under the paths, the list of every place each game was found, and the
  // colours the preview's background fades between.
  ButtonFindGames = Named(new QPushButton("Find games...", group), "ButtonFindGames");
  ButtonFindGames->setToolTip(
    "Lists where the games were found: the registry, Steam, Proton and the home folders");
  ButtonFindGames->setMinimumWidth(99);
  auto* findAndFade = new QHBoxLayout;
  findAndFade->addWidget(ButtonFindGames);
  findAndFade->addSpacing(24);
  findAndFade->addWidget(AddLabel(group, "LabelConfigFade1", "Fade background between"));
  PanelConfigFade1 = Named(new ColourPanel(group), "PanelConfigFade1");
  findAndFade->addWidget(PanelConfigFade1);
  findAndFade->addWidget(AddLabel(group, "LabelConfigFade2", "and"));
  PanelConfigFade2 = Named(new ColourPanel(group), "PanelConfigFade2");
  findAndFade->addWidget(PanelConfigFade2);
  findAndFade->addStretch();
  for (ColourPanel* panel : {PanelConfigFade1, PanelConfigFade2})
  {
    panel->setFixedSize(25, 25);
    // Reached by Tab, chosen with Space; a click leaves the focus where it is.
    panel->setFocusPolicy(Qt::TabFocus);
  }
  grid->addLayout(findAndFade, below, 0, 1, 4);

  CheckConfigDblClickAdd = Named(new QCheckBox("Double-click on function adds function", group),
                                 "CheckConfigDblClickAdd");
  CheckConfigBackup = Named(new QCheckBox("Make backup", group), "CheckConfigBackup");
  auto* checks = new QHBoxLayout;
  checks->addWidget(CheckConfigDblClickAdd);
  checks->addSpacing(24);
  checks->addWidget(CheckConfigBackup);
  checks->addStretch();
  grid->addLayout(checks, below + 1, 0, 1, 4);
  grid->setRowStretch(below + 2, 1);

  setTabOrder(previous, ButtonFindGames);
  setTabOrder(ButtonFindGames, PanelConfigFade1);
  setTabOrder(PanelConfigFade1, PanelConfigFade2);
  setTabOrder(PanelConfigFade2, CheckConfigDblClickAdd);
  setTabOrder(CheckConfigDblClickAdd, CheckConfigBackup);
}

void FormVelnor::BuildTalkGroup()
{
  GroupTalk = Named(new QGroupBox(" Talk actions ", this), "GroupTalk");

  const auto speedButton = [this](const char* name, const QString& caption, const QIcon& picture)
  {
    auto* button = Named(new QToolButton(GroupTalk), name);
    button->setText(caption);
    button->setIcon(picture);
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
  };
  ButtonTalkAdd = speedButton("ButtonTalkAdd", "Add new Action", AddTalkIcon());
  ButtonTalkDelete = speedButton("ButtonTalkDelete", "Remove Action", RemoveTalkIcon());

  LabelTalkAction = AddLabel(GroupTalk, "LabelTalkAction", "Talk Action:");
  ComboTalkAction = Named(new PickList(GroupTalk), "ComboTalkAction");
  // Talk texts can be long: the list keeps its width and the window its size.
  ComboTalkAction->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ComboTalkAction->setMinimumContentsLength(12);
  LabelTalkKey = AddLabel(GroupTalk, "LabelTalkKey", "Talk Key:");
  ComboTalkKeys = Named(new PickList(GroupTalk), "ComboTalkKeys");
  ComboTalkKeys->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ComboTalkKeys->setMinimumContentsLength(8);
  // The key list is long: it opens below the box, twenty rows high, rather
  // than over the whole screen as styles that pop a list over the box do.
  ComboTalkKeys->setStyleSheet("QComboBox { combobox-popup: 0; }");
  ComboTalkKeys->setMaxVisibleItems(20);
  LabelTalkAction->setBuddy(ComboTalkAction);
  LabelTalkKey->setBuddy(ComboTalkKeys);

  // One row, in reading order: the two buttons, then each drop-down after its caption.
  auto* row = new QHBoxLayout(GroupTalk);
  row->addWidget(ButtonTalkAdd);
  row->addWidget(ButtonTalkDelete);
  row->addSpacing(8);
  row->addWidget(LabelTalkAction);
  row->addWidget(ComboTalkAction, 1);
  row->addSpacing(8);
  row->addWidget(LabelTalkKey);
  row->addWidget(ComboTalkKeys);
}

void FormVelnor::BuildEditPages()
{
  PageEdit = Named(new PageControl(false, this), "PageEdit");
  QWidget* pageSam = PageEdit->AddPage("PageEditSam", "");
  QWidget* pageQ3 = PageEdit->AddPage("PageEditQ3", "");
  PageEdit->SetActivePageIndex(0);

  GroupFunction = Named(new ActiveRadioGroup(" Select Function ", pageSam), "GroupFunction");
  GroupFunction->SetColumns(2);
  for (const char* item :
       {"Color", "Bold", "Italic", "Flash", "Transparent", "Reset All", "Reset Color", "Reset Bold",
        "Reset Italic", "Reset Flash", "Reset Transparent"})
  {
    GroupFunction->AddItem(item);
  }
  GroupFunction->SetItemIndex(0);

  // Each argument field stands beside its function.
  EditAddColor =
      Named(new ValidatorEdit("0123456789abcdefABCDEF", 6, true, GroupFunction), "EditAddColor");
  EditAddColor->setFixedWidth(57);
  EditAddColor->setToolTip("Color of Text, format is rrggbb");
  ButtonColor = Named(new QPushButton("Color", GroupFunction), "ButtonColor");
  EditAddFlash = Named(new DigitSpin(GroupFunction), "EditAddFlash");
  EditAddFlash->setFixedWidth(57);
  EditAddFlash->setToolTip("Flashing speed, 0-9, 0 = slow, 9 = fast");
  EditAddTrans =
      Named(new ValidatorEdit("0123456789abcdefABCDEF", 2, true, GroupFunction), "EditAddTrans");
  EditAddTrans->setFixedWidth(57);
  EditAddTrans->setToolTip("Text opacity, 00-ff, ff = full draw");
  ButtonAddFunction =
      Named(new QPushButton("Add Function at Cursor", GroupFunction), "ButtonAddFunction");
  GroupFunction->AddItemWidget(0, EditAddColor);
  GroupFunction->AddItemWidget(0, ButtonColor);
  GroupFunction->AddItemWidget(3, EditAddFlash);
  GroupFunction->AddItemWidget(4, EditAddTrans);
  GroupFunction->SetTrailingWidget(ButtonAddFunction);
  FillPage(pageSam, GroupFunction);

  // FormCreate puts the palette's panels into the grid, in rows that wrap.
  GroupQ3Color = Named(new QGroupBox("Select Color", pageQ3), "GroupQ3Color");
  GridQ3Color = Named(new PaletteGrid(GroupQ3Color), "GridQ3Color");
  auto* palette = new QVBoxLayout(GroupQ3Color);
  palette->addWidget(GridQ3Color);
  palette->addStretch();
  FillPage(pageQ3, GroupQ3Color);
}

void FormVelnor::BuildEditor()
{
  EditName = Named(new NameEdit(this), "EditName");
  ComboBackFlash = Named(new PickList(this), "ComboBackFlash");
  ComboBackFlash->SetItems({"no flash", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  PanelView = Named(new PreviewPanel(this), "PanelView");
  PanelView->setMinimumWidth(PreviewWidth);
  PanelView->setFixedHeight(PreviewHeight);
  ButtonKillTags = Named(new QPushButton("&Kill all tags", this), "ButtonKillTags");
  ButtonGradient = Named(new QPushButton("&Gradient...", this), "ButtonGradient");
  ButtonGradient->setToolTip(
    "Lays a colour gradient over the selection, or over the whole name, within the game's limits");
  ButtonSave = Named(new QPushButton("&Save", this), "ButtonSave");
  ButtonSave->setToolTip("Writes the changes to the file (Ctrl+S)");
  ButtonExit = Named(new QPushButton("E&xit", this), "ButtonExit");
  for (QPushButton* button : {ButtonKillTags, ButtonGradient, ButtonSave, ButtonExit})
  {
    button->setMinimumWidth(99);
  }
  LabelBackFlash = Named(new QLabel("Flashing background", this), "LabelBackFlash");
  LabelStatus = Named(new StatusLine(this), "LabelStatus");

  // Under the preview, what the game makes of the name: what the others see,
  // the counts against the game's limits, and the findings.
  PanelShown = Named(new ColouredTextStrip(this), "PanelShown");
  PanelShown->setMinimumWidth(PreviewWidth);
  PanelShown->setFixedHeight(PreviewHeight - 3);
  PanelShown->setWhatsThis("The name as the other players see it");
  QFont shownFont = PanelShown->font();
  shownFont.setPointSize(10); // as the preview draws
  PanelShown->setFont(shownFont);
  LabelMeter = Named(new QLabel(this), "LabelMeter");
  LabelMeter->setTextFormat(Qt::RichText);
  // Room for the widest counts, so the row keeps still while the user types.
  LabelMeter->setMinimumWidth(
    LabelMeter->fontMetrics().horizontalAdvance(
      QString::fromUtf8("888 visible \u00B7 888 / 35 bytes \u00B7 others see 88")) +
    8);
  ListFindings = Named(new FindingList(this), "ListFindings");
  ListFindings->setFixedHeight(3 * ListFindings->fontMetrics().lineSpacing() + 4);
  ButtonOpenLater = Named(new QPushButton("Open", this), "ButtonOpenLater");
  ButtonOpenLater->setToolTip("Opens on the Files page the file that sets the name again at start");
  ButtonOpenLater->setVisible(false);
  ButtonCopy = Named(new QPushButton("&Copy", this), "ButtonCopy");
  ButtonCopy->setToolTip("Copies the name: as it stands, as console command or as config line");
  ButtonCopy->setMinimumWidth(99);

  // Tab follows the reading order: the page, the talk group, the editing box,
  // the tools below it (made before it), then the column of buttons.
  setTabOrder(ComboTalkKeys, EditName);
  setTabOrder(ComboBackFlash, ButtonKillTags);
  setTabOrder(ButtonKillTags, ButtonGradient);
  setTabOrder(ButtonGradient, ButtonCopy);
  setTabOrder(ButtonCopy, ButtonSave);
  setTabOrder(ButtonSave, ButtonExit);
}

void FormVelnor::BuildFavourites()
{
  ComboFavourites = Named(new FavouriteBox(this), "ComboFavourites");
  ComboFavourites->setToolTip("Favourite names: the one picked goes into the editing box");
  ButtonFavourites = Named(new QToolButton(this), "ButtonFavourites");
  ButtonFavourites->setText("Favourites");
  ButtonFavourites->setToolTip("Adds the name edited to the favourites, or renames, removes or "
                               "moves the favourite picked");
  ButtonFavourites->setPopupMode(QToolButton::InstantPopup);
  // Room for the menu's arrow beside the caption, which some styles draw over it.
  ButtonFavourites->setMinimumWidth(ButtonFavourites->sizeHint().width() + 12);
  // Beside the editing box in the Tab order too.
  setTabOrder(EditName, ComboFavourites);
  setTabOrder(ComboFavourites, ButtonFavourites);
}

} // namespace velnor
