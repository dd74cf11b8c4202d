#pragma once

// The Qt widgets behind a form; only form.cpp and the controls use them.

#include <QWidget>

namespace kelmora::platform {

class Form;

class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form* form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  Form* form_;
};

class ClientArea : public QWidget {
 public:
  ClientArea(Form* form, QWidget* parent) : QWidget(parent), form_(form) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Form* form_;
};

// Places the children of `host` that have an alignment (top, bottom, left,
// right, then client), in the order they became its children.
void RealignChildren(QWidget* host);

}  // namespace kelmora::platform
