#pragma once

#include <QProxyStyle>

namespace kelmora::platform {

// The application's style: the platform's own, but the icon of the menu bar's
// overflow button, which every menu bar makes and a window wide enough for
// its menu never shows, is read from its image only when it is first drawn
// or measured. Reading it is the first image a run reads, and that loads the
// image-format plugins.
class ProgramStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace kelmora::platform
