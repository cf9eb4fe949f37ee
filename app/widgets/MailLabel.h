#pragma once

// A label that looks like a link and starts a new mail to its address when
// clicked. Where no mail program takes the link, the label shows the address
// instead, selected, for the user to copy.

#include <QLabel>
#include <QUrl>

#include <functional>

namespace velnor
{

class MailLabel : public QLabel
{
  Q_OBJECT

public:
  /// Shows the caption underlined with a hand cursor; the tooltip shows the address.
  MailLabel(const QString& caption, const QString& address, QWidget* parent = nullptr);

  void SetSubject(const QString& subject);

  /// mailto:address, with ?subject= and the percent-encoded subject when one is set.
  QUrl MailUrl() const;

  /// Receives MailUrl() on a left click and says whether a program took it; by
  /// default the system's mail program.
  std::function<bool(const QUrl&)> Opener;

  /// Runs after no program took the link and the address is shown instead.
  std::function<void()> OnNotOpened;

  QString Address() const { return m_address; }

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void ShowAddressToCopy();

  QString m_address;
  QString m_subject;
  bool m_pressed = false;
  bool m_addressShown = false;
};

} // namespace velnor
