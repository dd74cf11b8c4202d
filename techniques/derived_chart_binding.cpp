#include "techniques/derived_chart_binding.h"

#include "chartwindow/main_window.h"
#include "techniques/derived_chart_commands.h"
#include "techniques/transit_dialog.h"

namespace kelmora {

void BindDerivedChartCommands(TForm1& form, TForm14& dialog) {
  auto bind = [&form, &dialog](platform::MenuItem* item, DerivedChartKind kind, int index) {
    item->OnClick = [&form, &dialog, kind, index](QObject* /*sender*/) {
      ShowDerivedChartList(kind, index, form.state, form.windowPort, dialog, form);
    };
    item->SetEnabled(true);
  };
  for (int body = 1; body <= 7; ++body)
    bind(form.returnItems[body], DerivedChartKind::kReturn, body);
  for (int point = 1; point <= 11; ++point) {
    bind(form.personarItems[point], DerivedChartKind::kPersonar, point);
  }
}

}  // namespace kelmora
