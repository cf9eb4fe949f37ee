// The editor's controls, built in code and placed by layouts: the talk group,
// the label and the editing box with the favourites, the preview, what the
// others see, and the tools beside the column of buttons.

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/FavouriteBox.h"
#include "app/Named.h"
#include "app/editor/Editor.h"
#include "app/editor/TalkGroup.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/ColouredTextStrip.h"
#include "app/widgets/DigitSpin.h"
#include "app/widgets/FindingList.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/PaletteGrid.h"
#include "app/widgets/PickList.h"
#include "app/widgets/PreviewPanel.h"
#include "app/widgets/ValidatorEdit.h"

namespace velnor
{

namespace
{

// The preview shows a name as wide as the game's own name field.
constexpr int PreviewWidth = 545;
constexpr int PreviewHeight = 25;

void FillPage(QWidget* page, QWidget* content)
{
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content);
}

} // namespace

void Editor::BuildLayout()
{
  GroupTalk = Named(new TalkGroup(m_session, m_run, this), "GroupTalk");
  // The tools, made before the box, follow it and the favourites in the Tab order.
  BuildEditPages();
  LabelEditing = Named(new QLabel(this), "LabelEditing");
  LabelEditing->setTextFormat(Qt::PlainText);
  EditName = Named(new NameEdit(this), "EditName");
  LabelEditing->setBuddy(EditName);
  ComboBackFlash = Named(new PickList(this), "ComboBackFlash");
  ComboBackFlash->SetItems({tr("no flash"), "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  PanelView = Named(new PreviewPanel(this), "PanelView");
  PanelView->setMinimumWidth(PreviewWidth);
  PanelView->setFixedHeight(PreviewHeight);
  ButtonKillTags = Named(new QPushButton(tr("&Kill all tags"), this), "ButtonKillTags");
  ButtonGradient = Named(new QPushButton(tr("&Gradient..."), this), "ButtonGradient");
  ButtonGradient->setToolTip(
      tr("Lays a colour gradient over the selection, or over the whole name, within the game's "
         "limits"));
  for (QPushButton* button : {ButtonKillTags, ButtonGradient})
  {
    button->setMinimumWidth(99);
  }
  LabelBackFlash = Named(new QLabel(tr("Flashing background"), this), "LabelBackFlash");

  // Under the preview, what the game makes of the name: what the others see,
  // the counts against the game's limits, and the findings.
  PanelShown = Named(new ColouredTextStrip(this), "PanelShown");
  PanelShown->setMinimumWidth(PreviewWidth);
  PanelShown->setFixedHeight(PreviewHeight - 3);
  PanelShown->setWhatsThis(tr("The name as the other players see it"));
  QFont shownFont = PanelShown->font();
  shownFont.setPointSize(10); // as the preview draws
  PanelShown->setFont(shownFont);
  LabelMeter = Named(new QLabel(this), "LabelMeter");
  LabelMeter->setTextFormat(Qt::RichText);
  // Room for the widest counts, so the row keeps still while the user types.
  LabelMeter->setMinimumWidth(LabelMeter->fontMetrics().horizontalAdvance(QString::fromUtf8(
                                  "888 visible \u00B7 888 / 35 bytes \u00B7 others see 88")) +
                              8);
  ListFindings = Named(new FindingList(this), "ListFindings");
  ListFindings->setFixedHeight(3 * ListFindings->fontMetrics().lineSpacing() + 4);
  ButtonOpenLater = Named(new QPushButton(tr("Open"), this), "ButtonOpenLater");
  ButtonOpenLater->setToolTip(
      tr("Opens on the Files page the file that sets the name again at start"));
  ButtonOpenLater->setVisible(false);
  ButtonCopy = Named(new QPushButton(tr("&Copy"), this), "ButtonCopy");
  ButtonCopy->setToolTip(tr("Copies the name: as it stands, as console command or as config line"));
  ButtonCopy->setMinimumWidth(99);

  BuildFavourites();

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addWidget(GroupTalk);
  column->addWidget(LabelEditing);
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
  m_buttons = new QVBoxLayout;
  m_buttons->setSpacing(6);
  m_buttons->addStretch();
  m_buttons->addWidget(LabelBackFlash);
  m_buttons->addWidget(ComboBackFlash);
  m_buttons->addSpacing(8);
  m_buttons->addWidget(ButtonKillTags);
  m_buttons->addWidget(ButtonGradient);
  m_buttons->addWidget(ButtonCopy);
  tools->addLayout(m_buttons);
  column->addLayout(tools);

  // Tab follows the reading order: the talk group, the editing box and the
  // favourites, the tools below it, then the column of buttons.
  setTabOrder(GroupTalk->LastInTabOrder(), EditName);
  setTabOrder(EditName, ComboFavourites);
  setTabOrder(ComboFavourites, ButtonFavourites);
  setTabOrder(ComboBackFlash, ButtonKillTags);
  setTabOrder(ButtonKillTags, ButtonGradient);
  setTabOrder(ButtonGradient, ButtonCopy);
}

void Editor::AddButtons(QPushButton* save, QPushButton* exit)
{
  for (QPushButton* button : {save, exit})
  {
    button->setMinimumWidth(99);
    m_buttons->addWidget(button);
  }
  setTabOrder(ButtonCopy, save);
  setTabOrder(save, exit);
}

void Editor::BuildEditPages()
{
  PageEdit = Named(new PageControl(false, this), "PageEdit");
  QWidget* pageSam = PageEdit->AddPage("PageEditSam", "");
  QWidget* pageQ3 = PageEdit->AddPage("PageEditQ3", "");
  PageEdit->SetActivePageIndex(0);

  GroupFunction = Named(new ActiveRadioGroup(tr(" Select Function "), pageSam), "GroupFunction");
  GroupFunction->SetColumns(2);
  for (const QString& item : {tr("Color"), tr("Bold"), tr("Italic"), tr("Flash"), tr("Transparent"),
                              tr("Reset All"), tr("Reset Color"), tr("Reset Bold"),
                              tr("Reset Italic"), tr("Reset Flash"), tr("Reset Transparent")})
  {
    GroupFunction->AddItem(item);
  }
  GroupFunction->SetItemIndex(0);

  // Each argument field stands beside its function.
  EditAddColor =
      Named(new ValidatorEdit("0123456789abcdefABCDEF", 6, true, GroupFunction), "EditAddColor");
  EditAddColor->setFixedWidth(57);
  EditAddColor->setToolTip(tr("Color of Text, format is rrggbb"));
  ButtonColor = Named(new QPushButton(tr("Color"), GroupFunction), "ButtonColor");
  EditAddFlash = Named(new DigitSpin(GroupFunction), "EditAddFlash");
  EditAddFlash->setFixedWidth(57);
  EditAddFlash->setToolTip(tr("Flashing speed, 0-9, 0 = slow, 9 = fast"));
  EditAddTrans =
      Named(new ValidatorEdit("0123456789abcdefABCDEF", 2, true, GroupFunction), "EditAddTrans");
  EditAddTrans->setFixedWidth(57);
  EditAddTrans->setToolTip(tr("Text opacity, 00-ff, ff = full draw"));
  ButtonAddFunction =
      Named(new QPushButton(tr("Add Function at Cursor"), GroupFunction), "ButtonAddFunction");
  GroupFunction->AddItemWidget(0, EditAddColor);
  GroupFunction->AddItemWidget(0, ButtonColor);
  GroupFunction->AddItemWidget(3, EditAddFlash);
  GroupFunction->AddItemWidget(4, EditAddTrans);
  GroupFunction->SetTrailingWidget(ButtonAddFunction);
  FillPage(pageSam, GroupFunction);

  // ShowPalette puts the palette's panels into the grid, in rows that wrap.
  auto* group = Named(new QGroupBox(tr("Select Color"), pageQ3), "GroupQ3Color");
  GroupQ3Color = group;
  GridQ3Color = Named(new PaletteGrid(group), "GridQ3Color");
  auto* palette = new QVBoxLayout(group);
  palette->addWidget(GridQ3Color);
  palette->addStretch();
  FillPage(pageQ3, group);
}

void Editor::BuildFavourites()
{
  ComboFavourites = Named(new FavouriteBox(this), "ComboFavourites");
  ComboFavourites->setToolTip(tr("Favourite names: the one picked goes into the editing box"));
  ButtonFavourites = Named(new QToolButton(this), "ButtonFavourites");
  ButtonFavourites->setText(tr("Favourites"));
  ButtonFavourites->setToolTip(tr("Adds the name edited to the favourites, or renames, removes or "
                                  "moves the favourite picked"));
  ButtonFavourites->setPopupMode(QToolButton::InstantPopup);
  // Room for the menu's arrow beside the caption, which some styles draw over it.
  ButtonFavourites->setMinimumWidth(ButtonFavourites->sizeHint().width() + 12);
}

} // namespace velnor
