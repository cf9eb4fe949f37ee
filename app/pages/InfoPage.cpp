/*
 * Builds the whole page in its constructor: read-only in effect after that, it puts the title line
 * and help text above a mail link, and passes a failed link on through Said.
 */
#include "app/pages/InfoPage.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/InfoText.h"
#include "app/Named.h"
#include "app/widgets/MailLabel.h"
#include "app/widgets/WholeLinesView.h"

namespace velnor
{

InfoPage::InfoPage(const QString& title, QWidget* parent) : QWidget(parent)
{
  GroupInfo = Named(new QGroupBox(tr(" Information "), this), "GroupInfo");
  MemoInfo = Named(new WholeLinesView(GroupInfo), "MemoInfo");
  MemoInfo->setFrameShape(QFrame::NoFrame);
  MemoInfo->setBackgroundRole(QPalette::Button);
  // The viewport is a widget of its own that paints behind the text, so it needs the role as well
  // as the frame around it.
  MemoInfo->viewport()->setBackgroundRole(QPalette::Button);
  MemoInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Where that face is missing, the window's own: asking the font system for
  // a stand-in would cost the start more than all the window's other text.
  if (QFontDatabase::hasFamily("Comic Sans MS"))
  {
    QFont memoFont("Comic Sans MS");
    // Pixels, unlike points, do not grow with the screen's logical DPI.
    memoFont.setPixelSize(11);
    MemoInfo->setFont(memoFont);
  }
  MemoInfo->setPlainText(InfoTitleLine(title) + "\n" + InfoHelpText());
  MemoInfo->moveCursor(QTextCursor::Start);
  MemoInfo->setMinimumHeight(100);
  EmailInfo = Named(new MailLabel(tr("send eMail"), ContactAddress, GroupInfo), "EmailInfo");
  EmailInfo->SetSubject(title);
  // The address is read when the callback runs, not when it is set.
  EmailInfo->OnNotOpened = [this] {
    emit Said(tr("No mail program took the link: copy the address %1").arg(EmailInfo->Address()));
  };
  auto* info = new QVBoxLayout(GroupInfo);
  // Stretch 1 against 0 gives the text the spare height; the link keeps its own.
  info->addWidget(MemoInfo, 1);
  info->addWidget(EmailInfo, 0, Qt::AlignLeft);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(GroupInfo);
}

} // namespace velnor
