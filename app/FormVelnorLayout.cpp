// The window's controls, built in code at the places and sizes of the layout
// (client area 559 x 570; left, top, width, height in pixels of the parent).

#include "app/FormVelnor.h"
#include "app/InfoText.h"
#include "app/TalkIcons.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/ColourPanel.h"
#include "app/widgets/DigitSpin.h"
#include "app/widgets/DirectoryList.h"
#include "app/widgets/DriveList.h"
#include "app/widgets/FileList.h"
#include "app/widgets/FilterList.h"
#include "app/widgets/MailLabel.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/PickList.h"
#include "app/widgets/PreviewPanel.h"
#include "app/widgets/ValidatorEdit.h"
#include "markup/Markup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velnor
{

namespace
{

constexpr int ClientWidth = 559;
constexpr int ClientHeight = 570;

template <typename Widget> Widget* Named(Widget* widget, const char* name)
{
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
  auto* label = Named(new QLabel(caption, parent), name);
  label->adjustSize();
  label->move(left, top);
  return label;
}

QLineEdit* AddPathEdit(QWidget* parent, const char* name, QRect place)
{
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setGeometry(place);
  return edit;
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

void FormVelnor::BuildLayout()
{
  setObjectName("FormVelnor");
  setWindowTitle("Velnor");
  QFont windowFont = font();
  windowFont.setPixelSize(11);
  setFont(windowFont);
  resize(ClientWidth, ClientHeight);

  BuildMenuPages();
  BuildTalkGroup();
  BuildEditPages();
  BuildEditor();
  BuildNameCheckParts();
}

void FormVelnor::BuildMenuPages()
{
  PageMenu = Named(new PageControl(true, this), "PageMenu");
  PageMenu->setGeometry(0, 0, ClientWidth, 217);
  QWidget* pageSam = PageMenu->AddPage("PageMenuSam", "Serious Sam");
  QWidget* pageQ3 = PageMenu->AddPage("PageMenuQ3", "Q3 Engine");
  QWidget* pageFiles = PageMenu->AddPage("PageMenuFiles", "Files");
  QWidget* pageConfig = PageMenu->AddPage("PageMenuConfig", "Config");
  QWidget* pageInfo = PageMenu->AddPage("PageMenuInfo", "Info");
  PageMenu->SetActivePageIndex(0);

  RadioSamPlayer = Named(new ActiveRadioGroup(" Choose player to manipulate ", pageSam),
                         "RadioSamPlayer");
  ComboSamGame = Named(new PickList(pageSam), "ComboSamGame");
  ComboSamGame->setGeometry(192, 8, 145, 21);

  RadioQ3Engine = Named(new ActiveRadioGroup("Select game", pageQ3), "RadioQ3Engine");
  for (const char* title :
       {"Quake III Arena", "Quake III Team Arena", "Return to Castle Wolfenstein (Demo)"})
  {
    RadioQ3Engine->AddItem(title);
  }

  GroupFile = Named(new QGroupBox(" Choose file to manipulate ", pageFiles), "GroupFile");
  ComboDrive = Named(new DriveList(GroupFile), "ComboDrive");
  ComboDrive->setGeometry(8, 16, 193, 19);
  ComboDirectory = Named(new DirectoryList(GroupFile), "ComboDirectory");
  ComboDirectory->setGeometry(8, 40, 193, 137);
  ComboFilter = Named(new FilterList(GroupFile), "ComboFilter");
  ComboFilter->setGeometry(208, 16, 177, 21);
  ComboFilter->SetFilter(FileFilter);
  ComboFiles = Named(new FileList(GroupFile), "ComboFiles");
  ComboFiles->setGeometry(208, 40, 177, 137);
  ComboFiles->SetMask("*.plr;*.ctl;*.cfg");
  LinkFileControls(*ComboDrive, *ComboDirectory, *ComboFilter, *ComboFiles);

  GroupConfig = Named(new QGroupBox(" Configuration ", pageConfig), "GroupConfig");
  BuildConfigPage(GroupConfig);

  GroupInfo = Named(new QGroupBox(" Information ", pageInfo), "GroupInfo");
  MemoInfo = Named(new QPlainTextEdit(GroupInfo), "MemoInfo");
  MemoInfo->setReadOnly(true);
  MemoInfo->setFrameShape(QFrame::NoFrame);
  MemoInfo->setBackgroundRole(QPalette::Button);
  MemoInfo->viewport()->setBackgroundRole(QPalette::Button);
  MemoInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont memoFont("Comic Sans MS");
  memoFont.setStyleHint(QFont::SansSerif); // where that face is missing, a plain sans face
  memoFont.setPixelSize(11);
  MemoInfo->setFont(memoFont);
  MemoInfo->setPlainText(InfoHelpText());
  MemoInfo->setGeometry(6, 14, 547, 154);
  EmailInfo = Named(new MailLabel("send eMail", ContactAddress, GroupInfo), "EmailInfo");
  EmailInfo->setGeometry(8, 168, 60, 13);

  // Every group fills its page; the Encounter list lies on the player group's top edge.
  FillPage(pageSam, RadioSamPlayer);
  FillPage(pageQ3, RadioQ3Engine);
  FillPage(pageFiles, GroupFile);
  FillPage(pageConfig, GroupConfig);
  FillPage(pageInfo, GroupInfo);
  ComboSamGame->raise();
}

void FormVelnor::BuildConfigPage(QWidget* group)
{
  AddLabel(group, "LabelConfigPathSSTFE", "Serious Sam TFE path", 8, 16);
  EditConfigPathSSTFE = AddPathEdit(group, "EditConfigPathSSTFE", {16, 32, 249, 21});
  AddLabel(group, "LabelConfigPathSSTSE", "Serious Sam TSE path", 8, 64);
  EditConfigPathSSTSE = AddPathEdit(group, "EditConfigPathSSTSE", {16, 80, 249, 21});
  AddLabel(group, "LabelConfigQ3APath", "Quake III path", 280, 16);
  EditConfigQ3APath = AddPathEdit(group, "EditConfigQ3APath", {286, 32, 251, 21});
  AddLabel(group, "LabelConfigQ3TAPath", "Quake III TA path", 280, 64);
  EditConfigQ3TAPath = AddPathEdit(group, "EditConfigQ3TAPath", {286, 80, 251, 21});
  AddLabel(group, "LabelConfigRtCWPath", "Return to Castle Wolfenstein path", 280, 112);
  EditConfigRtCWPath = AddPathEdit(group, "EditConfigRtCWPath", {286, 128, 251, 21});

  // The fade panels follow their caption, which is wider in this system's font.
  const QLabel* fadeCaption = AddLabel(group, "LabelConfigFade1", "Fade background between", 8, 136);
  const int fadeLeft = std::max(144, fadeCaption->geometry().right() + 8);
  PanelConfigFade1 = Named(new ColourPanel(group), "PanelConfigFade1");
  PanelConfigFade1->setGeometry(fadeLeft, 131, 25, 25);
  AddLabel(group, "LabelConfigFade2", "and", fadeLeft + 32, 136);
  PanelConfigFade2 = Named(new ColourPanel(group), "PanelConfigFade2");
  PanelConfigFade2->setGeometry(fadeLeft + 56, 131, 25, 25);

  CheckConfigDblClickAdd = Named(new QCheckBox("Double-click on function adds function", group),
                                 "CheckConfigDblClickAdd");
  CheckConfigDblClickAdd->setGeometry(8, 160, 240, 17);
  CheckConfigBackup = Named(new QCheckBox("Make backup", group), "CheckConfigBackup");
  CheckConfigBackup->setGeometry(280, 160, 97, 17);

  setTabOrder(EditConfigPathSSTFE, EditConfigPathSSTSE);
  setTabOrder(EditConfigPathSSTSE, EditConfigQ3APath);
  setTabOrder(EditConfigQ3APath, EditConfigQ3TAPath);
  setTabOrder(EditConfigQ3TAPath, EditConfigRtCWPath);
  setTabOrder(EditConfigRtCWPath, CheckConfigDblClickAdd);
  setTabOrder(CheckConfigDblClickAdd, CheckConfigBackup);
}

void FormVelnor::BuildTalkGroup()
{
  GroupTalk = Named(new QGroupBox(" Talk actions ", this), "GroupTalk");
  GroupTalk->setGeometry(8, 216, 545, 105);

  const auto speedButton = [this](const char* name, const QString& caption,
                                  const QIcon& picture, int left) {
    auto* button = Named(new QToolButton(GroupTalk), name);
    button->setText(caption);
    button->setIcon(picture);
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setGeometry(left, 16, 89, 41);
    return button;
  };
  ButtonTalkAdd = speedButton("ButtonTalkAdd", "Add new Action", AddTalkIcon(), 16);
  ButtonTalkDelete = speedButton("ButtonTalkDelete", "Remove Action", RemoveTalkIcon(), 112);

  LabelTalkAction = AddLabel(GroupTalk, "LabelTalkAction", "Talk Action:", 8, 60);
  ComboTalkAction = Named(new PickList(GroupTalk), "ComboTalkAction");
  ComboTalkAction->setGeometry(16, 76, 193, 21);
  LabelTalkKey = AddLabel(GroupTalk, "LabelTalkKey", "Talk Key:", 264, 60);
  ComboTalkKeys = Named(new PickList(GroupTalk), "ComboTalkKeys");
  ComboTalkKeys->setGeometry(272, 76, 105, 21);
}

void FormVelnor::BuildEditPages()
{
  PageEdit = Named(new PageControl(false, this), "PageEdit");
  PageEdit->setGeometry(4, 383, 445, 185);
  QWidget* pageSam = PageEdit->AddPage("PageEditSam", "");
  QWidget* pageQ3 = PageEdit->AddPage("PageEditQ3", "");
  PageEdit->SetActivePageIndex(0);

  GroupFunction = Named(new ActiveRadioGroup(" Select Function ", pageSam), "GroupFunction");
  GroupFunction->setGeometry(0, -2, 425, 177);
  GroupFunction->SetColumns(2);
  for (const char* item : {"Color", "Bold", "Italic", "Flash", "Transparent", "Reset All",
                           "Reset Color", "Reset Bold", "Reset Italic", "Reset Flash",
                           "Reset Transparent"})
  {
    GroupFunction->AddItem(item);
  }
  GroupFunction->SetItemIndex(0);

  EditAddColor = Named(new ValidatorEdit("0123456789abcdefABCDEF", 6, true, pageSam), "EditAddColor");
  // The argument fields stand a little right of their layout places: the item
  // captions are wider in this system's font.
  EditAddColor->setGeometry(104, 16, 53, 21);
  EditAddColor->setToolTip("Color of Text, format is rrggbb");
  ButtonColor = Named(new QPushButton("Color", pageSam), "ButtonColor");
  ButtonColor->setGeometry(162, 14, 57, 25);
  EditAddFlash = Named(new DigitSpin(pageSam), "EditAddFlash");
  EditAddFlash->setGeometry(104, 94, 57, 22);
  EditAddFlash->setToolTip("Flashing speed, 0-9, 0 = slow, 9 = fast");
  EditAddTrans = Named(new ValidatorEdit("0123456789abcdefABCDEF", 2, true, pageSam), "EditAddTrans");
  EditAddTrans->setGeometry(104, 120, 57, 21);
  EditAddTrans->setToolTip("Text opacity, 00-ff, ff = full draw");
  ButtonAddFunction = Named(new QPushButton("Add Function at Cursor", pageSam), "ButtonAddFunction");
  ButtonAddFunction->setGeometry(216, 142, 150, 25);

  GroupQ3Color = Named(new QGroupBox("Select Color", pageQ3), "GroupQ3Color");
  GroupQ3Color->setGeometry(0, 0, 445, 185);
}

void FormVelnor::BuildEditor()
{
  EditName = Named(new NameEdit(this), "EditName");
  ComboBackFlash = Named(new PickList(this), "ComboBackFlash");
  ComboBackFlash->SetItems({"no flash", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  PanelView = Named(new PreviewPanel(this), "PanelView");
  ButtonKillTags = Named(new QPushButton("Kill all tags", this), "ButtonKillTags");
  ButtonSave = Named(new QPushButton("Save", this), "ButtonSave");
  ButtonExit = Named(new QPushButton("Exit", this), "ButtonExit");
  LabelBackFlash = Named(new QLabel("Flashing background", this), "LabelBackFlash");
  LabelBackFlash->setWordWrap(true);
  PlaceAnchoredControls();

  setTabOrder(PageMenu, GroupTalk);
  setTabOrder(GroupTalk, PageEdit);
  setTabOrder(PageEdit, EditName);
  setTabOrder(EditName, ComboBackFlash);
  setTabOrder(ComboBackFlash, ButtonKillTags);
  setTabOrder(ButtonKillTags, ButtonSave);
  setTabOrder(ButtonSave, ButtonExit);
}

void FormVelnor::PlaceAnchoredControls()
{
  // The controls below the talk group keep their distance from the bottom
  // edge; the editing box and the preview also stretch with the width.
  struct Anchored
  {
    QWidget* widget;
    QRect place;
    bool stretches;
  };
  const Anchored anchored[] = {
    {PageEdit, {4, 383, 445, 185}, false},      {EditName, {8, 327, 545, 21}, true},
    {ComboBackFlash, {456, 439, 97, 21}, false}, {PanelView, {8, 351, 545, 25}, true},
    {ButtonKillTags, {456, 471, 99, 25}, false}, {ButtonSave, {456, 503, 99, 25}, false},
    {ButtonExit, {456, 535, 99, 25}, false},     {LabelBackFlash, {456, 409, 99, 28}, false},
  };
  const int dx = width() - ClientWidth;
  const int dy = height() - ClientHeight;
  for (const Anchored& a : anchored)
  {
    if (a.widget != nullptr)
    {
      a.widget->setGeometry(a.place.x(), a.place.y() + dy,
                            a.place.width() + (a.stretches ? dx : 0), a.place.height());
    }
  }
  if (PageMenu != nullptr)
  {
    PageMenu->setGeometry(0, 0, width(), 217);
  }
}

} // namespace velnor
