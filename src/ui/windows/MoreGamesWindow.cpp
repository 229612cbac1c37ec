/*
 * Presents a promotion behind a short wait, during which the buttons are held back and a bar
 * fills. The picture may be ready on opening or arrive later through SetPromo, which then reveals
 * it. One flag drives both the button lock and the swap between bar and choices.
 */
#include "ui/windows/MoreGamesWindow.h"

#include "core/flow/Main.h"
#include "core/services/AnalyticsManager.h"
#include "core/settings/RemoteConfig.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float timeoutSeconds = 3;

}  // namespace

ENGINE_CLASS(MoreGamesWindow);
void MoreGamesWindow::Describe(Class<MoreGamesWindow>& c) {
    c.Base<Window>()
        .Field("promo", &MoreGamesWindow::promo)
        .Field("promoEffect", &MoreGamesWindow::promoEffect)
        .Field("loadingIcon", &MoreGamesWindow::loadingIcon)
        .Field("link", &MoreGamesWindow::link)
        .Field("waitFill", &MoreGamesWindow::waitFill)
        .Field("choices", &MoreGamesWindow::choices);
}

void MoreGamesWindow::Init(IUIParent* newParent) {
    Window::Init(newParent);
    promoEffect->Init();
}

void MoreGamesWindow::Open(float delay) {
    promoEffect->ResetEffect();
    link->SetActive(!RemoteConfig::Instance()->promoUrl.empty());
    Window::Open(delay);

    SetTimeout(true);
    CancelTweens(waitFill->GetObject());
    Animate(*waitFill).Value(0.f, 1.f, timeoutSeconds, [this](float share) { waitFill->fillAmount = share; });
    // Drops the call left by an earlier opening. Opened at 0 seconds and again at 2, the old call
    // would end the new wait at 3, after one second.
    CancelCall("CloseTimeout");
    CallLater("CloseTimeout", timeoutSeconds, [this] { SetTimeout(false); });

    if (RemoteConfig::Instance()->LoadPromoTexture()) {
        promoEffect->Show();
    } else {
        // The loading icon shows only while there is no picture yet; SetPromo hides it.
        loadingIcon->SetActive(!promo->texture);
    }
}

void MoreGamesWindow::Close() {
    Window::Close();
    // Ends the wait early too, so the lock doesn't outlast the window.
    SetTimeout(false);
}

void MoreGamesWindow::SetTimeout(bool flag) {
    timeout = flag;
    waitFill->GetObject().Parent()->SetActive(flag);
    choices->SetActive(!flag);
}

void MoreGamesWindow::SetPromo(Asset<Texture> texture) {
    promo->texture = std::move(texture);
    promoEffect->Show();
    loadingIcon->SetActive(false);
}

void MoreGamesWindow::HandleButton(std::string_view buttonName) {
    if (buttonName != promoButton) return;
    Main::OpenUrl(RemoteConfig::Instance()->promoUrl);
    AnalyticsManager::TrackMoreGames();
}

}  // namespace orvex
