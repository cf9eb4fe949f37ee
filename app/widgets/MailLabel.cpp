/*
 * Shows a caption as a link and, on a left click, passes a mailto URL to Opener; if that returns
 * false, the label turns for good into selectable text holding the address.
 */
#include "app/widgets/MailLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace velnor
{

MailLabel::MailLabel(const QString& caption, const QString& address, QWidget* parent)
  : QLabel(caption, parent), Opener([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
    m_address(address)
{
  // Keeps caption and address from being read as rich text.
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  setToolTip(address);
  QFont linkFont = font();
  linkFont.setUnderline(true);
  setFont(linkFont);
  QPalette linkPalette = palette();
  linkPalette.setColor(QPalette::WindowText, linkPalette.color(QPalette::Link));
  setPalette(linkPalette);
}

void MailLabel::SetSubject(const QString& subject)
{
  m_subject = subject;
}

// Built anew at each click, so the latest subject counts. The subject "a & b" becomes
// "a%20%26%20b"; a bare & would start another mail field.
QUrl MailLabel::MailUrl() const
{
  QByteArray url = "mailto:" + m_address.toUtf8();
  if (!m_subject.isEmpty())
  {
    url += "?subject=" + QUrl::toPercentEncoding(m_subject);
  }
  return QUrl::fromEncoded(url, QUrl::StrictMode);
}

void MailLabel::mousePressEvent(QMouseEvent* event)
{
  // Pressing another button in between clears the flag, and the left release is then no click.
  m_pressed = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void MailLabel::mouseReleaseEvent(QMouseEvent* event)
{
  // A click is a press and a release of the left button on the label; once
  // the address is shown, clicks select in it.
  const bool click = !m_addressShown && m_pressed && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  m_pressed = false;
  QLabel::mouseReleaseEvent(event);
  if (click && Opener && !Opener(MailUrl()))
  {
    ShowAddressToCopy();
  }
}

void MailLabel::ShowAddressToCopy()
{
  m_addressShown = true;
  setText(m_address);
  setCursor(Qt::IBeamCursor);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Comes after the new text and the flags, as only selectable text can hold a selection.
  setSelection(0, static_cast<int>(m_address.size()));
  setFocus(Qt::OtherFocusReason);
  if (OnNotOpened)
  {
    OnNotOpened();
  }
}

} // namespace velnor
