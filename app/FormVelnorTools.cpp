// The markup tools: the function selector, the colour dialog, the Q3 palette,
// "Kill all tags" and the two fade colours of the preview background.

#include "app/CodePage.h"
#include "app/FormVelnor.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/ColourPanel.h"
#include "app/widgets/DigitSpin.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/Prompts.h"
#include "app/widgets/ValidatorEdit.h"
#include "markup/ColourCodes.h"
#include "markup/Markup.h"

#include <QCheckBox>

#include <string>

namespace velnor
{

void FormVelnor::InsertAtCaret(const std::string& tag)
{
  const int start = EditName->SelStart();
  const int length = EditName->SelLength();
  const std::string text = EditNameText();
  const auto s = static_cast<std::size_t>(start);
  const auto l = static_cast<std::size_t>(length);
  SetEditNameText(text.substr(0, s) + tag + (s + l < text.size() ? text.substr(s + l) : ""));
  EditName->setFocus();
  EditName->SetCaret(start + static_cast<int>(tag.size()));
  EditName->SetModified(true);
  EditNameChange();
}

void FormVelnor::ButtonAddFunctionClick()
{
  std::string tag;
  switch (GroupFunction->ItemIndex())
  {
  case 0:
    tag = "^c" + PadZeros(QStringToBytes(EditAddColor->text()), 6);
    break;
  case 1:
    tag = "^b";
    break;
  case 2:
    tag = "^i";
    break;
  case 3:
    tag = "^f" + QStringToBytes(EditAddFlash->Text());
    break;
  case 4:
    tag = "^a" + PadZeros(QStringToBytes(EditAddTrans->text()), 2);
    break;
  case 5:
    tag = "^r";
    break;
  case 6:
    tag = "^C";
    break;
  case 7:
    tag = "^B";
    break;
  case 8:
    tag = "^I";
    break;
  case 9:
    tag = "^F";
    break;
  case 10:
    tag = "^A";
    break;
  default:
    return; // no function selected
  }
  InsertAtCaret(tag);
}

void FormVelnor::GroupFunctionDblClick(int)
{
  // The double click has already selected the item.
  if (CheckConfigDblClickAdd->isChecked())
  {
    ButtonAddFunctionClick();
  }
}

void FormVelnor::Q3ColorPanelClick(int tag)
{
  // The game's own codes where it offers one for every panel, else ^0 to ^9.
  const ColourCodes* codes = PanelGameCodes();
  const auto panel = static_cast<std::size_t>(tag);
  InsertAtCaret(codes != nullptr ? "^" + std::string(1, codes->toolCodes[panel])
                                 : "^" + std::to_string(tag));
}

void FormVelnor::ButtonColorClick()
{
  const TColor preset = HexToColor(PadZeros(QStringToBytes(EditAddColor->text()), 6), 0);
  if (const auto chosen = m_prompts.ChooseColour(this, preset))
  {
    EditAddColor->setText(BytesToQString(ColorToHex(*chosen)));
  }
}

void FormVelnor::ButtonKillTagsClick()
{
  if (!m_prompts.AskYesNo(this, Title, "Do you really want to delete all tags?"))
  {
    return;
  }
  // A Q3 name loses each code by its game's rule; Sam's tag lengths would take
  // visible letters with them.
  const std::string text = EditNameText();
  const ColourCodes* codes = TargetColours();
  SetEditNameText(codes != nullptr ? StripQ3Codes(text, *codes) : StripTags(text));
  EditName->SetModified(true);
  EditNameChange();
}

void FormVelnor::ChooseColour(ColourPanel& panel)
{
  const auto chosen = m_prompts.ChooseColour(this, panel.Colour());
  if (chosen)
  {
    panel.SetColour(*chosen);
  }
}

void FormVelnor::PanelConfigFade1Click()
{
  ChooseColour(*PanelConfigFade1);
}

void FormVelnor::PanelConfigFade2Click()
{
  ChooseColour(*PanelConfigFade2);
}

} // namespace velnor
