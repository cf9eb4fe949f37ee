// The markup tools: the function selector, the colour dialog, the Q3 palette
// and "Kill all tags". Each tool's change is one step of the edit's undo.

#include "app/Caption.h"
#include "app/CodePage.h"
#include "app/editor/Editor.h"
#include "app/pages/ConfigPage.h"
#include "app/session/EditSession.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/DigitSpin.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PaletteGrid.h"
#include "app/widgets/Prompts.h"
#include "app/widgets/ValidatorEdit.h"
#include "markup/ColourCodes.h"
#include "markup/Markup.h"

#include <string>

namespace velnor
{

void Editor::InsertAtCaret(const std::string& tag)
{
  // With nothing loaded the box takes no edit, from a tool neither.
  if (m_session.Shown() == nullptr)
  {
    return;
  }
  const int start = EditName->SelStart();
  const int length = EditName->SelLength();
  // Back to the box, for what comes next: typing, or Ctrl+Z.
  EditName->setFocus();
  ReplaceText(start, length, tag);
}

void Editor::ButtonAddFunctionClick()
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

void Editor::GroupFunctionDblClick(int)
{
  // The double click has already selected the item.
  if (m_config.DblClickAdds())
  {
    ButtonAddFunctionClick();
  }
}

void Editor::Q3ColorPanelClick(int tag)
{
  InsertAtCaret(std::string("^") + m_paletteCodes->toolCodes[static_cast<std::size_t>(tag)]);
}

void Editor::ShowPalette(const ColourCodes& codes)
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
    QString tip = QString("^%1: %2")
                      .arg(QChar(byte))
                      .arg(QString::fromLatin1(colour.name.data(),
                                               static_cast<qsizetype>(colour.name.size())));
    // Codes past the palette's own colours repeat earlier ones.
    for (std::size_t earlier = 0; earlier < i; ++earlier)
    {
      if (codes.colourNumber(static_cast<unsigned char>(tools[earlier])) ==
          codes.colourNumber(byte))
      {
        tip += tr(", the same as ^%1").arg(QChar(tools[earlier]));
        break;
      }
    }
    tips << tip;
  }
  GridQ3Color->SetColours(colours, tips);
}

void Editor::ButtonColorClick()
{
  const TColor preset = HexToColor(PadZeros(QStringToBytes(EditAddColor->text()), 6), 0);
  if (const auto chosen = m_prompts.ChooseColour(window(), preset))
  {
    EditAddColor->setText(BytesToQString(ColorToHex(*chosen)));
  }
}

void Editor::ButtonKillTagsClick()
{
  if (m_session.Shown() == nullptr ||
      !m_prompts.AskYesNo(window(), Caption, tr("Do you really want to delete all tags?")))
  {
    return;
  }
  // A Q3 name loses each code by its game's rule; Sam's tag lengths would take
  // visible letters with them.
  const std::string text = EditNameText();
  const ColourCodes* codes = TargetColours();
  const std::string stripped = codes != nullptr ? StripQ3Codes(text, *codes) : StripTags(text);
  // Back to the box, for what comes next: typing, or Ctrl+Z.
  EditName->setFocus();
  ReplaceText(0, static_cast<int>(text.size()), stripped);
}

} // namespace velnor
