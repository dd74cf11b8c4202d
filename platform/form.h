#pragma once

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "platform/font.h"
#include "platform/image_canvas.h"

class QEventLoop;
class QMenuBar;
class QWidget;

namespace kelmora::platform {

class Button;
class ClientArea;
class FormWindow;

enum class BorderStyle { Sizeable, Single, Dialog, None };
enum class CloseAction { None, Hide, Free, Minimize };

// Results of ShowModal; 0 while none is set.
enum ModalResult : int {
  kModalNone = 0,
  kModalOk = 1,
  kModalCancel = 2,
  kModalAbort = 3,
  kModalRetry = 4,
  kModalIgnore = 5,
  kModalYes = 6,
  kModalNo = 7,
};

// A top-level window of the program. Its size and place are the outer ones
// (frame included); its client area holds the controls and a backing image
// on which the paint handler, and any other handler, draws through
// GetCanvas(). A form is created hidden.
class Form : public QObject {
 public:
  Form();
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Runs OnCreate once; CreateForm calls it after the form is stored.
  void Create();

  // Outer bounds in screen pixels; settable before and after the form shows.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetBounds(int left, int top, int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientWidth(int width);
  void SetClientHeight(int height);

  QString Caption() const;
  void SetCaption(const QString& caption);
  bool StayOnTop() const { return stayOnTop_; }
  void SetStayOnTop(bool on);
  BorderStyle Border() const { return border_; }
  // Fixed borders keep the size set by code; the client size stays.
  void SetBorder(BorderStyle border);
  // A fixed single border with a minimise box beside the close box (a
  // sizeable border always has one).
  bool MinimizeBox() const { return minimizeBox_; }
  void SetMinimizeBox(bool on);
  // The window colour: the backing image is cleared to it.
  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  // The form's font, which controls without a font of their own use.
  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);

  bool Visible() const;
  void Show();
  void Hide();
  void Raise();
  // The close box: asks OnCloseQuery, runs OnClose and hides the form (ends
  // the program for the main form). For a modal form it sets the modal
  // result kModalCancel and the modal loop closes the form.
  void Close();
  // Shows the form modal and runs a nested event loop (timers and paints go
  // on) until the form hides or closes or a modal result is set; gives the
  // modal result (kModalCancel when the form was closed or hidden). From the
  // moment the result is set or the form hides until ShowModal returns, the
  // timers hold their ticks (HoldTimerTicks), so the code after ShowModal
  // sees what the form's handlers left.
  int ShowModal();
  bool IsModal() const { return modalLoop_ != nullptr; }
  int GetModalResult() const { return modalResult_; }
  void SetModalResult(int result);
  // Leaves every running modal loop (the program is ending).
  static void ExitModalLoops();

  // The button that Enter presses when the focus is on no other button and
  // not in a multi-line memo.
  void SetDefaultButton(Button* button);
  Button* DefaultButton() const;
  // The button that Esc presses. None by default: Esc closes nothing, so a
  // form that wants Esc to cancel names its button here.
  void SetEscapeButton(Button* button);
  Button* EscapeButton() const;
  // The window this one stays above while it shows (the window manager
  // keeps it over its owner); null for none.
  void SetOwner(Form* owner);
  Form* Owner() const { return owner_; }
  // Takes the keyboard focus from whichever control holds it, so that the
  // form itself has it and Enter presses the default button.
  void ClearActiveControl();

  // Backing image: Invalidate clears it to the window colour and runs the
  // paint handler on it at the next update; Refresh does both at once.
  void Invalidate();
  void Refresh();
  // Clears the backing image to the window colour without running the paint
  // handler, for a handler that draws the whole client area itself.
  void Erase();
  // For a handler that has just drawn on a cleared image all that the paint
  // handler would draw: the pending paint is dropped. PaintPending tells
  // whether a paint is due (after Invalidate, a resize or a colour change).
  void Validate() { paintPending_ = false; }
  bool PaintPending() const { return paintPending_; }
  Canvas& GetCanvas() { return canvas_; }
  // For a handler that draws much at once: the canvas's operations within
  // the scope share one painter on the backing image.
  class Drawing {
   public:
    explicit Drawing(Form& form) : canvas_(form.canvas_) { canvas_.Hold(); }
    ~Drawing() { canvas_.Release(); }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

   private:
    ImageCanvas& canvas_;
  };
  const QImage& BackingImage() const;

  std::function<void()> OnCreate;
  std::function<void()> OnPaint;
  std::function<void()> OnResize;
  std::function<void()> OnShow;
  std::function<void(bool& canClose)> OnCloseQuery;
  std::function<void(CloseAction& action)> OnClose;

  QWidget* Window() const;
  // The widget that hosts the controls and shows the backing image.
  QWidget* ClientWidget() const;
  // Used by MainMenu.
  void AttachMenuBar(QMenuBar* bar);

 private:
  friend class FormWindow;
  friend class ClientArea;

  QMargins FrameMargins() const;
  void ApplyInnerSize(int width, int height);
  void LayoutWindow();
  void ClientResized();
  // Brings the backing image to the client area's size, keeping what it
  // shows; a window that is resized while it is built or hidden makes its
  // image once, when something first draws on it or shows it. True when it
  // made the first image, which then shows the form's colour alone.
  bool SizeImage() const;
  void RunPaint();
  void PaintClient(QWidget* target, const QRect& area);
  void HandleEnter();
  // True when Esc pressed the escape button.
  bool HandleEscape();
  void ApplyOwner();
  void ApplyWindowFlags();
  bool CloseQuery();
  int MenuHeight() const;
  // Starts or ends this form's hold of the timer ticks while it closes.
  void HoldTicksWhileClosing(bool hold);

  FormWindow* window_;
  ClientArea* client_;
  QPointer<QMenuBar> menuBar_;
  mutable QImage image_;
  mutable bool imageSizePending_ = true;
  // Mutable with the image: sizing the image closes a painter open on it.
  mutable ImageCanvas canvas_;
  QColor color_;
  Font font_;
  BorderStyle border_ = BorderStyle::Sizeable;
  bool stayOnTop_ = false;
  bool minimizeBox_ = false;
  bool created_ = false;
  bool shownOnce_ = false;
  bool paintPending_ = true;
  bool painting_ = false;
  QSize clientSize_;
  QEventLoop* modalLoop_ = nullptr;
  int modalResult_ = kModalNone;
  bool holdingTicks_ = false;
  QPointer<QObject> defaultButton_;
  QPointer<QObject> escapeButton_;
  QPointer<Form> owner_;
};

}  // namespace kelmora::platform
