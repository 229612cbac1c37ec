#pragma once

#include "core/MonoSingleton.h"
#include "ui/framework/UIMenuType.h"

namespace orvex {

/// The hub behind the menus. Its scene is never unloaded, so it switches itself off while a level or the like is shown.
class MainWorld : public MonoSingleton<MainWorld> {
public:
    static void Describe(engine::Class<MainWorld>& c);

private:
    void Created() override;
    void OnMenuChange(UIMenuType menu, UIMenuType oldMenu);

    bool isActive = false;
};

}  // namespace orvex
