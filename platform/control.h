#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/font.h"
#include "platform/form.h"

namespace kelmora::platform {

class Form;
class Control;

// A click or change handler; `sender` is the control that raised the event.
using NotifyEvent = std::function<void(QObject* sender)>;

enum class Align { None, Top, Bottom, Left, Right, Client };

// Where a control shows: a form's client area or a container control.
struct ParentRef {
  ParentRef(Form* form);        // NOLINT: implicit on purpose
  ParentRef(Control* control);  // NOLINT
  QWidget* host;
};

// Base of the controls. A control belongs to its owner (a form, which
// destroys it with itself) and shows once it has a parent. A new control is
// visible and enabled, and uses its parent's font until one of its own font
// settings is made (each setting overrides only that part of the font).
class Control : public QObject {
 public:
  ~Control() override;
  QWidget* Widget() const { return widget_; }

  void SetParent(ParentRef parent);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetBounds(int left, int top, int width, int height);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  void SetAlign(Align align);
  void SetFocus();
  // The effective font; the face is the name the program asked for.
  Font GetFont() const;
  void SetFontName(const QString& name);
  void SetFontSize(int points);
  void SetFontHeight(int pixels);
  void SetFontStyle(int style);
  void SetFontColor(const QColor& color);
  void SetFont(const Font& font);
  int tag = 0;

  // The widget's hosting widget for child controls (containers only).
  virtual QWidget* HostWidget() const { return nullptr; }

 protected:
  explicit Control(QObject* owner);
  // Takes the Qt widget; the control deletes it unless its parent did.
  void SetWidget(QWidget* widget);
  // Runs a handler with this control as its sender, catching exceptions.
  void Fire(const NotifyEvent& handler);
  // After a change of the font or the text (labels size themselves).
  virtual void FontChanged() {}
  // Brings a size that the control works out lazily up to date; reading or
  // setting the control's size calls it first.
  virtual void SettleSize() const {}

 private:
  void ApplyFont();
  QPointer<QWidget> widget_;
  bool visible_ = true;
  QFont ownFont_;  // only the attributes set on this control
  QString ownFace_;
  QColor ownColor_;
};

}  // namespace kelmora::platform
