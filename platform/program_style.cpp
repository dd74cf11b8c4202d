/*
 * Makes the menu bar's overflow-button icon lazy: for that one standard pixmap, asked for without
 * a style option, ProgramStyle hands out an icon whose engine asks the base style for the real
 * icon only at its first paint, pixmap or size query. Every later query reuses the icon fetched
 * then.
 */
#include "platform/program_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace kelmora::platform {
namespace {

// An icon that asks the style for the standard icon at its first use and
// from then on is that icon.
class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Real().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Real().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Real().availableSizes(mode, state);
  }
  bool isNull() override { return Real().isNull(); }
  QString key() const override { return QStringLiteral("KelmoraDeferredStandardIcon"); }
  // A copy carries the loaded flag and the icon, so a clone of an engine already used does not
  // fetch again.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  // Fetches at most once per engine: loaded_ is set even when the style is gone, and a destroyed
  // style then leaves real_ a null icon for good.
  const QIcon& Real() {
    if (!loaded_) {
      loaded_ = true;
      if (style_) real_ = style_->standardIcon(which_);
    }
    return real_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  bool loaded_ = false;
  QIcon real_;
};

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
  // Only a request without an option is deferred; any other goes straight through the proxy.
  if (icon == SP_ToolBarHorizontalExtensionButton && !option) {
    return QIcon(new DeferredIconEngine(baseStyle(), icon));
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace kelmora::platform
