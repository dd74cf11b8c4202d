// kelmora-ephemconv: the maker's ephemeris converter on its own. Its window
// reads D:\Kelmora_CDb\1800.txt under the program's drives (the folder
// drives/D/ beside this executable) when "Efemerida" is pressed.
#include "platform/application.h"
#include "tools/ephemconv/form_x.h"

int main(int argc, char** argv) {
  kelmora::platform::Application application(argc, argv);
  kelmora::platform::CreateForm(kelmora::ephemconv::FormX);
  return kelmora::platform::RunApplication();
}
