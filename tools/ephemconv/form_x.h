#pragma once
// The converter window: its "Efemerida" button turns the monthly ephemeris
// text "D:\Kelmora_CDb\1800.txt" into day records of 15 integers, written to
// "D:\Kelmora_CDb\1800i.kme" (binary), to "D:\Kelmora_CDb\1800a.txt" (a line
// of numbers a day) and as a readable line into the memo.

#include <QObject>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/memo.h"

namespace kelmora::ephemconv {

class TFormX : public platform::Form {
 public:
  TFormX();

  platform::Button* Button5;
  platform::Memo* Memo2;

  // One whole conversion, from the first line of the input to its end. A
  // failure closes the open files and leaves the handler as an exception,
  // for the application's default handler to show.
  void Button5Click(QObject* sender);
};

// The one converter window.
extern TFormX* FormX;

}  // namespace kelmora::ephemconv
