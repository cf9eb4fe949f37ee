// The markup tools: the function selector, the colour dialog, the Q3 palette,
// "Kill all tags" and the two fade colours of the preview background.

#include "app/CodePage.h"
#include "app/FormVelnor.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/ColourPanel.h"
#include "app/widgets/DigitSpin.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PaletteGrid.h"
#include "app/widgets/Prompts.h"
#include "app/widgets/ValidatorEdit.h"
#include "markup/ColourCodes.h"
#include "markup/Markup.h"

#include <QCheckBox>

#include <algorithm>
#include <string>

namespace velnor
{

void FormVelnor::InsertAtCaret(const std::string& tag)
{
  // With nothing loaded the box takes no edit, from a tool neither.
  if (EditName->isReadOnly())
  {
    return;
  }
  const int start = EditName->SelStart();
  const int length = EditName->SelLength();
  EditName->setFocus();
  // An edit like typing: Undo takes it back, and EditNameChange runs for it.
  EditName->ReplaceAsEdit(start, length, BytesToQString(tag));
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
  InsertAtCaret(std::string("^") + m_paletteCodes->toolCodes[static_cast<std::size_t>(tag)]);
}

void FormVelnor::ShowPalette(const ColourCodes& codes)
{
  m_paletteCodes = &codes;
  std::vector<TColor> colours;
  QStringList tips;
  const std::string_view tools = codes.toolCodes;
  for (std::size_t i = 0; i < tools.size(); ++i)
  {
    const auto byte = static_cast<unsigned char>(tools[i]);
    const NamedColour& colour = codes.palette[static_cast<std::size_t>(codes.colourNumber(byte))];
    colours.push_back(colour.colour);
    QString tip = QString("^%1: %2").arg(QChar(byte)).arg(QString::fromLatin1(
                                                             colour.name.data(),
                                                             static_cast<qsizetype>(colour.name.size())));
    // Codes past the palette's own colours repeat earlier ones.
    for (std::size_t earlier = 0; earlier < i; ++earlier)
    {
      if (codes.colourNumber(static_cast<unsigned char>(tools[earlier])) == codes.colourNumber(byte))
      {
        tip += QString(", the same as ^%1").arg(QChar(tools[earlier]));
        break;
      }
    }
    tips << tip;
  }
  GridQ3Color->SetColours(colours, tips);
  Q3ColorPanels.clear();
  for (int i = 0; i < GridQ3Color->Count(); ++i)
  {
    Q3ColorPanels.push_back(GridQ3Color->Panel(i));
  }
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
  const std::string stripped = codes != nullptr ? StripQ3Codes(text, *codes) : StripTags(text);
  if (stripped == text)
  {
    // No edit to undo; the text counts as changed all the same.
    EditName->SetModified(true);
    EditNameChange();
    return;
  }
  // Back to the box, for what comes next: typing, or Ctrl+Z.
  EditName->setFocus();
  EditName->ReplaceAsEdit(0, static_cast<int>(EditName->text().size()), BytesToQString(stripped));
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
