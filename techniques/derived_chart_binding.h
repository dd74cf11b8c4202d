#pragma once
// Binds the seven return and eleven personar menu items to their commands.

namespace kelmora {

class TForm1;
class TForm14;

void BindDerivedChartCommands(TForm1& form, TForm14& dialog);

}  // namespace kelmora
