#pragma once
#include "platform/ModalDialog.h"

namespace shell {

// A modal editor of the program: Esc and the close box mean its Cancel.
class EditorDialog : public platform::ModalDialog {
 public:
  using platform::ModalDialog::ModalDialog;

 protected:
  // The editor's own Cancel: unloads it, dropping what was not stored.
  virtual void Cancel() = 0;

  void reject() override { Cancel(); }
};

}  // namespace shell
