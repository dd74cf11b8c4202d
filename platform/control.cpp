#include "platform/control.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "platform/font_registry.h"
#include "platform/form.h"
#include "platform/form_widgets.h"
#include "platform/guard.h"

namespace kelmora::platform {
namespace {

const char* const kFace = "kelmoraFace";
const char* const kHeight = "kelmoraHeight";
const char* const kStyle = "kelmoraStyle";
const char* const kColor = "kelmoraColor";
const char* const kAlign = "kelmoraAlign";

// Whether the widget holds the attribute itself. Looking at the names set on
// it first spares a search of all of its class's declared properties for
// every widget that does not.
bool HasOwn(const QWidget* widget, const char* name) {
  return widget->dynamicPropertyNames().contains(QByteArray::fromRawData(name, qstrlen(name)));
}

QVariant Inherited(const QWidget* widget, const char* name) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (HasOwn(w, name)) return w->property(name);
  }
  return {};
}

}  // namespace

ParentRef::ParentRef(Form* form) : host(form->ClientWidget()) {}
ParentRef::ParentRef(Control* control) : host(control->HostWidget()) {}

Control::Control(QObject* owner) : QObject(owner) {}

Control::~Control() { delete widget_.data(); }

void Control::SetWidget(QWidget* widget) {
  widget_ = widget;
  widget->hide();
}

void Control::SetParent(ParentRef parent) {
  if (!parent.host) return;
  const QRect geometry = widget_->geometry();
  widget_->setParent(parent.host);
  widget_->setGeometry(geometry);
  ApplyFont();
  widget_->setVisible(visible_);
  if (HasOwn(widget_, kAlign)) RealignChildren(parent.host);
}

int Control::Left() const { return widget_->x(); }
int Control::Top() const { return widget_->y(); }
int Control::Width() const {
  SettleSize();
  return widget_->width();
}
int Control::Height() const {
  SettleSize();
  return widget_->height();
}

void Control::SetLeft(int left) { widget_->move(left, widget_->y()); }
void Control::SetTop(int top) { widget_->move(widget_->x(), top); }
void Control::SetWidth(int width) {
  SettleSize();
  widget_->resize(width, widget_->height());
}
void Control::SetHeight(int height) {
  SettleSize();
  widget_->resize(widget_->width(), height);
}
void Control::SetBounds(int left, int top, int width, int height) {
  SettleSize();
  widget_->setGeometry(left, top, width, height);
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  if (widget_->parentWidget()) widget_->setVisible(visible);
}

bool Control::Enabled() const { return widget_->isEnabled(); }
void Control::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

void Control::SetAlign(Align align) {
  widget_->setProperty(kAlign, static_cast<int>(align));
  if (widget_->parentWidget()) RealignChildren(widget_->parentWidget());
}

void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

Font Control::GetFont() const {
  Font font;
  const QVariant face = Inherited(widget_, kFace);
  const QVariant height = Inherited(widget_, kHeight);
  const QVariant style = Inherited(widget_, kStyle);
  const QVariant color = Inherited(widget_, kColor);
  if (face.isValid()) font.name = face.toString();
  if (height.isValid()) font.height = height.toInt();
  if (style.isValid()) font.style = style.toInt();
  if (color.isValid()) font.color = color.value<QColor>();
  return font;
}

void Control::SetFontName(const QString& name) {
  widget_->setProperty(kFace, name);
  ApplyFont();
}

void Control::SetFontSize(int points) { SetFontHeight(-PointsToPixels(points)); }

void Control::SetFontHeight(int pixels) {
  widget_->setProperty(kHeight, pixels);
  ApplyFont();
}

void Control::SetFontStyle(int style) {
  widget_->setProperty(kStyle, style);
  ApplyFont();
}

void Control::SetFontColor(const QColor& color) {
  widget_->setProperty(kColor, color);
  ApplyFont();
}

void Control::SetFont(const Font& font) {
  widget_->setProperty(kFace, font.name);
  widget_->setProperty(kHeight, font.height);
  widget_->setProperty(kStyle, font.style);
  widget_->setProperty(kColor, font.color);
  ApplyFont();
}

// Only the attributes set on this control go into its own Qt font and
// palette, so Qt takes the rest from the parent, as it changes.
void Control::ApplyFont() {
  const Font effective = GetFont();
  const QFont full = ToQFont(effective, nullptr);
  QFont own;
  // Texts are smoothed, as the desktop draws them: in black and white the
  // dialog face's narrow stand-in loses colons, periods and blanks at the
  // heights the windows use ("08:08:42" reads "0808:42"). The symbol fonts
  // keep the black-and-white glyphs the chart is drawn with; they lose
  // nothing that way.
  own.setStyleStrategy(IsRegisteredFace(effective.name) ? QFont::NoAntialias
                                                        : QFont::PreferAntialias);
  if (HasOwn(widget_, kFace)) own.setFamily(full.family());
  if (HasOwn(widget_, kHeight)) {
    if (full.pixelSize() > 0) {
      own.setPixelSize(full.pixelSize());
    } else {
      own.setPointSizeF(full.pointSizeF());
    }
  }
  if (HasOwn(widget_, kStyle)) {
    own.setBold(full.bold());
    own.setItalic(full.italic());
    own.setUnderline(full.underline());
    own.setStrikeOut(full.strikeOut());
  }
  widget_->setFont(own);
  if (HasOwn(widget_, kColor)) {
    QPalette palette;
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(role, effective.color);
    }
    widget_->setPalette(palette);
  }
  FontChanged();
}

void Control::Fire(const NotifyEvent& handler) {
  if (!handler) return;
  QPointer<QObject> self(this);
  RunGuarded([&] { handler(self.data()); });
}

}  // namespace kelmora::platform
