#include "platform/scripted_responder.h"

#include "platform/form.h"

namespace kelmora::platform {
namespace {

template <class T>
bool PopFront(std::deque<T>& queue, T& out) {
  if (queue.empty()) return false;
  out = queue.front();
  queue.pop_front();
  return true;
}

}  // namespace

DialogResult ScriptedResponder::MessageBox(const MessageRequest& request) {
  messages.push_back(request);
  DialogResult answer;
  if (PopFront(messageAnswers, answer)) return answer;
  if (onMessageBox) return onMessageBox(request);
  return request.buttons == MessageButtons::YesNo || request.buttons == MessageButtons::YesNoCancel
             ? DialogResult::Yes
             : DialogResult::Ok;
}

void ScriptedResponder::ShowMessage(const QString& text) {
  messages.push_back(MessageRequest{text, QString(), MessageButtons::Ok, MessageIcon::None});
}

std::optional<QString> ScriptedResponder::InputQuery(const InputRequest& request) {
  inputs.push_back(request);
  std::optional<QString> answer;
  if (PopFront(inputAnswers, answer)) return answer;
  if (onInput) return onInput(request);
  return std::nullopt;
}

std::optional<QString> ScriptedResponder::OpenFile(const FileRequest& request) {
  openFiles.push_back(request);
  std::optional<QString> answer;
  if (PopFront(fileAnswers, answer)) return answer;
  if (onOpenFile) return onOpenFile(request);
  return std::nullopt;
}

std::optional<QString> ScriptedResponder::SaveFile(const FileRequest& request) {
  saveFiles.push_back(request);
  std::optional<QString> answer;
  if (PopFront(fileAnswers, answer)) return answer;
  if (onSaveFile) return onSaveFile(request);
  return std::nullopt;
}

bool ScriptedResponder::PrinterSetup(Printer& printer) {
  ++printerSetups;
  return onPrinterSetup ? onPrinterSetup(printer) : false;
}

void ScriptedResponder::PrintedToFile(const QString& path) { printedFiles.push_back(path); }

void ScriptedResponder::CursorChanged(Cursor cursor) { cursors.push_back(cursor); }

void ScriptedResponder::ModalShown(Form& form) {
  modalForms.push_back(&form);
  if (onModalShown) {
    onModalShown(form);
  } else {
    form.Close();
  }
}

bool ScriptedResponder::LongOperationPoll(const QString& /*caption*/) {
  ++longOperationPolls;
  return !onLongOperationPoll || onLongOperationPoll(longOperationPolls);
}

}  // namespace kelmora::platform
