#include "platform/form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/form_widgets.h"
#include "platform/guard.h"
#include "platform/responder.h"
#include "platform/timer.h"

namespace kelmora::platform {
namespace {

std::vector<QEventLoop*>& ModalLoops() {
  static std::vector<QEventLoop*> loops;
  return loops;
}

// The frame a window manager usually draws, used until the real one is known
// (never, on a platform without decorations).
QMargins AssumedFrame(BorderStyle border) {
  switch (border) {
    case BorderStyle::Sizeable:
      return QMargins(4, 31, 4, 4);
    case BorderStyle::Single:
    case BorderStyle::Dialog:
      return QMargins(3, 29, 3, 3);
    case BorderStyle::None:
      break;
  }
  return QMargins();
}

}  // namespace

Form::Form()
    : window_(new FormWindow(this)),
      client_(new ClientArea(this, window_)),
      canvas_(
          &image_,
          [this] {
            if (!painting_) client_->update();
          },
          [this] { SizeImage(); }),
      color_(240, 240, 240) {
  window_->setAttribute(Qt::WA_DeleteOnClose, false);
  client_->setAttribute(Qt::WA_OpaquePaintEvent);
  client_->setFocusPolicy(Qt::NoFocus);
  SetFont(font_);
  SetColor(color_);
  ApplyInnerSize(300 - 8, 200 - 35);
}

Form::~Form() {
  HoldTicksWhileClosing(false);
  if (modalLoop_) modalLoop_->exit();
  if (MainForm() == this) SetMainForm(nullptr);
  delete window_;
}

void Form::Create() {
  if (created_) return;
  created_ = true;
  RunGuarded(OnCreate);
}

QMargins Form::FrameMargins() const {
  if (window_->isVisible()) {
    const QRect frame = window_->frameGeometry();
    const QRect inner = window_->geometry();
    if (frame != inner) {
      return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                      frame.right() - inner.right(), frame.bottom() - inner.bottom());
    }
  }
  return AssumedFrame(border_);
}

int Form::Left() const { return window_->x(); }
int Form::Top() const { return window_->y(); }
int Form::Width() const {
  const QMargins m = FrameMargins();
  return window_->width() + m.left() + m.right();
}
int Form::Height() const {
  const QMargins m = FrameMargins();
  return window_->height() + m.top() + m.bottom();
}

void Form::SetLeft(int left) { window_->move(left, window_->y()); }
void Form::SetTop(int top) { window_->move(window_->x(), top); }

void Form::SetWidth(int width) {
  const QMargins m = FrameMargins();
  ApplyInnerSize(width - m.left() - m.right(), window_->height());
}

void Form::SetHeight(int height) {
  const QMargins m = FrameMargins();
  ApplyInnerSize(window_->width(), height - m.top() - m.bottom());
}

void Form::SetBounds(int left, int top, int width, int height) {
  window_->move(left, top);
  const QMargins m = FrameMargins();
  ApplyInnerSize(width - m.left() - m.right(), height - m.top() - m.bottom());
}

int Form::ClientWidth() const { return window_->width(); }
int Form::ClientHeight() const { return std::max(0, window_->height() - MenuHeight()); }
void Form::SetClientWidth(int width) { ApplyInnerSize(width, window_->height()); }
void Form::SetClientHeight(int height) { ApplyInnerSize(window_->width(), height + MenuHeight()); }

int Form::MenuHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void Form::ApplyInnerSize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (border_ == BorderStyle::Sizeable || border_ == BorderStyle::None) {
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_->resize(width, height);
  } else {
    window_->setFixedSize(width, height);
  }
  LayoutWindow();
}

void Form::LayoutWindow() {
  const int menu = MenuHeight();
  if (menuBar_) menuBar_->setGeometry(0, 0, window_->width(), menu);
  client_->setGeometry(0, menu, window_->width(), std::max(0, window_->height() - menu));
  ClientResized();
}

void Form::ClientResized() {
  const QSize size = client_->size();
  if (size == clientSize_) return;
  clientSize_ = size;
  imageSizePending_ = true;
  RealignChildren(client_);
  paintPending_ = true;
  client_->update();
  if (created_) RunGuarded(OnResize);
}

bool Form::SizeImage() const {
  if (!imageSizePending_) return false;
  imageSizePending_ = false;
  const QSize size = clientSize_.expandedTo(QSize(1, 1));
  if (image_.size() == size) return false;
  QImage resized(size, QImage::Format_RGB32);
  resized.fill(color_);
  const bool cleared = image_.isNull();
  if (!cleared) {
    QPainter p(&resized);
    p.drawImage(0, 0, image_);
  }
  canvas_.ClosePainter();
  image_.swap(resized);
  return cleared;
}

const QImage& Form::BackingImage() const {
  SizeImage();
  return image_;
}

QString Form::Caption() const { return window_->windowTitle(); }
void Form::SetCaption(const QString& caption) { window_->setWindowTitle(caption); }

void Form::SetStayOnTop(bool on) {
  stayOnTop_ = on;
  ApplyWindowFlags();
}

void Form::SetBorder(BorderStyle border) {
  // The client area keeps its size; the outer size follows the new frame.
  const QSize inner = window_->size();
  border_ = border;
  ApplyWindowFlags();
  ApplyInnerSize(inner.width(), inner.height());
}

void Form::ApplyWindowFlags() {
  const bool wasVisible = window_->isVisible();
  Qt::WindowFlags flags = Qt::Window;
  if (border_ == BorderStyle::None) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border_ == BorderStyle::Sizeable) flags |= Qt::WindowMinMaxButtonsHint;
    if (border_ == BorderStyle::Single && minimizeBox_) flags |= Qt::WindowMinimizeButtonHint;
    if (border_ == BorderStyle::Dialog) flags = (flags & ~Qt::Window) | Qt::Dialog;
  }
  if (stayOnTop_) flags |= Qt::WindowStaysOnTopHint;
  window_->setWindowFlags(flags);
  if (wasVisible) window_->show();
}

void Form::SetMinimizeBox(bool on) {
  minimizeBox_ = on;
  ApplyWindowFlags();
}

void Form::SetColor(const QColor& color) {
  color_ = color;
  // Labels without a colour of their own fill their background with it.
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, color);
  client_->setPalette(palette);
  Invalidate();
}

void Form::SetFont(const Font& font) {
  font_ = font;
  client_->setProperty("kelmoraFace", font.name);
  client_->setProperty("kelmoraHeight", font.height);
  client_->setProperty("kelmoraStyle", font.style);
  client_->setProperty("kelmoraColor", font.color);
  client_->setFont(ToQFont(font));
  // The font's colour for the enabled controls; disabled ones keep the
  // style's greyed text, so that they look disabled.
  QPalette palette = client_->palette();
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, role, font.color);
    }
  }
  client_->setPalette(palette);
}

bool Form::Visible() const { return window_->isVisible(); }

void Form::Show() {
  const bool first = !shownOnce_;
  shownOnce_ = true;
  if (owner_) ApplyOwner();
  window_->show();
  Raise();
  if (first && created_) RunGuarded(OnResize);
  RunGuarded(OnShow);
}

void Form::Hide() {
  window_->hide();
  if (modalLoop_) {
    HoldTicksWhileClosing(true);
    modalLoop_->exit();
  }
}

void Form::Raise() {
  // The offscreen platform of the tests has no stacking order.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  window_->raise();
  window_->activateWindow();
}

bool Form::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery && !RunGuarded([&] { OnCloseQuery(canClose); })) return false;
  return canClose;
}

void Form::Close() {
  if (modalLoop_) {
    SetModalResult(kModalCancel);
    return;
  }
  if (!CloseQuery()) return;
  CloseAction action = CloseAction::Hide;
  if (OnClose) RunGuarded([&] { OnClose(action); });
  if (action == CloseAction::None) return;
  if (MainForm() == this) {
    Hide();
    Terminate();
    return;
  }
  if (action == CloseAction::Minimize) {
    window_->showMinimized();
  } else {
    Hide();
  }
}

int Form::ShowModal() {
  if (modalLoop_) return kModalCancel;
  if (window_->isVisible()) window_->hide();
  window_->setWindowModality(Qt::ApplicationModal);
  modalResult_ = kModalNone;
  QEventLoop loop;
  modalLoop_ = &loop;
  ModalLoops().push_back(&loop);
  Show();
  QPointer<QObject> alive(this);
  QTimer::singleShot(0, window_, [this] {
    if (modalLoop_) RunGuarded([this] { CurrentResponder().ModalShown(*this); });
  });
  for (;;) {
    if (modalResult_ == kModalNone && window_->isVisible() && !Terminated()) loop.exec();
    if (!alive || Terminated()) break;
    if (modalResult_ == kModalNone) {
      modalResult_ = kModalCancel;  // hidden by code
      break;
    }
    // A modal result closes the form through its close query and handler.
    bool canClose = CloseQuery();
    CloseAction action = CloseAction::Hide;
    if (canClose && OnClose) RunGuarded([&] { OnClose(action); });
    if (canClose && action != CloseAction::None) break;
    modalResult_ = kModalNone;
    HoldTicksWhileClosing(false);
    if (!window_->isVisible()) window_->show();
  }
  auto& loops = ModalLoops();
  loops.erase(std::remove(loops.begin(), loops.end(), &loop), loops.end());
  if (!alive) return kModalCancel;
  modalLoop_ = nullptr;
  window_->hide();
  window_->setWindowModality(Qt::NonModal);
  HoldTicksWhileClosing(false);
  return modalResult_;
}

void Form::SetModalResult(int result) {
  modalResult_ = result;
  if (modalLoop_ && result != kModalNone) {
    HoldTicksWhileClosing(true);
    modalLoop_->exit();
  }
}

void Form::HoldTicksWhileClosing(bool hold) {
  if (hold == holdingTicks_) return;
  holdingTicks_ = hold;
  if (hold) {
    HoldTimerTicks();
  } else {
    ReleaseTimerTicks();
  }
}

void Form::ExitModalLoops() {
  for (QEventLoop* loop : ModalLoops()) loop->exit();
}

void Form::SetDefaultButton(Button* button) { defaultButton_ = button; }

Button* Form::DefaultButton() const { return static_cast<Button*>(defaultButton_.data()); }

void Form::SetEscapeButton(Button* button) { escapeButton_ = button; }

Button* Form::EscapeButton() const { return static_cast<Button*>(escapeButton_.data()); }

void Form::SetOwner(Form* owner) {
  owner_ = owner;
  ApplyOwner();
}

void Form::ApplyOwner() {
  QWindow* ownerWindow = nullptr;
  if (owner_) {
    owner_->Window()->winId();  // the native window the transient parent names
    ownerWindow = owner_->Window()->windowHandle();
  }
  window_->winId();
  window_->windowHandle()->setTransientParent(ownerWindow);
}

void Form::Invalidate() {
  paintPending_ = true;
  client_->update();
}

void Form::Refresh() {
  RunPaint();
  if (client_->isVisible()) client_->repaint();
}

void Form::Erase() {
  if (!SizeImage()) image_.fill(color_);
  client_->update();
}

void Form::RunPaint() {
  paintPending_ = false;
  if (!SizeImage()) image_.fill(color_);
  if (painting_) return;
  painting_ = true;
  RunGuarded(OnPaint);
  painting_ = false;
}

void Form::PaintClient(QWidget* target, const QRect& area) {
  if (paintPending_) RunPaint();
  SizeImage();
  QPainter p(target);
  p.drawImage(area, image_, area);
}

void Form::ClearActiveControl() {
  if (QWidget* focus = window_->focusWidget()) focus->clearFocus();
  window_->setFocus(Qt::OtherFocusReason);
}

bool Form::HandleEscape() {
  Button* button = EscapeButton();
  if (!button || !button->Widget()->isVisible() || !button->Widget()->isEnabled()) return false;
  button->Click();
  return true;
}

void Form::HandleEnter() {
  QWidget* focus = window_->focusWidget();
  if (qobject_cast<QPlainTextEdit*>(focus)) return;
  if (auto* button = qobject_cast<QPushButton*>(focus); button && button->isEnabled()) {
    button->click();
    return;
  }
  Button* fallback = DefaultButton();
  if (fallback && fallback->Widget()->isVisible() && fallback->Widget()->isEnabled()) {
    fallback->Click();
  }
}

QWidget* Form::Window() const { return window_; }
QWidget* Form::ClientWidget() const { return client_; }

void Form::AttachMenuBar(QMenuBar* bar) {
  const int clientHeight = ClientHeight();
  menuBar_ = bar;
  bar->setParent(window_);
  bar->show();
  // The client area keeps its size; the window grows by the menu.
  ApplyInnerSize(window_->width(), clientHeight + MenuHeight());
}

// --- the widgets --------------------------------------------------------

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  form_->Close();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    form_->HandleEnter();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Escape && form_->HandleEscape()) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  form_->LayoutWindow();
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  form_->LayoutWindow();
}

void ClientArea::paintEvent(QPaintEvent* event) { form_->PaintClient(this, event->rect()); }

void RealignChildren(QWidget* host) {
  QRect free = host->rect();
  const Align order[] = {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client};
  for (Align pass : order) {
    for (QObject* child : host->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (!w || w->isWindow()) continue;
      const QVariant align = w->property("kelmoraAlign");
      if (!align.isValid() || static_cast<Align>(align.toInt()) != pass) continue;
      switch (pass) {
        case Align::Top:
          w->setGeometry(free.left(), free.top(), free.width(), w->height());
          free.setTop(free.top() + w->height());
          break;
        case Align::Bottom:
          w->setGeometry(free.left(), free.bottom() + 1 - w->height(), free.width(), w->height());
          free.setBottom(free.bottom() - w->height());
          break;
        case Align::Left:
          w->setGeometry(free.left(), free.top(), w->width(), free.height());
          free.setLeft(free.left() + w->width());
          break;
        case Align::Right:
          w->setGeometry(free.right() + 1 - w->width(), free.top(), w->width(), free.height());
          free.setRight(free.right() - w->width());
          break;
        case Align::Client:
          w->setGeometry(free);
          break;
        case Align::None:
          break;
      }
    }
  }
}

}  // namespace kelmora::platform
