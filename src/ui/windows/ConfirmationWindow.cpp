#include "ui/windows/ConfirmationWindow.h"

#include "engine/scene/Class.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/Windows.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(ConfirmationWindow);
void ConfirmationWindow::Describe(Class<ConfirmationWindow>& c) {
    c.Base<Window>().Field("prompt", &ConfirmationWindow::prompt);
}

void ConfirmationWindow::SetPrompt(std::string_view text) {
    prompt->SetText(text);
}

void ConfirmationWindow::Open(float delay) {
    SetPrompt(Windows::Instance()->Prompt());
    Window::Open(delay);
}

void ConfirmationWindow::HandleButton(std::string_view buttonName) {
    if (buttonName != yesButton && buttonName != noButton) return;
    buttonName == yesButton ? Windows::Instance()->Confirm() : Windows::Instance()->Deny();
    // The answer may have closed it, and the back step would then be another window's.
    if (isOpen) GoBack();
}

}  // namespace orvex
