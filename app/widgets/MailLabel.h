#pragma once

// A label that looks like a link and starts a new mail to its address when
// clicked.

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

  /// Receives MailUrl() on a left click; by default the system's mail program.
  std::function<void(const QUrl&)> Opener;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QString m_address;
  QString m_subject;
  bool m_pressed = false;
};

} // namespace velnor
